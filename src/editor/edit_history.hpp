// EditHistory: every state of a level since the editor opened it, for undo and redo.
#pragma once

#include <cstddef>
#include <vector>

#include "levels/level_file.hpp"

namespace velmora {

class EditHistory {
  public:
    explicit EditHistory(LevelFile start);

    const LevelFile& current() const { return states[at]; }

    // A new state after the current one; whatever was undone before is gone. Within a
    // gesture (a drag) every state after the first replaces the one before it, so the
    // whole gesture is one step.
    void record(LevelFile next);
    void beginGesture() { gesture = Gesture::Open; }
    void endGesture() { gesture = Gesture::None; }

    bool canUndo() const { return at > 0; }
    bool canRedo() const { return at + 1 < states.size(); }
    bool undo();
    bool redo();
    std::size_t steps() const { return at; }

  private:
    enum class Gesture { None, Open, Recorded };

    std::vector<LevelFile> states;
    std::size_t at = 0;
    Gesture gesture = Gesture::None;
};

}  // namespace velmora
