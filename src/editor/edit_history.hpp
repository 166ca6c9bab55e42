// EditHistory: the states of a level since the editor opened it, for undo and redo, within
// a bound on the memory they hold.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "editor/edited_body.hpp"
#include "levels/level_file.hpp"

namespace velmora {

// What a run of like steps changes: one quantity of one body, as wheel notches do, or the
// place of the bodies an arrow key nudges.
enum class RunQuantity { Radius, Mass, Place };

struct EditRun {
    EditedBody body;
    RunQuantity quantity = RunQuantity::Radius;

    bool operator==(const EditRun&) const = default;
};

class EditHistory {
  public:
    // Far more steps than anyone undoes: about 2,000 of a level at the body limit, many
    // thousands of a small one.
    static constexpr std::size_t defaultBudget = 16u << 20;

    // `budget`: the bytes the states may hold together. Beyond it the oldest steps are
    // forgotten; the current state always stays.
    explicit EditHistory(LevelFile start, std::size_t budget = defaultBudget);

    const LevelFile& current() const { return states[at]; }

    // A new state after the current one; whatever was undone before is gone. Within a
    // gesture (a drag) every state after the first replaces the one before it, so the
    // whole gesture is one step.
    void record(LevelFile next);
    // The same, where a state that follows a step of the same run straight away replaces
    // it: forty notches of the wheel on one body are one step, not forty.
    void record(LevelFile next, const EditRun& run);
    void beginGesture() { gesture = Gesture::Open; }
    void endGesture() { gesture = Gesture::None; }

    bool canUndo() const { return at > 0; }
    bool canRedo() const { return at + 1 < states.size(); }
    bool undo();
    bool redo();
    std::size_t steps() const { return at; }
    // What the states hold, as counted against the budget.
    std::size_t heldBytes() const { return held; }

  private:
    enum class Gesture { None, Open, Recorded };

    void replaceCurrent(LevelFile next);
    void forgetOldest();

    std::deque<LevelFile> states;
    std::size_t at = 0;
    std::size_t budget;
    std::size_t held = 0;
    Gesture gesture = Gesture::None;
    // The run the current state ended, while nothing else has happened since.
    std::optional<EditRun> run;
};

}  // namespace velmora
