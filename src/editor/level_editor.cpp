#include "editor/level_editor.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include "editor/palette.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

// Positions the mouse gives are rounded to tenths, so a saved file reads "523.5" and not
// "523.4567"; with snapping, to whole units of 5.
float tidy(float value, bool snap) {
    if (snap)
        return std::round(value / 5.0f) * 5.0f;
    return std::round(value * 10.0f) / 10.0f;
}

Vec2 tidy(Vec2 point, bool snap) {
    return {tidy(point.x, snap), tidy(point.y, snap)};
}

// The angle of a direction in degrees, 0 to below 360, in tenths (whole fives with snap).
float degreesOf(Vec2 v, bool snap) {
    float degrees = tidy(static_cast<float>(std::atan2(v.y, v.x) * 180.0 / 3.14159265358979), snap);
    if (degrees < 0.0f)
        degrees += 360.0f;
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    return degrees;
}

// Small bodies are still easy to hit.
constexpr float leastReach = 12.0f;

// The next mass for a notch of the wheel: a tenth more or less, in tenths, and never
// below a tenth.
float nextMass(float mass, int notches) {
    const float factor = notches > 0 ? 1.1f : 1.0f / 1.1f;
    float m = mass;
    for (int i = 0; i < std::abs(notches); ++i) {
        float next = std::round(m * factor * 10.0f) / 10.0f;
        if (next == m)
            next = m + (notches > 0 ? 0.1f : -0.1f);
        m = std::max(next, 0.1f);
    }
    return m;
}

}  // namespace

LevelEditor::LevelEditor(const LevelFile& start, std::string path)
    : history(start), filePath(std::move(path)) {
    rebuild();
}

LevelFile LevelEditor::newLevel() {
    LevelFile file;
    file.planets.push_back({90.0f, 32.0f, bodyPalette[0], {200.0f, 360.0f}, {0.0f, 0.0f}});
    file.planets.push_back({70.0f, 28.0f, bodyPalette[1], {1080.0f, 360.0f}, {0.0f, 0.0f}});
    return file;
}

std::optional<std::string> LevelEditor::problemWith(const LevelFile& file,
                                                    const std::string& path) {
    std::ostringstream messages;
    const Level level = parseLevel(writeLevelText(file), path, messages);
    const std::string said = messages.str();
    if (!said.empty())
        return said.substr(0, said.find('\n'));
    if (!level.playable())
        return "Error: the level cannot be played";
    return std::nullopt;
}

void LevelEditor::setPath(std::string path) {
    filePath = std::move(path);
    rebuild();
}

void LevelEditor::rebuild() {
    std::ostringstream ignored;
    built = parseLevel(writeLevelText(file()), filePath, ignored);
}

void LevelEditor::select(std::optional<EditedBody> body) {
    selection = body;
}

Vec2 LevelEditor::positionOf(EditedBody body) const {
    switch (body.kind) {
        case EditKind::PointMass:
            return built.pointMasses[body.index].position;
        case EditKind::Planet:
            return built.planets[body.index].position;
        case EditKind::Moon:
            return built.moons[body.index].position;
        case EditKind::BlackHole:
            return built.blackHoles[body.index].position;
    }
    return {};
}

std::optional<EditedBody> LevelEditor::bodyAt(Vec2 point) const {
    std::optional<EditedBody> best;
    float bestGap = std::numeric_limits<float>::infinity();
    const auto consider = [&](EditKind kind, std::uint32_t index, Vec2 at, float radius) {
        const float reach = std::max(std::abs(radius), leastReach);
        const float gap = length(point - at) - reach;
        if (gap <= 0.0f && gap < bestGap) {
            bestGap = gap;
            best = EditedBody{kind, index};
        }
    };
    // Moons are drawn over planets, so at equal gaps they win.
    for (std::uint32_t i = 0; i < built.moons.size(); ++i)
        consider(EditKind::Moon, i, built.moons[i].position, built.moons[i].radius);
    for (std::uint32_t i = 0; i < built.planets.size(); ++i)
        consider(EditKind::Planet, i, built.planets[i].position, built.planets[i].radius);
    for (std::uint32_t i = 0; i < built.blackHoles.size(); ++i)
        consider(EditKind::BlackHole, i, built.blackHoles[i].position, built.blackHoles[i].radius);
    for (std::uint32_t i = 0; i < built.pointMasses.size(); ++i)
        consider(EditKind::PointMass, i, built.pointMasses[i].position, 0.0f);
    return best;
}

