// What the player should hear, read from how the game changed between two looks at it.
//
// The rules know nothing of sound: the loop looks at the game after its requests and
// after each tick, and each change that matters (the ship launched, the boost, a box
// dropped or stuck, the attempt ended, a new second of the countdown) becomes an effect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/effect.hpp"
#include "world/space_ship.hpp"

namespace velmora {

class Game;

struct GameLook {
    LaunchState launchState = LaunchState::Resting;
    bool boostUsed = false;
    std::size_t boxes = 0;
    std::size_t stuckBoxes = 0;
    bool gameOver = false;
    bool won = false;
    bool signalLost = false;
    // The off-screen countdown's digit, 0 while it does not run.
    std::int32_t countdownDigit = 0;
};

GameLook lookAt(const Game& game);

// The effects for the change from `before` to `after`, in the order they happened.
std::vector<Effect> soundCues(const GameLook& before, const GameLook& after);

}  // namespace velmora
