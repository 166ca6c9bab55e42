/*
 * Applies edits to a level while keeping the records in the history, the level built from them and
 * the selection in step. An edit copies the current records, changes the copy and hands it to
 * commit, which writes it as text, parses it and stores it only if the parser has nothing to say.
 * rebuild then derives the level that hit tests, box selection and moon placement read. The
 * selection holds kinds and indices, so an edit that shifts indices has to set it anew. Moves in a
 * gesture start from a snapshot instead of the current records, until another kind of step drops
 * that snapshot.
 */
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

float tenthsOf(float value) {
    return std::round(value * 10.0f) / 10.0f;
}

// The angle of a direction in degrees, 0 to below 360, in tenths (whole fives with snap).
float degreesOf(Vec2 v, bool snap) {
    // atan2 gives -180 to 180, and 0 for a zero vector, so a moon put exactly on its planet's
    // centre gets the angle 0.
    const float exact = static_cast<float>(std::atan2(v.y, v.x) * 180.0 / 3.14159265358979);
    // Rounded before the wrap below: -0.04 becomes zero here, while wrapped first it would be
    // 359.96 and round up to 360. With snap, -93 becomes -95 and then 265.
    float degrees = snap ? std::round(exact / 5.0f) * 5.0f : tenthsOf(exact);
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
    // Going down divides by the same 1.1, so a notch up and one down mostly cancel: 10 goes to 11
    // and back to 10. Three notches up from 10 give 11, 12.1 and 13.3, as each notch is rounded
    // before the next.
    const float factor = notches > 0 ? 1.1f : 1.0f / 1.1f;
    float m = mass;
    for (int i = 0; i < std::abs(notches); ++i) {
        float next = std::round(m * factor * 10.0f) / 10.0f;
        // Small masses would stick, since a tenth of them is lost in the rounding: 0.3 * 1.1 is
        // 0.33, which rounds back to 0.3. Such a notch moves a full tenth instead, here to 0.4.
        if (next == m)
            next = m + (notches > 0 ? 0.1f : -0.1f);
        m = std::max(next, 0.1f);
    }
    return m;
}

bool sameBody(const EditedBody& a, const EditedBody& b) {
    return a == b;
}

// The level without the bodies named: a planet's moons go with it and the moons after
// it count their planets anew.
LevelFile without(const LevelFile& file, const std::vector<EditedBody>& gone) {
    const auto isGone = [&](EditKind kind, std::uint32_t i) {
        return std::ranges::any_of(gone, [&](const EditedBody& b) {
            return sameBody(b, EditedBody{kind, i});
        });
    };
    // Builds a new file instead of erasing from a copy: `gone` holds indices of the old file, and
    // each erase would shift the ones after it.
    LevelFile next;
    std::vector<std::uint32_t> newPlanet(file.planets.size(), 0);
    std::vector<bool> planetGone(file.planets.size(), false);
    for (std::uint32_t i = 0; i < file.pointMasses.size(); ++i)
        if (!isGone(EditKind::PointMass, i))
            next.pointMasses.push_back(file.pointMasses[i]);
    for (std::uint32_t i = 0; i < file.planets.size(); ++i) {
        planetGone[i] = isGone(EditKind::Planet, i);
        // The number of planets kept so far is the new index: with planet 2 of four gone, planet 3
        // becomes 2. The entry written for a gone planet is not used, because its moons are
        // skipped below.
        newPlanet[i] = static_cast<std::uint32_t>(next.planets.size());
        if (!planetGone[i])
            next.planets.push_back(file.planets[i]);
    }
    for (std::uint32_t i = 0; i < file.moons.size(); ++i) {
        const MoonRecord& moon = file.moons[i];
        if (isGone(EditKind::Moon, i) ||
            (moon.planet < planetGone.size() && planetGone[moon.planet]))
            continue;
        MoonRecord kept = moon;
        if (moon.planet < newPlanet.size())
            kept.planet = newPlanet[moon.planet];
        next.moons.push_back(kept);
    }
    for (std::uint32_t i = 0; i < file.blackHoles.size(); ++i)
        if (!isGone(EditKind::BlackHole, i))
            next.blackHoles.push_back(file.blackHoles[i]);
    return next;
}

