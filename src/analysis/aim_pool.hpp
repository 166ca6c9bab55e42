// Plays a batch of aims over worker threads, the calling thread among them.
#pragma once

#include <cstddef>
#include <functional>

#include "analysis/stop_request.hpp"
#include "analysis/work_progress.hpp"

namespace velmora {

struct AimPoolOptions {
    // 0: as many as the machine has cores.
    unsigned threads = 0;
    // When raised, no further item is started.
    const StopRequest* stop = nullptr;
    // Counts the items finished, when given.
    WorkProgress* work = nullptr;
};

// Calls play(i) once for each i below count, from several threads at once, in no fixed
// order. Returns false when the stop request cut the batch short.
bool playBatch(std::size_t count, const std::function<void(std::size_t)>& play,
               const AimPoolOptions& options);

}  // namespace velmora
