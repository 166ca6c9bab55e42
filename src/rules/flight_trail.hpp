// FlightTrail: where the ship went on its current flight, and the path of the last
// finished one, which the player sees while taking the next aim.
#pragma once

#include <cstddef>
#include <vector>

#include "world/math.hpp"

namespace velmora {

class FlightTrail {
  public:
    // The most points one path keeps; a longer flight keeps every other point, then
    // every fourth, and so on, so the whole path stays in a bounded list.
    static constexpr std::size_t capacity = 8192;

    // A new flight begins: its path starts empty; the last finished one stays.
    void beginFlight();
    // One tick of the current flight.
    void record(Vec2 position);
    // The current flight is over: its path becomes the finished one.
    void finishFlight();
    // Another level: nothing of the old one is kept.
    void clear();

    const std::vector<Vec2>& finished() const { return finishedPath; }
    const std::vector<Vec2>& current() const { return currentPath; }

  private:
    std::vector<Vec2> currentPath;
    std::vector<Vec2> finishedPath;
    std::size_t stride = 1;
    std::size_t skipped = 0;
};

}  // namespace velmora