// Where the pasted copy of a duplicate goes, from the original: right and down, clear of
// the largest body copied.
Vec2 duplicateOffset(const LevelFile& copied) {
    // Point masses and black holes are not measured, so a copy of those alone uses this 15.
    float widest = 15.0f;
    for (const PlanetRecord& p : copied.planets) widest = std::max(widest, std::abs(p.radius));
    for (const MoonRecord& m : copied.moons) widest = std::max(widest, std::abs(m.radius));
    // Twice the radius plus 10, rounded up to a whole ten: the least radius of 15 gives 40, and a
    // planet of radius 32 gives 74 and so 80. Whole tens keep the copy on the same tenths as the
    // original.
    const float step = std::ceil((2.0f * widest + 10.0f) / 10.0f) * 10.0f;
    return {step, -step};
}

}  // namespace

// With snap the grid decides if there is one, else whole fives; without snap it is tenths. 137
// becomes 125 on a grid of 25 and 135 with no grid, while 137.04 without snap becomes 137.
float LevelEditor::tidy(float value, bool snap) const {
    if (snap && gridStep > 0.0f)
        return std::round(value / gridStep) * gridStep;
    if (snap)
        return std::round(value / 5.0f) * 5.0f;
    return tenthsOf(value);
}

Vec2 LevelEditor::tidy(Vec2 point, bool snap) const {
    return {tidy(point.x, snap), tidy(point.y, snap)};
}

// rebuild comes last because it reads both the records and the path, and it fills the level that
// the selection and the hit tests depend on.
LevelEditor::LevelEditor(const LevelFile& start, std::string path)
    : history(start), filePath(std::move(path)) {
    rebuild();
}

LevelFile LevelEditor::newLevel() {
    LevelFile file;
    // The order matters: planet 0 is the start and planet 1 the target, which removeSelected keeps
    // and swapStartAndTarget exchanges. The two lie 440 units to either side of x = 640.
    file.planets.push_back({90.0f, 32.0f, bodyPalette[0], {200.0f, 360.0f}, {0.0f, 0.0f}});
    file.planets.push_back({70.0f, 28.0f, bodyPalette[1], {1080.0f, 360.0f}, {0.0f, 0.0f}});
    return file;
}

// Judges the records by a full trip through the file's text, so an edit is held to the same rules
// as a level read from disk. The records themselves are not changed.
std::optional<std::string> LevelEditor::problemWith(const LevelFile& file,
                                                    const std::string& path) {
    std::ostringstream messages;
    const Level level = parseLevel(writeLevelText(file), path, messages);
    // Whatever the parser writes is a refusal, whether or not it calls it an error. Only the first
    // line is passed on; a message without a line break is returned whole, as find then gives
    // npos.
    const std::string said = messages.str();
    if (!said.empty())
        return said.substr(0, said.find('\n'));
    // A text can parse without a message and still lack what a game needs, so this is asked
    // separately.
    if (!level.playable())
        return "Error: the level cannot be played";
    return std::nullopt;
}

// The path is handed to the parser along with the text, so the built level is made again. The
// history and the count of changes stay as they are.
void LevelEditor::setPath(std::string path) {
    filePath = std::move(path);
    rebuild();
}

// Has to follow each change of the current records, or positions, hit tests and overlaps would
// still describe the level before. The messages are dropped, since commit has already turned down
// edits that cause them.
void LevelEditor::rebuild() {
    std::ostringstream ignored;
    built = parseLevel(writeLevelText(file()), filePath, ignored);
    overlapping = overlapsIn(built);
}

// Empty for several bodies as well as for none. The edits that need a single body rely on this to
// refuse a group.
std::optional<EditedBody> LevelEditor::selected() const {
    if (selection.size() != 1)
        return std::nullopt;
    return selection.front();
}

bool LevelEditor::isChosen(EditedBody body) const {
    return std::ranges::find(selection, body) != selection.end();
}

void LevelEditor::select(std::optional<EditedBody> body) {
    selection.clear();
    if (body)
        selection.push_back(*body);
}

// Taking a body out keeps the order of the rest, and a new one goes to the end. The order has
// meaning: nudge names its run after the first body, and copyChosen numbers the copied planets by
// it.
void LevelEditor::toggle(EditedBody body) {
    if (const auto found = std::ranges::find(selection, body); found != selection.end())
        selection.erase(found);
    else
        selection.push_back(body);
}

void LevelEditor::selectInBox(Vec2 a, Vec2 b, bool add) {
    if (!add)
        selection.clear();
    // The corners may come in either order, as a box can be drawn in any direction.
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
    const auto take = [&](EditKind kind, std::size_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const EditedBody body{kind, i};
            const Vec2 at = positionOf(body);
            // Only the centre counts, edges included; a planet whose disc merely reaches into the
            // box is not taken. The isChosen test keeps a body from being listed twice when adding
            // to a selection.
            if (at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y &&
                !isChosen(body))
                selection.push_back(body);
        }
    };
    take(EditKind::Planet, built.planets.size());
    take(EditKind::Moon, built.moons.size());
    take(EditKind::BlackHole, built.blackHoles.size());
    take(EditKind::PointMass, built.pointMasses.size());
}

