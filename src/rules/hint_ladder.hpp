// HintLadder: when a level has been lost often enough to offer a hint, and how far the
// player has asked for one. It follows the game from outside its rules like the attempt
// watcher; a hint only ever changes the picture, never the game.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game.hpp"

namespace velmora {

// Lost attempts on a level before the hint is offered.
inline constexpr std::uint32_t lossesBeforeHints = 3;
// The half of the aiming circle, then 30 degrees, then 5.
inline constexpr std::uint32_t hintStages = 3;

class HintLadder {
  public:
    explicit HintLadder(const Game& game);

    void afterRequest(const Game& game, const RequestOutcome& outcome);
    void afterTick(const Game& game);

    // A press of the hint key: one stage further while hints are offered and stages are
    // left. True when the stage changed.
    bool ask();

    bool offered() const { return lost >= lossesBeforeHints; }
    // 0 until the first press, then 1 to hintStages.
    std::uint32_t stage() const { return shown; }
    std::uint32_t lostAttempts() const { return lost; }
    // The attempt flying or last flown was launched with a hint shown.
    bool launchedWithHint() const { return hintedLaunch; }
    // Counts up each time another level is entered (a restart keeps it).
    std::uint32_t levelVisit() const { return visit; }

  private:
    void follow(const Game& game);

    std::string levelName;
    std::uint32_t lost = 0;
    std::uint32_t shown = 0;
    std::uint32_t visit = 0;
    bool wasResting = true;
    bool wasOver = false;
    bool hintedLaunch = false;
};

}  // namespace velmora
