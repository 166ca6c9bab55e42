/*
 * Keeps one list of whole level states and a position in it, so undo and redo only move the
 * position.
 */
#include "editor/edit_history.hpp"

#include <utility>

namespace velmora {

EditHistory::EditHistory(LevelFile start) {
    states.push_back(std::move(start));
}

void EditHistory::record(LevelFile next) {
    if (gesture == Gesture::Recorded) {
        states[at] = std::move(next);
        return;
    }
    // Undone states go first, or a later redo would reach a state that does not follow from this
    // one.
    states.resize(at + 1);
    states.push_back(std::move(next));
    ++at;
    if (gesture == Gesture::Open)
        gesture = Gesture::Recorded;
}

bool EditHistory::undo() {
    if (!canUndo())
        return false;
    --at;
    gesture = Gesture::None;
    return true;
}

bool EditHistory::redo() {
    if (!canRedo())
        return false;
    ++at;
    gesture = Gesture::None;
    return true;
}

}  // namespace velmora