EditOutcome LevelEditor::commit(LevelFile next, std::optional<EditedBody> selectAfter,
                                std::optional<EditRun> run) {
    if (const auto problem = problemWith(next, filePath))
        return EditOutcome::refused(*problem);
    if (run)
        history.record(std::move(next), *run);
    else
        history.record(std::move(next));
    selection = selectAfter;
    ++changes;
    rebuild();
    return {};
}

// The new body is the last of its kind. Its count is taken before `next` is handed on:
// the order in which a call's arguments are evaluated is up to the compiler, and a count
// read after the move would be that of an emptied level.
EditOutcome LevelEditor::commitAdded(LevelFile next, EditKind kind, std::size_t count) {
    return commit(std::move(next), EditedBody{kind, static_cast<std::uint32_t>(count - 1)});
}

EditOutcome LevelEditor::add(EditKind kind, Vec2 at, bool snap) {
    LevelFile next = file();
    const Vec2 place = tidy(at, snap);
    const std::size_t planetCount = next.planets.size();
    switch (kind) {
        case EditKind::PointMass: {
            next.pointMasses.push_back({30.0f, place, 0.0f, 0.0f});
            const std::size_t count = next.pointMasses.size();
            return commitAdded(std::move(next), kind, count);
        }
        case EditKind::Planet: {
            const Vec3 color = bodyPalette[planetCount % bodyPalette.size()];
            next.planets.push_back({30.0f, 24.0f, color, place, {0.0f, 0.0f}});
            const std::size_t count = next.planets.size();
            return commitAdded(std::move(next), kind, count);
        }
        case EditKind::Moon: {
            std::uint32_t nearest = 0;
            for (std::uint32_t i = 1; i < planetCount; ++i) {
                if (length(built.planets[i].position - at) <
                    length(built.planets[nearest].position - at))
                    nearest = i;
            }
            const Vec2 from = built.planets[nearest].position;
            const float distance =
                std::max(tidy(length(at - from), snap), built.planets[nearest].radius + 20.0f);
            const float mass =
                std::min(5.0f, std::floor(file().planets[nearest].mass * 5.0f) / 10.0f);
            next.moons.push_back(
                {mass, 8.0f, bodyPalette[7], nearest, distance, degreesOf(at - from, snap), 0});
            const std::size_t count = next.moons.size();
            return commitAdded(std::move(next), kind, count);
        }
        case EditKind::BlackHole: {
            next.blackHoles.push_back({40.0f, place, {0.0f, 0.0f}});
            const std::size_t count = next.blackHoles.size();
            return commitAdded(std::move(next), kind, count);
        }
    }
    return EditOutcome::refused("Error: no such kind of body");
}

EditOutcome LevelEditor::removeSelected() {
    if (!selection)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = selection->index;
    switch (selection->kind) {
        case EditKind::PointMass:
            next.pointMasses.erase(next.pointMasses.begin() + i);
            break;
        case EditKind::Planet: {
            if (i < 2)
                return EditOutcome::refused(
                    "The start and target planets stay: move them, or swap them with X");
            next.planets.erase(next.planets.begin() + i);
            std::erase_if(next.moons, [i](const MoonRecord& m) { return m.planet == i; });
            for (MoonRecord& moon : next.moons) {
                if (moon.planet > i)
                    --moon.planet;
            }
            break;
        }
        case EditKind::Moon:
            next.moons.erase(next.moons.begin() + i);
            break;
        case EditKind::BlackHole:
            next.blackHoles.erase(next.blackHoles.begin() + i);
            break;
    }
    return commit(std::move(next), std::nullopt);
}

EditOutcome LevelEditor::moveSelected(Vec2 to, bool snap) {
    if (!selection)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = selection->index;
    const Vec2 place = tidy(to, snap);
    switch (selection->kind) {
        case EditKind::PointMass:
            next.pointMasses[i].position = place;
            break;
        case EditKind::Planet:
            next.planets[i].position = place;
            break;
        case EditKind::Moon: {
            MoonRecord& moon = next.moons[i];
            const Vec2 from = built.planets[moon.planet].position;
            moon.distance = tidy(length(to - from), snap);
            moon.angle = degreesOf(to - from, snap);
            break;
        }
        case EditKind::BlackHole:
            next.blackHoles[i].position = place;
            break;
    }
    return commit(std::move(next), selection);
}

