// ReplayDriver: plays a replay's inputs into a game, one tick at a time, through the same
// requests the keys make, so the game's own rules give the attempt back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "replay/replay.hpp"
#include "rules/game.hpp"

namespace velmora {

class ReplayDriver {
  public:
    explicit ReplayDriver(Replay replay);

    // Before every tick of a game that was just loaded with the replay's level: the first
    // call sets the aim and speed; the world runs for the waited ticks, then the launch,
    // then each input before the tick it took effect in. The observer sees each of those
    // requests as the game acted on it.
    void beforeTick(Game& game, const StepObserver& afterEachRequest = {});

    const Replay& replay() const { return recorded; }
    // The flight tick the last driven tick was (0 before the launch).
    std::uint64_t flightTick() const;

  private:
    Replay recorded;
    std::uint64_t driven = 0;
    std::size_t nextEvent = 0;
};

}  // namespace velmora
