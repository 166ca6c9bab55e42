/*
 * Keeps the stop flag as a one-way latch: a call to raise sets it, or the first look past the
 * deadline does, after which no look reads the clock.
 */
#include "analysis/stop_request.hpp"

namespace velmora {

StopRequest::Clock::time_point deadlineAfter(double seconds) {
    return StopRequest::Clock::now() + std::chrono::duration_cast<StopRequest::Clock::duration>(
                                           std::chrono::duration<double>(seconds));
}

bool StopRequest::requested() const {
    if (raised.load(std::memory_order_relaxed))
        return true;
    if (deadline && Clock::now() >= *deadline) {
        raised.store(true, std::memory_order_relaxed);
        return true;
    }
    return false;
}

}  // namespace velmora
