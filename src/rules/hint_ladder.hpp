// HintLadder: when a level has been lost often enough to offer a hint, and how far the
// player has asked for one. It follows the game's events from outside its rules like the
// attempt watcher; a hint only ever changes the picture, never the game.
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

    // After each step of the game (a request or a tick), with what happened in it.
    void follow(const Game& game, const GameEvents& events);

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
    std::string levelName;
    std::uint32_t lost = 0;
    std::uint32_t shown = 0;
    std::uint32_t visit = 0;
    // Launched and not ended yet.
    bool flying = false;
    bool hintedLaunch = false;
};

}  // namespace velmora