void LevelEditor::selectAll() {
    selection.clear();
    // A box of the largest finite floats takes in every body with a finite position, so the order
    // of kinds is the same as for a drawn box.
    selectInBox({-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, false);
}

// The built level is read because a moon's record has no position, only a planet, a distance and
// an angle. The index is not checked here, so the caller must pass a body that exists;
// keepSelectionInRange sees to that after undo and redo.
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

std::optional<EditedBody> LevelEditor::bodyAt(Vec2 point, float leastReach) const {
    std::optional<EditedBody> best;
    float bestGap = std::numeric_limits<float>::infinity();
    const auto consider = [&](EditKind kind, std::uint32_t index, Vec2 at, float radius) {
        // Point masses come in with radius 0, so it is leastReach alone that gives them an area to
        // hit.
        const float reach = std::max(std::abs(radius), leastReach);
        const float gap = length(point - at) - reach;
        // The gap is negative inside, and the lowest one wins, the body the point lies deepest in.
        // With a leastReach of 12, a moon of radius 8 hit 4 units off its centre has -8 and beats
        // a planet of radius 24 hit 20 units off, with -4. The strict comparison keeps the earlier
        // body on a tie.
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

// The one way an edit reaches the history. A refusal returns before anything is touched, so
// records, selection and count stay as they were. On success `selectAfter` replaces the whole
// selection, and callers that want to keep a group must put it back themselves.
EditOutcome LevelEditor::commit(LevelFile next, std::optional<EditedBody> selectAfter,
                                std::optional<EditRun> run) {
    // Must come before record, which is given `next` by move.
    if (const auto problem = problemWith(next, filePath))
        return EditOutcome::refused(*problem);
    if (run)
        history.record(std::move(next), *run);
    else
        history.record(std::move(next));
    select(selectAfter);
    // Counts each accepted edit, even one that leaves the records equal to what they were; undo
    // and redo count too.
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
            // Colours go by the number of planets already there and start over when the palette is
            // used up.
            const Vec3 color = bodyPalette[planetCount % bodyPalette.size()];
            next.planets.push_back({30.0f, 24.0f, color, place, {0.0f, 0.0f}});
            const std::size_t count = next.planets.size();
            return commitAdded(std::move(next), kind, count);
        }
        case EditKind::Moon: {
            // The nearest planet is sought from the raw point, not the tidied one, so snapping
            // cannot change which planet gets the moon. At equal distances the lower index stays.
            std::uint32_t nearest = 0;
            for (std::uint32_t i = 1; i < planetCount; ++i) {
                if (length(built.planets[i].position - at) <
                    length(built.planets[nearest].position - at))
                    nearest = i;
            }
            const Vec2 from = built.planets[nearest].position;
            // The least distance is applied after the rounding, so it holds even off the grid:
            // round a planet of radius 32 it is 52, which leaves 12 units between the planet and
            // the moon's radius of 8.
            const float distance =
                std::max(tidy(length(at - from), snap), built.planets[nearest].radius + 20.0f);
            // Half the planet's mass, rounded down to tenths, and at most 5: a planet of 7.3 gives
            // floor(36.5) / 10 = 3.6, and one of 90 would give 45 and so gets 5.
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
    // The cases above all return, so only a value outside them arrives here.
    return EditOutcome::refused("Error: no such kind of body");
}

EditOutcome LevelEditor::removeSelected() {
    if (selection.empty())
        return EditOutcome::refused("Select a body first");
    if (selection.size() > 1) {
        std::vector<EditedBody> gone;
        // In a group the start and target planets are passed over without a message and the rest
        // still goes. Only a group of nothing but those two is refused.
        for (const EditedBody& body : selection)
            if (body.kind != EditKind::Planet || body.index >= 2)
                gone.push_back(body);
        if (gone.empty())
            return EditOutcome::refused(
                "The start and target planets stay: move them, or swap them with X");
        // All removals go into one commit and so are one step of the history.
        return commit(without(file(), gone), std::nullopt);
    }
    const EditedBody only = selection.front();
    LevelFile next = file();
    const std::uint32_t i = only.index;
    switch (only.kind) {
        case EditKind::PointMass:
            next.pointMasses.erase(next.pointMasses.begin() + i);
            break;
        case EditKind::Planet: {
            if (i < 2)
                return EditOutcome::refused(
                    "The start and target planets stay: move them, or swap them with X");
            next.planets.erase(next.planets.begin() + i);
            // The moons of the removed planet must go before the others are renumbered. Done the
            // other way round, with planet 2 removed, the moons of planet 3 would first become
            // moons of 2 and then be erased as well.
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
    // Nothing stays selected: the old index now names the next body of that kind, or none.
    return commit(std::move(next), std::nullopt);
}

EditOutcome LevelEditor::moveSelected(Vec2 to, bool snap) {
    const auto only = selected();
    if (!only)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = only->index;
    const Vec2 place = tidy(to, snap);
    switch (only->kind) {
        case EditKind::PointMass:
            next.pointMasses[i].position = place;
            break;
        case EditKind::Planet:
            next.planets[i].position = place;
            break;
        case EditKind::Moon: {
            MoonRecord& moon = next.moons[i];
            // A moon is moved by turning the wanted place into a distance and an angle about its
            // planet, which stays. For an offset of (30, 40) that is 50 and 53.1 degrees, or 55
            // with snap. As both are rounded, the moon can end up slightly off the pointer.
            const Vec2 from = built.planets[moon.planet].position;
            moon.distance = tidy(length(to - from), snap);
            moon.angle = degreesOf(to - from, snap);
            break;
        }
        case EditKind::BlackHole:
            next.blackHoles[i].position = place;
            break;
    }
    return commit(std::move(next), only);
}

EditOutcome LevelEditor::changeRadius(int notches) {
    const auto only = selected();
    if (!only)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = only->index;
    const auto grow = [notches](float& radius) {
        // Rounded to a whole number before the notches are added, so 24.6 goes up to 26 with one
        // notch; 3 with five notches down stops at 1.
        radius = std::max(1.0f, std::round(radius) + static_cast<float>(notches));
    };
    switch (only->kind) {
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
    // The run names the body and the quantity, so steps on the radius are told apart from steps on
    // the mass of the same body.
    return commit(std::move(next), only, EditRun{*only, RunQuantity::Radius});
}

EditOutcome LevelEditor::changeMass(int notches) {
    const auto only = selected();
    if (!only)
        return EditOutcome::refused("Select a body first");
    LevelFile next = file();
    const std::uint32_t i = only->index;
    // Points into `next`, so the new mass has to be written before `next` is moved into commit.
    float* mass = nullptr;
    switch (only->kind) {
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
    return commit(std::move(next), only, EditRun{*only, RunQuantity::Mass});
}

EditOutcome LevelEditor::setDrift(Vec2 handle, bool snap) {
    const auto only = selected();
    if (!only || only->kind != EditKind::Planet)
        return EditOutcome::refused("Only a planet drifts: select one");
    LevelFile next = file();
    PlanetRecord& planet = next.planets[only->index];
    // The reverse of drawing the handle where the planet would be after driftHandleTicks ticks: a
    // handle that many units to the right means a drift of 1 per tick, and one on the planet's
    // centre means none.
    const Vec2 drift = (handle - planet.position) / driftHandleTicks;
    // Whole twentieths of a unit per tick with snap, else thousandths.
    const float steps = snap ? 20.0f : 1000.0f;
    // A drift of 0.137 becomes round(2.74) / 20 = 0.15 with snap and stays 0.137 without.
    planet.velocity = {std::round(drift.x * steps) / steps, std::round(drift.y * steps) / steps};
    return commit(std::move(next), only);
}

EditOutcome LevelEditor::nextMoonPlanet() {
    const auto only = selected();
    if (!only || only->kind != EditKind::Moon)
        return EditOutcome::refused("Select a moon first");
    LevelFile next = file();
    MoonRecord& moon = next.moons[only->index];
    // Goes round to the first planet after the last: with three planets, 2 is followed by 0.
    // Distance and angle are kept, so the moon jumps to the same place relative to its new planet.
    moon.planet = (moon.planet + 1) % static_cast<std::uint32_t>(next.planets.size());
    return commit(std::move(next), only);
}

EditOutcome LevelEditor::flipMoonDirection() {
    const auto only = selected();
    if (!only || only->kind != EditKind::Moon)
        return EditOutcome::refused("Select a moon first");
    LevelFile next = file();
    MoonRecord& moon = next.moons[only->index];
    // Relies on the direction being 0 or 1, the two values setValues lets through.
    moon.direction = 1 - moon.direction;
    return commit(std::move(next), only);
}

EditOutcome LevelEditor::nextColor(bool backwards) {
    const auto only = selected();
    if (!only || (only->kind != EditKind::Planet && only->kind != EditKind::Moon))
        return EditOutcome::refused("Select a planet or a moon first");
    LevelFile next = file();
    // A reference into `next`, so the assignment below changes the copy that is committed, for
    // either kind.
    Vec3& color = only->kind == EditKind::Planet ? next.planets[only->index].color
                                                 : next.moons[only->index].color;
    color = nextPaletteColor(color, backwards);
    return commit(std::move(next), only);
}

EditOutcome LevelEditor::swapStartAndTarget() {
    LevelFile next = file();
    // The records change places whole, and a moon names its planet by index. Without the loop
    // below the moons would stay with the index and end up round the other planet.
    std::swap(next.planets[0], next.planets[1]);
    for (MoonRecord& moon : next.moons) {
        if (moon.planet < 2)
            moon.planet = 1 - moon.planet;
    }
    // Renumbered so that the same bodies remain selected: a chosen planet 0 is planet 1
    // afterwards. It is put in place only after commit has cleared the selection; on a refusal the
    // old indices are still right.
    std::vector<EditedBody> after = selection;
    for (EditedBody& body : after)
        if (body.kind == EditKind::Planet && body.index < 2)
            body.index = 1 - body.index;
    const EditOutcome outcome = commit(std::move(next), std::nullopt);
    if (outcome.accepted)
        selection = after;
    return outcome;
}

// Keeps the records and the level as they are when the gesture starts. moveChosenBy measures from
// them for as long as gestureFile is set.
void LevelEditor::beginGesture() {
    history.beginGesture();
    gestureFile = file();
    gestureLevel = built.clone();
}

void LevelEditor::placeMoon(MoonRecord& moon, const Level& from, Vec2 at, bool snap) const {
    // The planet's centre is taken from the level passed in, not from `built`, because `at` was
    // worked out from that same level. During a gesture `built` already has the moves made so far.
    const Vec2 centre = from.planets[moon.planet].position;
    moon.distance = tidy(length(at - centre), snap);
    moon.angle = degreesOf(at - centre, snap);
}

// Shifts the chosen bodies by an offset from `start`, whose records and level must be of the same
// state, since the selection's indices are used in both. Taking the whole offset from there keeps
// rounding from piling up: in fives, a body at 100 moved by 6 goes to 105, while two moves of 3
// from the rounded places would give 105 and then 110.
EditOutcome LevelEditor::moveFrom(const LevelFile& start, const Level& startLevel, Vec2 offset,
                                  bool snap, std::optional<EditRun> run) {
    if (selection.empty())
        return EditOutcome::refused("Select a body first");
    LevelFile next = start;
    const auto planetChosen = [this](std::uint32_t planet) {
        return isChosen(EditedBody{EditKind::Planet, planet});
    };
    for (const EditedBody& body : selection) {
        const std::uint32_t i = body.index;
        switch (body.kind) {
            case EditKind::PointMass:
                next.pointMasses[i].position = tidy(start.pointMasses[i].position + offset, snap);
                break;
            case EditKind::Planet:
                next.planets[i].position = tidy(start.planets[i].position + offset, snap);
                break;
            case EditKind::Moon:
                // Round its planet, which stays; a moon of a moved planet goes with it.
                if (!planetChosen(next.moons[i].planet))
                    placeMoon(next.moons[i], startLevel, startLevel.moons[i].position + offset,
                              snap);
                break;
            case EditKind::BlackHole:
                next.blackHoles[i].position = tidy(start.blackHoles[i].position + offset, snap);
                break;
        }
    }
    // commit clears the selection, while a move adds and removes nothing, so the same indices
    // still name the same bodies.
    const std::vector<EditedBody> keep = selection;
    const EditOutcome outcome = commit(std::move(next), std::nullopt, run);
    selection = keep;
    return outcome;
}

// In a gesture the offset is the whole way from its start, not the way since the last call.
// Without one it counts from the current level.
EditOutcome LevelEditor::moveChosenBy(Vec2 offset, bool snap) {
    if (gestureFile)
        return moveFrom(*gestureFile, gestureLevel, offset, snap, std::nullopt);
    const LevelFile start = file();
    const Level startLevel = built.clone();
    return moveFrom(start, startLevel, offset, snap, std::nullopt);
}

EditOutcome LevelEditor::nudge(Vec2 offset) {
    if (selection.empty())
        return EditOutcome::refused("Select a body first");
    // With the snapshot left in place, the next moveChosenBy would start from the records before
    // this nudge and take it back. setValues, paste, undo and redo drop it for the same reason.
    gestureFile.reset();
    const LevelFile start = file();
    const Level startLevel = built.clone();
    // Named after the first chosen body, so repeated nudges of the same selection carry the same
    // run.
    return moveFrom(start, startLevel, offset, false,
                    EditRun{selection.front(), RunQuantity::Place});
}

// The values a panel can show for the selection, with nothing for a field the selection does not
// have. A group has only X and Y.
std::optional<float> LevelEditor::valueOf(BodyField field) const {
    if (selection.empty())
        return std::nullopt;
    if (selection.size() > 1) {
        Vec2 sum{0.0f, 0.0f};
        for (const EditedBody& body : selection) sum = sum + positionOf(body);
        // The mean of the bodies' places, with moons counted like the others, and not the middle
        // of the box around them.
        const Vec2 middle = sum / static_cast<float>(selection.size());
        if (field == BodyField::X)
            return tenthsOf(middle.x);
        if (field == BodyField::Y)
            return tenthsOf(middle.y);
        return std::nullopt;
    }
    const EditedBody body = selection.front();
    const LevelFile& f = file();
    const std::uint32_t i = body.index;
    switch (body.kind) {
        case EditKind::PointMass:
            switch (field) {
                case BodyField::X:
                    return f.pointMasses[i].position.x;
                case BodyField::Y:
                    return f.pointMasses[i].position.y;
                case BodyField::Mass:
                    return f.pointMasses[i].mass;
                default:
                    return std::nullopt;
            }
        case EditKind::Planet:
            switch (field) {
                case BodyField::X:
                    return f.planets[i].position.x;
                case BodyField::Y:
                    return f.planets[i].position.y;
                case BodyField::Radius:
                    return f.planets[i].radius;
                case BodyField::Mass:
                    return f.planets[i].mass;
                case BodyField::DriftX:
                    return f.planets[i].velocity.x;
                case BodyField::DriftY:
                    return f.planets[i].velocity.y;
                default:
                    return std::nullopt;
            }
        // X and Y are left out for a moon, whose place follows from its planet, distance and
        // angle.
        case EditKind::Moon:
            switch (field) {
                case BodyField::Radius:
                    return f.moons[i].radius;
                case BodyField::Mass:
                    return f.moons[i].mass;
                case BodyField::Planet:
                    return static_cast<float>(f.moons[i].planet);
                case BodyField::Distance:
                    return f.moons[i].distance;
                case BodyField::Angle:
                    return f.moons[i].angle;
                case BodyField::Direction:
                    return static_cast<float>(f.moons[i].direction);
                default:
                    return std::nullopt;
            }
        case EditKind::BlackHole:
            switch (field) {
                case BodyField::X:
                    return f.blackHoles[i].position.x;
                case BodyField::Y:
                    return f.blackHoles[i].position.y;
                case BodyField::Mass:
                    return f.blackHoles[i].mass;
                default:
                    return std::nullopt;
            }
    }
    return std::nullopt;
}

// All values go into one copy and one commit, so they are accepted or refused together and make
// one step. Fields that the body's kind does not have are passed over, and typed values are not
// rounded.
EditOutcome LevelEditor::setValues(const std::vector<FieldValue>& values) {
    if (selection.empty())
        return EditOutcome::refused("Select a body first");
    // The whole list is looked at first, so an infinite or undefined number is refused before the
    // gesture is dropped.
    for (const FieldValue& v : values) {
        if (!std::isfinite(v.value))
            return EditOutcome::refused("Error: a value must be a number");
    }
    gestureFile.reset();
    if (selection.size() > 1) {
        // Reading both without a check relies on valueOf, which always has X and Y for two or more
        // bodies.
        const Vec2 middle{*valueOf(BodyField::X), *valueOf(BodyField::Y)};
        Vec2 to = middle;
        for (const FieldValue& v : values) {
            if (v.field == BodyField::X)
                to.x = v.value;
            else if (v.field == BodyField::Y)
                to.y = v.value;
        }
        const LevelFile start = file();
        const Level startLevel = built.clone();
        // The group moves by the difference between the typed and the shown middle: with the
        // middle at (300, 200), an X of 350 moves each body by (50, 0). A coordinate not given
        // keeps its middle and adds nothing.
        return moveFrom(start, startLevel, to - middle, false, std::nullopt);
    }
    const EditedBody body = selection.front();
    LevelFile next = file();
    const std::uint32_t i = body.index;
    for (const FieldValue& v : values) {
        const float x = v.value;
        switch (body.kind) {
            case EditKind::PointMass: {
                PointMassRecord& r = next.pointMasses[i];
                if (v.field == BodyField::X)
                    r.position.x = x;
                if (v.field == BodyField::Y)
                    r.position.y = x;
                if (v.field == BodyField::Mass)
                    r.mass = x;
                break;
            }
            case EditKind::Planet: {
                PlanetRecord& r = next.planets[i];
                if (v.field == BodyField::X)
                    r.position.x = x;
                if (v.field == BodyField::Y)
                    r.position.y = x;
                if (v.field == BodyField::Radius)
                    r.radius = x;
                if (v.field == BodyField::Mass)
                    r.mass = x;
                if (v.field == BodyField::DriftX)
                    r.velocity.x = x;
                if (v.field == BodyField::DriftY)
                    r.velocity.y = x;
                break;
            }
            case EditKind::Moon: {
                MoonRecord& r = next.moons[i];
                if (v.field == BodyField::Radius)
                    r.radius = x;
                if (v.field == BodyField::Mass)
                    r.mass = x;
                if (v.field == BodyField::Distance)
                    r.distance = x;
                if (v.field == BodyField::Angle)
                    r.angle = x;
                if (v.field == BodyField::Planet) {
                    // Tested as a float before the cast, because converting a negative or too
                    // large float to an unsigned integer is undefined. With three planets 2
                    // passes, while 2.5 and 3 are refused. Returning here drops the copy with the
                    // values already set in it.
                    if (x < 0.0f || x != std::floor(x) ||
                        x >= static_cast<float>(next.planets.size()))
                        return EditOutcome::refused("Error: Planet index out of range");
                    r.planet = static_cast<std::uint32_t>(x);
                }
                if (v.field == BodyField::Direction) {
                    if (x != 0.0f && x != 1.0f)
                        return EditOutcome::refused(
                            "Error: a moon turns 0 (counter-clockwise) or 1 (clockwise)");
                    r.direction = static_cast<std::uint32_t>(x);
                }
                break;
            }
            case EditKind::BlackHole: {
                BlackHoleRecord& r = next.blackHoles[i];
                if (v.field == BodyField::X)
                    r.position.x = x;
                if (v.field == BodyField::Y)
                    r.position.y = x;
                if (v.field == BodyField::Mass)
                    r.mass = x;
                break;
            }
        }
    }
    return commit(std::move(next), body);
}

Clipboard LevelEditor::copyChosen() const {
    Clipboard clip;
    // For each planet of the level its index in the clipboard, with ~0u for one that is not
    // copied.
    std::vector<std::uint32_t> copiedPlanet(file().planets.size(), ~0u);
    Vec2 sum{0.0f, 0.0f};
    std::size_t counted = 0;
    for (const EditedBody& body : selection) {
        const std::uint32_t i = body.index;
        // Only chosen bodies count towards the middle; moons that merely come along with their
        // planet do not shift it.
        sum = sum + positionOf(body);
        ++counted;
        switch (body.kind) {
            case EditKind::PointMass:
                clip.bodies.pointMasses.push_back(file().pointMasses[i]);
                break;
            case EditKind::Planet:
                // Numbered in the order of the selection: with planets 4 and 2 chosen in that
                // order, 4 becomes 0 and 2 becomes 1.
                copiedPlanet[i] = static_cast<std::uint32_t>(clip.bodies.planets.size());
                clip.bodies.planets.push_back(file().planets[i]);
                break;
            case EditKind::BlackHole:
                clip.bodies.blackHoles.push_back(file().blackHoles[i]);
                break;
            case EditKind::Moon:
                break;
        }
    }
    // Moons after the planets: a copied planet takes all its moons along.
    for (std::uint32_t i = 0; i < file().moons.size(); ++i) {
        MoonRecord moon = file().moons[i];
        const bool withPlanet = copiedPlanet[moon.planet] != ~0u;
        // One pass over the moons, so a moon chosen together with its planet is copied once.
        if (!withPlanet && !isChosen(EditedBody{EditKind::Moon, i}))
            continue;
        if (withPlanet)
            moon.planet = copiedPlanet[moon.planet];
        else {
            // Kept as the place it had, to be put round its planet where it is pasted.
            const Vec2 at = built.moons[i].position;
            // For such a moon the two fields hold x and y until paste turns them back, and its
            // planet is still the index in the level it came from. moonWithPlanet tells the two
            // readings apart, so both lists must grow together.
            moon.distance = at.x;
            moon.angle = at.y;
        }
        clip.bodies.moons.push_back(moon);
        clip.moonWithPlanet.push_back(withPlanet);
    }
    // An empty selection would divide by zero; the clipboard then keeps the middle it was made
    // with.
    if (counted > 0)
        clip.middle = sum / static_cast<float>(counted);
    return clip;
}

EditOutcome LevelEditor::paste(const Clipboard& clip, Vec2 at) {
    if (clip.empty())
        return EditOutcome::refused("Nothing copied: Ctrl+C copies the selected bodies");
    // One offset, rounded once to tenths, serves all bodies, so their places relative to each
    // other are kept.
    const Vec2 offset = tidy(at - clip.middle, false);
    LevelFile next = file();
    std::vector<EditedBody> pasted;
    for (PointMassRecord r : clip.bodies.pointMasses) {
        r.position = r.position + offset;
        pasted.push_back(
            {EditKind::PointMass, static_cast<std::uint32_t>(next.pointMasses.size())});
        next.pointMasses.push_back(r);
    }
    // Counted before the copies are added. It turns a planet's index in the clipboard into one in
    // the level: with five planets there, copied planet 1 becomes planet 6.
    const auto firstPlanet = static_cast<std::uint32_t>(next.planets.size());
    for (PlanetRecord r : clip.bodies.planets) {
        r.position = r.position + offset;
        pasted.push_back({EditKind::Planet, static_cast<std::uint32_t>(next.planets.size())});
        next.planets.push_back(r);
    }
    std::vector<PlanetRecord> planetsSoFar = next.planets;
    for (std::size_t m = 0; m < clip.bodies.moons.size(); ++m) {
        MoonRecord r = clip.bodies.moons[m];
        // A moon that came with its planet needs no offset, because its distance and angle are
        // relative to the planet.
        if (clip.moonWithPlanet[m]) {
            r.planet += firstPlanet;
        } else {
            // A lone moon goes back to the planet of its old index. If the level no longer has
            // that many planets it goes to planet 0, and never to one just pasted.
            if (r.planet >= firstPlanet)
                r.planet = 0;
            const Vec2 centre = planetsSoFar[r.planet].position;
            // Here distance and angle still hold the x and y written by copyChosen; they are read
            // before the two lines below overwrite them.
            const Vec2 place = Vec2{r.distance, r.angle} + offset;
            r.distance = tenthsOf(length(place - centre));
            r.angle = degreesOf(place - centre, false);
        }
        pasted.push_back({EditKind::Moon, static_cast<std::uint32_t>(next.moons.size())});
        next.moons.push_back(r);
    }
    for (BlackHoleRecord r : clip.bodies.blackHoles) {
        r.position = r.position + offset;
        pasted.push_back({EditKind::BlackHole, static_cast<std::uint32_t>(next.blackHoles.size())});
        next.blackHoles.push_back(r);
    }
    gestureFile.reset();
    // The pasted bodies replace the selection only once commit has accepted them, as their indices
    // do not exist in the old level.
    const EditOutcome outcome = commit(std::move(next), std::nullopt);
    if (outcome.accepted)
        selection = pasted;
    return outcome;
}

EditOutcome LevelEditor::duplicate() {
    if (selection.empty())
        return EditOutcome::refused("Select a body first");
    const Clipboard clip = copyChosen();
    // Pasting at the copy's own middle plus the offset makes the shift equal to that offset. The
    // clipboard is a local one, so what the user copied before is still there.
    return paste(clip, clip.middle + duplicateOffset(clip.bodies));
}

bool LevelEditor::undo() {
    // Dropped even when there is nothing to undo, so a drag that goes on afterwards counts from
    // the current level.
    gestureFile.reset();
    if (!history.undo())
        return false;
    ++changes;
    rebuild();
    // Undoing an added body can leave the selection pointing past the end of its list.
    keepSelectionInRange();
    return true;
}

bool LevelEditor::redo() {
    gestureFile.reset();
    if (!history.redo())
        return false;
    ++changes;
    rebuild();
    // Needed here too, since redoing a removal shortens a list again.
    keepSelectionInRange();
    return true;
}

void LevelEditor::keepSelectionInRange() {
    // Only indices past the end are dropped. One still in range stays selected, even if another
    // body has that index after the step.
    std::erase_if(selection, [this](const EditedBody& body) {
        std::size_t count = 0;
        switch (body.kind) {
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
        return body.index >= count;
    });
}

}  // namespace velmora
