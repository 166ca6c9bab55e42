// The page's stop requests: as the desktop's (src/analysis/stop_request.cpp), and a look at
// one is where a worker running as a fiber gives way after its slice (web/core/page_threads).
#include "analysis/stop_request.hpp"

#include "page_threads.hpp"

namespace velmora {

StopRequest::Clock::time_point deadlineAfter(double seconds) {
    return StopRequest::Clock::now() + std::chrono::duration_cast<StopRequest::Clock::duration>(
                                           std::chrono::duration<double>(seconds));
}

bool StopRequest::requested() const {
    page::maybeGiveWay();
    if (raised.load(std::memory_order_relaxed))
        return true;
    if (deadline && Clock::now() >= *deadline) {
        raised.store(true, std::memory_order_relaxed);
        return true;
    }
    return false;
}

}  // namespace velmora
