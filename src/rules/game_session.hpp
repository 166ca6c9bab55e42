// GameSession: the timing and the state of the current attempt, owned by the game.
#pragma once

#include <cstdint>

#include "world/pick.hpp"

namespace velmora {

struct GameSession {
    // Seconds of the time source.
    double frameTime = 0.0;
    double lastFpsTime = 0.0;
    std::int32_t frameCount = 0;
    std::int32_t fps = 0;
    double lastTickTime = 0.0;
    bool gameOver = false;
    bool won = false;
    bool signalLost = false;
    // Time source reading when the ship was first seen off screen; 0 while on screen.
    double offScreenSince = 0.0;
    std::int32_t countdownDigit = 0;
    std::int32_t countdownOffset = 0;
    Selection selection;
};

}  // namespace velmora
