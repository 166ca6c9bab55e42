// BodyTimeline: where every attracting body of a level is after each tick, recorded once
// and read by every attempt at the level.
//
// The bodies' motion never depends on the ship or its boxes: point masses and black holes
// stand, planets drift, moons feel only their parent, boxes pull nothing and a mark changes
// only colour and score. So tick k puts every body in the same place for every aim, and an
// attempt can read the places instead of moving the bodies itself.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "world/body_arrays.hpp"
#include "world/level.hpp"

namespace velmora {

// About 16 MB: 200 bodies for 10,240 ticks, 20 bodies for 102,400.
inline constexpr std::size_t defaultTimelineBytes = std::size_t{16} << 20;

// Gives a timeline's block of `bytes` back to the system.
struct TimelineUnmap {
    std::size_t bytes = 0;
    void operator()(float* p) const;
};

class BodyTimeline {
  public:
    // Ticks recorded at a time; a reader waits for at most one such run of steps.
    static constexpr std::uint32_t chunkTicks = 256;

    // The level must be playable and registered; the timeline steps its own copy of it,
    // with the game's own code, as far as attempts ask, but never past the ticks that fit
    // in maxBytes (at least one chunk).
    explicit BodyTimeline(const Level& level, std::size_t maxBytes = defaultTimelineBytes);
    BodyTimeline(const BodyTimeline&) = delete;
    BodyTimeline& operator=(const BodyTimeline&) = delete;

    // The last tick the timeline can hold.
    std::uint32_t tickLimit() const { return limit; }
    std::size_t bodyCount() const { return count; }
    // Bytes held by the positions recorded so far.
    std::size_t bytesRecorded() const;

    // The registry's bodies as they are after tick `tick` (1 to tickLimit()) has stepped
    // them. Records up to that tick first when no attempt has needed it yet. Safe to call
    // from many threads at once; the columns stay valid as long as the timeline.
    BodyColumns at(std::uint32_t tick) const;

    // The same, for a reader that already knows the tick was recorded.
    BodyColumns recordedAt(std::uint32_t tick) const {
        const float* base = storage.get() + std::size_t{tick - 1} * tickStride();
        return {base, base + padded, masses.data(), radii.data(), count};
    }
    // Every tick's positions in one block: tick k's x values start at
    // tickData() + (k - 1) * tickStride(), its y values paddedCount() floats later, so lanes at
    // different ticks read them by offset.
    const float* tickData() const { return storage.get(); }
    std::size_t tickStride() const { return 2 * padded; }
    std::size_t paddedCount() const { return padded; }
    // How body i moves. A planet or point mass moves only by its velocity, which its first
    // step settles for good (its acceleration stays 0), and a black hole is never stepped:
    // standing still, every tick holds it where tick 1 does; drifting, tick k's place is tick
    // k - 1's plus drift(i) (tick 0's being the level's). Moons orbit by the game's own code.
    enum class Motion : std::uint8_t { Still, Drifts, Orbits };
    Motion motion(std::size_t i) const { return motions[i]; }
    bool standsStill(std::size_t i) const { return motions[i] == Motion::Still; }
    Vec2 drift(std::size_t i) const { return drifts[i]; }
    // Ticks recorded so far: at(k) for k up to this returns without waiting.
    std::uint32_t recordedTicks() const { return recorded.load(std::memory_order_acquire); }

    // No body reaches farther from the screen's centre than this in ticks first to last
    // (1 <= first <= last <= tickLimit()): the largest distance from the centre to a body's
    // centre plus its radius, rounded up. Records up to last first when needed.
    float reachBetween(std::uint32_t first, std::uint32_t last) const;
    // Where a body's centre stays in ticks first to last: the least and largest x and y.
    struct Box {
        float minX = 0.0f;
        float maxX = 0.0f;
        float minY = 0.0f;
        float maxY = 0.0f;
    };
    // For body i (one that moves: standsStill(i) is false). Records up to last first when
    // needed.
    Box boxBetween(std::size_t i, std::uint32_t first, std::uint32_t last) const;
    static constexpr std::uint32_t reachBlockTicks = 32;

  private:
    void recordThrough(std::uint32_t tick) const;

    std::size_t count = 0;
    std::size_t padded = 0;
    std::uint32_t limit = 0;
    std::vector<float> masses;
    std::vector<float> radii;
    std::vector<Motion> motions;
    std::vector<Vec2> drifts;
    // Every tick the timeline can hold: padded x values then padded y values a tick. Made
    // up front and left unwritten (the system maps its pages as ticks are recorded), so
    // readers index it while a writer adds more.
    // Mapped from the system for this timeline alone and given back whole when it goes:
    // the heap keeps what is freed (the game keeps it mapped), and a timeline's block
    // landing elsewhere each time would leave ever more of the heap's pages touched.
    std::unique_ptr<float[], TimelineUnmap> storage;
    // Per block of reachBlockTicks ticks: the reach as reachBetween reports it, and then the
    // box of every body that moves (in registry order); filled as ticks are recorded.
    std::vector<std::size_t> movers;
    mutable std::vector<float> reaches;
    mutable std::vector<Box> boxes;
    mutable std::atomic<std::uint32_t> recorded{0};
    mutable std::mutex recording;
    // The copy that is stepped; only touched under `recording`.
    mutable Level world;
};

}  // namespace velmora
