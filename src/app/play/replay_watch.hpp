// ReplayWatch: a replay played in the game window. Its own inputs fly the ship through the
// game's rules, tick by tick; the viewer keeps the time keys, the views and a pause of the
// watching itself, which stops the ticks without touching the replay's own pauses.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "render/programs.hpp"
#include "replay/replay_driver.hpp"
#include "replay/replay_player.hpp"
#include "rules/game.hpp"

namespace velmora {

class ReplayWatch {
  public:
    // Starts on the game as it stands right after its level was loaded.
    ReplayWatch(Replay replay, Game& game);

    // The frame's due ticks, each after the replay's inputs for it; none while held. The
    // observer sees each of those inputs and each tick.
    void runTicks(Game& game, bool held, const StepObserver& afterEachStep);

    // Once the attempt has ended: the one line telling how, and whether it is what was
    // recorded. Printed once.
    std::optional<std::string> takeEndLine(const Game& game);
    // For a window closed before the end.
    std::string stoppedLine() const;

    // "Replay", and once it ended whether it matches.
    std::string label(bool held) const;
    void drawLabel(const Programs& programs, bool held, Vec3 textColor) const;

  private:
    ReplayDriver driver;
    bool levelChanged = false;
    std::optional<ReplayVerdict> verdict;
};

}  // namespace velmora
