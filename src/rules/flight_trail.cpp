/*
 * Records a flight at a spacing that doubles whenever the list is full, and keeps the last
 * non-empty path when a flight ends.
 */
#include "rules/flight_trail.hpp"

namespace velmora {

void FlightTrail::beginFlight() {
    currentPath.clear();
    stride = 1;
    skipped = 0;
}

void FlightTrail::record(Vec2 position) {
    if (++skipped < stride) {
        return;
    }
    skipped = 0;
    if (currentPath.size() == capacity) {
        // Keep every other point; from now on record at half the rate.
        std::size_t kept = 0;
        // The even places stay, so the first point survives: a full 8192 becomes 4096, and
        // `stride` goes from 1 to 2.
        for (std::size_t i = 0; i < currentPath.size(); i += 2) {
            currentPath[kept++] = currentPath[i];
        }
        currentPath.resize(kept);
        stride *= 2;
    }
    currentPath.push_back(position);
}

void FlightTrail::finishFlight() {
    if (!currentPath.empty()) {
        finishedPath = std::move(currentPath);
    }
    beginFlight();
}

void FlightTrail::clear() {
    beginFlight();
    finishedPath.clear();
}

}  // namespace velmora
