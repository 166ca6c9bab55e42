// The rules that end and score an attempt: when the ship is on screen, when a landing wins
// and what it earns, when a stuck box scores, and the off-screen count. The game plays them
// and the analysis plays them faster, on the same values in the same order: both read them
// here, so that an attempt comes out alike to the bit whichever plays it.
#pragma once

#include <cstdint>

#include "rules/game_session.hpp"
#include "world/constants.hpp"
#include "world/math.hpp"
#include "world/units.hpp"

namespace velmora {

inline constexpr std::uint32_t landingBonus = 200;
inline constexpr std::uint32_t boostPenalty = 100;
inline constexpr std::uint32_t planetMarkPoints = 100;
inline constexpr std::uint32_t moonMarkPoints = 200;

inline constexpr float offScreenMargin = 20.0f;
// Five seconds of the attempt's own clock, which runs 120 ticks a second whatever the
// time scale and the frame rate.
inline constexpr double signalLostSeconds = 5.0;

// The screen and its margin, every edge included: -20 to 1300 across, -20 to 740 up. The
// lanes of the analysis test the same edges, several positions at once.
inline constexpr float onScreenLow = -offScreenMargin;
inline constexpr float onScreenRight = screenWidth + offScreenMargin;
inline constexpr float onScreenTop = screenHeight + offScreenMargin;

// Within the screen and its margin. Written so that a position that overflowed to NaN is
// off screen, and such an attempt ends by losing the signal.
inline bool onScreen(Vec2 p) {
    return p.x >= onScreenLow && p.x <= onScreenRight && p.y >= onScreenLow && p.y <= onScreenTop;
}

// A ship that touched a body has landed on the target when it is that close to it.
inline bool landedOnTarget(Vec2 ship, Vec2 target, float targetRadius) {
    return length(ship - target) <= shipContactDistance + targetRadius;
}

inline std::uint32_t landingPoints(bool boostUsed) {
    return landingBonus - (boostUsed ? boostPenalty : 0);
}

// A stuck box scores on a planet or moon whose mark started in this very tick and whose
// surface is within a box's contact distance of it.
inline bool boxScoresOn(std::uint32_t mark, Vec2 box, Vec2 body, float radius) {
    return mark == 1 && length(box - body) <= boxContactDistance + radius;
}

// A flight tick's time on the attempt's clock.
inline double flightSeconds(std::uint64_t flightTick) {
    return static_cast<double>(flightTick) / ticksPerSecond;
}

// Seconds of the attempt's clock the ship has been off screen; 0 while it is on screen.
inline double offScreenSeconds(const GameSession& session) {
    if (session.offScreenSinceTick == 0) {
        return 0.0;
    }
    return flightSeconds(session.flightTicks) - flightSeconds(session.offScreenSinceTick);
}

// One tick's off-screen count of a flying ship that has not landed, after its flight tick
// was counted: true when the signal is lost in this tick.
inline bool countOffScreen(GameSession& session, bool shipOnScreen) {
    if (shipOnScreen) {
        session.offScreenSinceTick = 0;
        return false;
    }
    if (session.offScreenSinceTick == 0) {
        session.offScreenSinceTick = session.flightTicks;
        return false;
    }
    return offScreenSeconds(session) >= signalLostSeconds;
}

// The whole seconds left before the signal is lost, as the countdown shows them: 5 down
// to 1, and 5 outside that range (the first tick off screen). Tested before the cast, so
// a wild value never reaches the integer conversion.
inline std::int32_t countdownDigitAfter(double offScreenSeconds) {
    constexpr double from = signalLostSeconds + 1.0;
    const double left = from - offScreenSeconds;
    return (left >= 1.0 && left < from) ? static_cast<std::int32_t>(left)
                                        : static_cast<std::int32_t>(signalLostSeconds);
}

// The digit the countdown shows now; 0 while it does not run.
inline std::int32_t shownCountdownDigit(const GameSession& session) {
    if (session.gameOver || session.offScreenSinceTick == 0) {
        return 0;
    }
    return countdownDigitAfter(offScreenSeconds(session));
}

}  // namespace velmora
