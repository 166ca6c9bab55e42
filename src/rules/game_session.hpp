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
    // Ticks since the launch, the launch tick being 1, up to the tick in which the attempt
    // ended; 0 while the ship rests. Tick n of
    // an attempt lies n / 120 s after its start on the attempt's own clock: simulated
    // time, the same at every time scale and frame rate.
    std::uint64_t flightTicks = 0;
    // The flight tick in which the ship was first seen off screen; 0 while on screen.
    std::uint64_t offScreenSinceTick = 0;
    std::int32_t countdownDigit = 0;
    std::int32_t countdownOffset = 0;
    Selection selection;
};

}  // namespace velmora
