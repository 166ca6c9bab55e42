/*
 * Keeps a background map of winning aims in step with the level being edited and turns its results
 * into text and a ring of win shares. `follow` starts a new map when the editor's revision
 * changes, and `poll` copies the map's latest snapshot, from which `lines` and `publishedShot`
 * read. Finished passes of earlier levels are kept by level text, so returning to one, as undo
 * does, resumes from them.
 */
#include "editor/editor_solver.hpp"

#include <cstdio>

namespace velmora {
namespace {

// For values counted in tenths: 1234 gives "123.4".
std::string tenths(std::uint32_t value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

std::string percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", share * 100.0);
    return text;
}

}  // namespace

// Each entry gathers ten angles over every speed: degree 12 covers 12.0 to 12.9. Its value is won
// aims over played ones, so 3 won of 12 played is 0.25, and a half-finished map is not dragged
// down by aims still to come. A degree with nothing played gives 0.
AimRing aimRingOf(const std::vector<AimState>& states) {
    AimRing ring{};
    for (std::uint32_t degree = 0; degree < 360; ++degree) {
        std::uint32_t played = 0;
        std::uint32_t won = 0;
        for (std::uint32_t speed = lowestSpeedTenths; speed <= highestSpeedTenths; ++speed) {
            for (std::uint32_t tenth = 0; tenth < 10; ++tenth) {
                const std::size_t i = winMapIndex(degree * 10 + tenth, speed);
                if (i >= states.size() || states[i] == AimState::NotPlayed)
                    continue;
                ++played;
                won += states[i] == AimState::Won ? 1 : 0;
            }
        }
        ring[degree] = played == 0 ? 0.0f : static_cast<float>(won) / static_cast<float>(played);
    }
    return ring;
}

void EditorSolver::follow(const LevelEditor& editor) {
    // A new map holds after its coarse pass. The first call that finds the revision unchanged lets
    // it go on, so a level changing on every call, as in a drag, does not set off the finer work
    // each time.
    if (map && revision == editor.revision()) {
        if (held) {
            map->proceed();
            held = false;
        }
        return;
    }
    revision = editor.revision();
    // Must run before the map is reset and `text` is overwritten: it reads the passes from the old
    // map and files them under the old text.
    keep();
    // The old map is cancelled and joined first: a few milliseconds at most.
    map.reset();
    text = editor.text();
    FinishedPasses from;
    for (const Kept& earlier : kept) {
        if (earlier.text == text)
            from = earlier.passes;
    }
    Level level = editor.level().clone();
    level.registerBodies();
    map = std::make_unique<LiveMap>(
        level, LiveMapOptions{.threads = threads, .holdAfterCoarse = true}, from);
    held = true;
    // Clears the old level's results, so `lines` says the solver is trying until a poll brings
    // figures for the new one.
    snapshot = {};
    aims = {};
    ringVersion = 0;
}

void EditorSolver::keep() {
    if (!map)
        return;
    FinishedPasses passes = map->finishedPasses();
    if (passes.passes == 0)
        return;
    // Removing the entry for the same text first keeps one per level and puts the newest at the
    // back, so the front is the oldest when room is needed.
    std::erase_if(kept, [&](const Kept& earlier) { return earlier.text == text; });
    if (kept.size() == keptLevels)
        kept.erase(kept.begin());
    kept.push_back({text, std::move(passes)});
}

void EditorSolver::poll() {
    if (!map)
        return;
    snapshot = map->snapshot();
    // The ring takes a walk over all the states, so it is rebuilt just when the version has moved
    // on.
    if (snapshot.version != ringVersion && snapshot.states) {
        aims = aimRingOf(*snapshot.states);
        ringVersion = snapshot.version;
    }
}

std::vector<std::string> EditorSolver::lines() const {
    if (!snapshot.figures) {
        return {"Solver: trying every aim..."};
    }
    // The percentage is multiplied in 64 bits so large counts cannot overflow, and `planned` is
    // raised to at least 1 to avoid dividing by zero. It rounds down: 999 of 1000 shows 99%.
    const GridFigures& f = *snapshot.figures;
    const std::string progress =
        snapshot.complete
            ? "every aim"
            : "aims so far: " +
                  std::to_string(snapshot.played * 100ull / std::max(snapshot.planned, 1u)) + "%";
    if (f.won == 0) {
        return {snapshot.complete ? "No winning shot: no aim wins this level"
                                  : "No winning shot found yet (" + progress + ")"};
    }
    std::vector<std::string> out;
    out.push_back("Won: " + percent(f.winShare()) +
                  " of aims, windows: " + std::to_string(f.windows) + " (" + progress + ")");
    if (f.widest) {
        out.push_back("Widest: angle " + tenths(f.widest->angleTenths) + " speed " +
                      tenths(f.widest->speedTenths) + " window " + tenths(f.widest->widthTenths) +
                      " ticks " + std::to_string(f.widest->ticks));
    }
    return out;
}

std::optional<PublishedShot> EditorSolver::publishedShot() const {
    // Waits for the complete map, since an aim not yet played could still change which window is
    // widest.
    if (!snapshot.complete || !snapshot.figures || !snapshot.figures->widest)
        return std::nullopt;
    const MapWindow& w = *snapshot.figures->widest;
    return PublishedShot{w.angleTenths, w.speedTenths, w.ticks, w.widthTenths};
}

}  // namespace velmora
