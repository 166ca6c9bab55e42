// FlightEndWatch: proves, for a ship off screen, that it stays off screen and touches no
// body until its signal is lost, so an attempt can end then without playing the ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/body_timeline.hpp"
#include "rules/game_session.hpp"
#include "world/level.hpp"

namespace velmora {

// The tick after `after` in which a ship off screen since session.offScreenSinceTick loses
// its signal if it stays off screen, by the session's own arithmetic.
std::uint64_t signalLostTickAfter(const GameSession& session, std::uint64_t after);

class FlightEndWatch {
  public:
    FlightEndWatch(const Level& level, const BodyTimeline& bodies);

    // For a ship off screen since session.offScreenSinceTick, as tick `tick` left it: the
    // tick in which its signal will be lost, when nothing can stop that any more (no box
    // flying, no boost or box to come: the caller's part). Empty when that cannot be shown,
    // also whenever the timeline cannot hold the ticks to that one. Worth trying in the
    // first tick off screen, and after a failed try again in nextTry(tick, that one).
    std::optional<std::uint64_t> signalLostTick(const GameSession& session, std::uint64_t tick,
                                                Vec2 position, Vec2 velocity) const;
    // The same for a ship whose signal is lost in tick `lost` (signalLostTickAfter) if it
    // stays off screen.
    std::optional<std::uint64_t> signalLostTick(std::uint64_t tick, std::uint64_t lost,
                                                Vec2 position, Vec2 velocity) const;
    static std::uint64_t nextTry(std::uint64_t tick, std::uint64_t offScreenSince);

  private:
    // A body as a proof weighs it: G times its mass, as an upper bound; its radius; where it
    // stands when it never moves.
    struct Weight {
        double pull = 0.0;
        double radius = 0.0;
        bool still = false;
        double x = 0.0;
        double y = 0.0;
    };
    const BodyTimeline& bodies;
    std::vector<Weight> weights;
};

}  // namespace velmora
