// AttemptRunner: a level made ready for many attempts. Its bodies are recorded once on a
// timeline that every attempt (on any thread) reads, and an attempt then moves only the
// ship and its boxes, with the game's own arithmetic in the game's own order, so every
// result is the one playAttempt gives, to the bit.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/aim_lanes.hpp"
#include "analysis/attempt.hpp"
#include "analysis/body_timeline.hpp"
#include "analysis/flight_end.hpp"
#include "world/level.hpp"

namespace velmora {

// The ship and its boxes as a tick left them, for checks that follow both ways of playing
// an attempt tick by tick.
struct FlightSample {
    std::uint32_t frame = 0;
    Vec2 shipPosition{0.0f, 0.0f};
    Vec2 shipVelocity{0.0f, 0.0f};
    std::vector<Vec2> boxPositions;
    std::vector<Vec2> boxVelocities;
};

// The body a ship at position touches among the bodies as they are (the level's registry,
// laid out in columns): the first in registry order, as a lost attempt reports it.
std::optional<BodyRef> touchedBodyAt(const Level& level, const BodyColumns& bodies, Vec2 position);

class AttemptRunner {
  public:
    // The level must be playable and registered; the runner keeps its own copy.
    explicit AttemptRunner(const Level& level, std::size_t timelineBytes = defaultTimelineBytes);
    AttemptRunner(const AttemptRunner&) = delete;
    AttemptRunner& operator=(const AttemptRunner&) = delete;

    // playAttempt(level, shot, watch), from many threads at once. A shot longer than the
    // timeline holds, or a watch that looks at every tick, is played the plain way.
    AttemptResult play(const Shot& shot, const AttemptWatch& watch = {}) const;

    // play(plainShot(aim, maxTicks), {.stop = stop}) for each of the aims, into results (as
    // many as aims), played side by side in the lanes of the path (by default the widest the
    // machine has), each lane doing the one-aim arithmetic in its order. An aim the stop
    // request kept from starting reads as stopped after 0 ticks.
    void playPlain(std::span<const PlainAim> aims, std::uint32_t maxTicks, const StopRequest* stop,
                   std::span<AttemptResult> results, Strays strays = Strays::PlayOn,
                   LanePath path = fastestLanePath()) const;
    // The same for the aims of a feed, which several threads can play from at once.
    void playPlain(AimFeed& feed, std::uint32_t maxTicks, const StopRequest* stop,
                   Strays strays = Strays::PlayOn, LanePath path = fastestLanePath()) const;
    // Lane-ticks of every playPlain so far, on every thread.
    LaneUse laneUse() const;
    // A plain shot one at a time on the timeline (lastFrame within it), as the lanes' scalar
    // path plays it.
    AttemptResult playScalar(const Shot& shot, const StopRequest* stop, Strays strays) const;

    // The same on the timeline whatever the shot's length allows, with the flight after
    // every tick in samples, and without ending early an attempt whose end is already
    // certain. shot.maxTicks must not exceed timeline().tickLimit().
    AttemptResult playSampled(const Shot& shot, std::vector<FlightSample>& samples) const;

    const Level& level() const { return source; }
    const BodyTimeline& timeline() const { return bodies; }
    const FlightEndWatch& flightEnd() const { return endWatch; }

  private:
    template <bool Sampled>
    AttemptResult fly(const Shot& shot, const StopRequest* stop, std::vector<FlightSample>* samples,
                      Strays strays = Strays::PlayOn) const;

    Level source;
    BodyTimeline bodies;
    FlightEndWatch endWatch;
    mutable std::atomic<std::uint64_t> laneTicks{0};
    mutable std::atomic<std::uint64_t> usefulTicks{0};
};

}  // namespace velmora
