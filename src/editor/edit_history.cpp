/*
 * Holds the level's states in one line, with `at` marking the current one: states before it can be
 * undone, those after it redone. Recording drops the states after `at`, then either appends or
 * overwrites the current state, depending on the open gesture or the run of like steps. `held`
 * must change with every state added, replaced or removed, because trimming relies on it.
 */
#include "editor/edit_history.hpp"

#include <utility>

namespace velmora {
namespace {

std::size_t stateBytes(const LevelFile& file) {
    return sizeof(LevelFile) + file.pointMasses.capacity() * sizeof(PointMassRecord) +
           file.planets.capacity() * sizeof(PlanetRecord) +
           file.moons.capacity() * sizeof(MoonRecord) +
           file.blackHoles.capacity() * sizeof(BlackHoleRecord);
}

}  // namespace

EditHistory::EditHistory(LevelFile start, std::size_t budget) : budget(budget) {
    held = stateBytes(start);
    states.push_back(std::move(start));
}

void EditHistory::replaceCurrent(LevelFile next) {
    held -= stateBytes(states[at]);
    held += stateBytes(next);
    states[at] = std::move(next);
}

void EditHistory::forgetOldest() {
    // Stopping at `at` 0 keeps the current state even when it alone exceeds the budget. Dropping
    // the front shifts every index, so `at` 3 becomes 2.
    while (held > budget && at > 0) {
        held -= stateBytes(states.front());
        states.pop_front();
        --at;
    }
}

void EditHistory::record(LevelFile next) {
    run.reset();
    if (gesture == Gesture::Recorded) {
        replaceCurrent(std::move(next));
        return;
    }
    while (states.size() > at + 1) {
        held -= stateBytes(states.back());
        states.pop_back();
    }
    held += stateBytes(next);
    states.push_back(std::move(next));
    ++at;
    if (gesture == Gesture::Open)
        gesture = Gesture::Recorded;
    forgetOldest();
}

void EditHistory::record(LevelFile next, const EditRun& step) {
    // `at > 0` protects the opening state: replacing it would leave nothing to undo to.
    const bool continues = run == step && gesture == Gesture::None && at > 0 && !canRedo();
    if (continues) {
        replaceCurrent(std::move(next));
        forgetOldest();
    } else {
        record(std::move(next));
    }
    // Set last, since the plain record clears `run`.
    run = step;
}

bool EditHistory::undo() {
    if (!canUndo())
        return false;
    --at;
    gesture = Gesture::None;
    run.reset();
    return true;
}

bool EditHistory::redo() {
    if (!canRedo())
        return false;
    ++at;
    gesture = Gesture::None;
    run.reset();
    return true;
}

}  // namespace velmora
