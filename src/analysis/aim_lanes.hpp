// Plain shots played side by side, one in each lane of the CPU's widest vector registers,
// every lane on its own aim and its own tick: a lane whose attempt ends takes the next aim
// at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "analysis/attempt.hpp"

namespace velmora {

class AttemptRunner;

// An aim of a plain shot: no boost, no boxes.
struct PlainAim {
    std::uint32_t angleTenths = 0;
    std::uint32_t speedTenths = 0;
};

// How a plain shot that leaves the screen goes on: by the game's rules (its signal lost after
// five seconds off screen), or ended in the tick it first leaves, as `Outcome::SignalLost`
// in that tick, for checks that count only the flights a player can watch whole.
enum class Strays { PlayOn, End };

// The ways of playing plain shots: one at a time, 8 lanes (AVX2) or 16 (AVX-512F). Each
// lane does the float operations of the one-aim flight in its order, so every path gives
// every result to the bit.
enum class LanePath : std::uint8_t { Scalar, Avx2, Avx512 };

// True when this CPU and operating system run the path (Scalar always).
bool lanePathSupported(LanePath path);
// The widest path this machine runs.
LanePath fastestLanePath();
std::size_t laneWidth(LanePath path);

// The aims of a batch, handed out one at a time to whichever lane is free on whichever
// thread, and their results handed back.
class AimFeed {
  public:
    // record(i, result) is called once for every aim taken, from the thread that played it,
    // also for one cut short by a stop request (result.stopped).
    AimFeed(std::size_t count, std::function<PlainAim(std::size_t)> aimOf,
            std::function<void(std::size_t, const AttemptResult&)> record);

    // The index of the next aim to play, or empty when every one has been taken.
    std::optional<std::size_t> take();
    PlainAim aimAt(std::size_t index) const;
    void record(std::size_t index, const AttemptResult& result) const;

  private:
    std::size_t count;
    std::function<PlainAim(std::size_t)> aimOf;
    std::function<void(std::size_t, const AttemptResult&)> recordOf;
    std::atomic<std::size_t> next{0};
};

// Lane-ticks run and the ones of them in which the lane had an attempt to play.
struct LaneUse {
    std::uint64_t laneTicks = 0;
    std::uint64_t usefulTicks = 0;
    double share() const {
        return laneTicks == 0 ? 0.0 : static_cast<double>(usefulTicks) / laneTicks;
    }
};

// Plays aims from the feed with no boost and no boxes, as runner.play(plainShot(aim,
// lastFrame), {.stop = stop}) would (a ship that leaves the screen ended there with
// Strays::End), until the feed is empty or the stop request is raised; adds the lanes'
// ticks to use. lastFrame must lie within the runner's timeline; a path the machine cannot
// run is played as the scalar one.
void playPlainLanes(const AttemptRunner& runner, LanePath path, std::uint32_t lastFrame,
                    const StopRequest* stop, Strays strays, AimFeed& feed, LaneUse& use);

}  // namespace velmora
