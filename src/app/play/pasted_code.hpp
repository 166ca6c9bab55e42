// PastedCode: a code pasted into the level select. A level (or a generated sky) is read by
// the level reader and proven by the solver on a thread of its own before it is offered; a
// replay is verified by playing it again on the level it carries. Nothing of the code names
// a file: a level kept from it is "shared-HASH" among the player's own levels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analysis/aim_hint.hpp"
#include "generator/opened_code.hpp"
#include "world/level.hpp"

namespace velmora {

class PastedCode {
  public:
    // Opens the clipboard's text in place of what was pasted before.
    void open(const std::string& text);
    // The text opened last, as it was pasted.
    const std::string& pastedText() const { return pasted; }

    // A level whose proof is done (won or not): it can be kept and played.
    bool offered() const;
    // The level's text and the name it is kept under, once offered.
    const std::string& levelText() const { return text; }
    const std::string& levelName() const { return name; }

    // A replay that matched on the level it carries: it can be raced as a ghost, on that
    // level (kept among the player's levels as levelName() when the game has it nowhere).
    const std::optional<Replay>& raceable() const { return friendFlight; }

    // What the level select says of the paste now: the refusal, "Proving ...", the proof
    // and what the next Ctrl+V does, or the replay's verdict.
    std::optional<std::string> line() const;

  private:
    std::string pasted;
    std::string fault;
    std::string text;
    std::string name;
    std::string verdict;
    std::optional<Level> level;
    std::optional<Replay> friendFlight;
    std::unique_ptr<HintSolver> solver;
};

}  // namespace velmora