EditOutcome LevelEditor::changeRadius(int notches) {
    if (!selection)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = selection->index;
    const auto grow = [notches](float& radius) {
        radius = std::max(1.0f, std::round(radius) + static_cast<float>(notches));
    };
    switch (selection->kind) {
        case EditKind::Planet:
            grow(next.planets[i].radius);
            break;
        case EditKind::Moon:
            grow(next.moons[i].radius);
            break;
        case EditKind::BlackHole:
        case EditKind::PointMass:
            // A black hole's size is its mass; a point mass has none.
            return changeMass(notches);
    }
    return commit(std::move(next), selection, EditRun{*selection, false});
}

EditOutcome LevelEditor::changeMass(int notches) {
    if (!selection)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = selection->index;
    float* mass = nullptr;
    switch (selection->kind) {
        case EditKind::PointMass:
            mass = &next.pointMasses[i].mass;
            break;
        case EditKind::Planet:
            mass = &next.planets[i].mass;
            break;
        case EditKind::Moon:
            mass = &next.moons[i].mass;
            break;
        case EditKind::BlackHole:
            mass = &next.blackHoles[i].mass;
            break;
    }
    *mass = nextMass(*mass, notches);
    return commit(std::move(next), selection, EditRun{*selection, true});
}

EditOutcome LevelEditor::setDrift(Vec2 handle, bool snap) {
    if (!selection || selection->kind != EditKind::Planet)
        return EditOutcome::refused("Only a planet drifts: select one");
    LevelFile next = file();
    PlanetRecord& planet = next.planets[selection->index];
    const Vec2 drift = (handle - planet.position) / driftHandleTicks;
    // Whole twentieths of a unit per tick with snap, else thousandths.
    const float steps = snap ? 20.0f : 1000.0f;
    planet.velocity = {std::round(drift.x * steps) / steps, std::round(drift.y * steps) / steps};
    return commit(std::move(next), selection);
}

EditOutcome LevelEditor::nextMoonPlanet() {
    if (!selection || selection->kind != EditKind::Moon)
        return EditOutcome::refused("Select a moon first");
    LevelFile next = file();
    MoonRecord& moon = next.moons[selection->index];
    moon.planet = (moon.planet + 1) % static_cast<std::uint32_t>(next.planets.size());
    return commit(std::move(next), selection);
}

EditOutcome LevelEditor::flipMoonDirection() {
    if (!selection || selection->kind != EditKind::Moon)
        return EditOutcome::refused("Select a moon first");
    LevelFile next = file();
    MoonRecord& moon = next.moons[selection->index];
    moon.direction = 1 - moon.direction;
    return commit(std::move(next), selection);
}

EditOutcome LevelEditor::nextColor(bool backwards) {
    if (!selection || (selection->kind != EditKind::Planet && selection->kind != EditKind::Moon))
        return EditOutcome::refused("Select a planet or a moon first");
    LevelFile next = file();
    Vec3& color = selection->kind == EditKind::Planet ? next.planets[selection->index].color
                                                      : next.moons[selection->index].color;
    color = nextPaletteColor(color, backwards);
    return commit(std::move(next), selection);
}

EditOutcome LevelEditor::swapStartAndTarget() {
    LevelFile next = file();
    std::swap(next.planets[0], next.planets[1]);
    for (MoonRecord& moon : next.moons) {
        if (moon.planet < 2)
            moon.planet = 1 - moon.planet;
    }
    std::optional<EditedBody> after = selection;
    if (after && after->kind == EditKind::Planet && after->index < 2)
        after->index = 1 - after->index;
    return commit(std::move(next), after);
}

bool LevelEditor::undo() {
    if (!history.undo())
        return false;
    ++changes;
    rebuild();
    keepSelectionInRange();
    return true;
}

bool LevelEditor::redo() {
    if (!history.redo())
        return false;
    ++changes;
    rebuild();
    keepSelectionInRange();
    return true;
}

void LevelEditor::keepSelectionInRange() {
    if (!selection)
        return;
    std::size_t count = 0;
    switch (selection->kind) {
        case EditKind::PointMass:
            count = file().pointMasses.size();
            break;
        case EditKind::Planet:
            count = file().planets.size();
            break;
        case EditKind::Moon:
            count = file().moons.size();
            break;
        case EditKind::BlackHole:
            count = file().blackHoles.size();
            break;
    }
    if (selection->index >= count)
        selection.reset();
}

}  // namespace velmora
