// The frame of a long command: its time limit and its progress bar around one search.
#pragma once

#include <optional>

#include "analysis/aim_search.hpp"
#include "analysis/stop_request.hpp"
#include "commands.hpp"
#include "progress_bar.hpp"

namespace velmora {

// Runs search(options) under the run's time limit, with its progress on the run's
// terminal. The bar is erased before this returns, so the result line stands alone.
template <class Search>
auto searchWithin(const LongRun& run, Search search) {
    std::optional<StopRequest> deadline;
    if (run.timeLimitSeconds)
        deadline.emplace(deadlineAfter(*run.timeLimitSeconds));
    WorkProgress work;
    const ProgressBar bar(work, run.progressTerminal);
    SolveOptions options;
    options.search.stop = deadline ? &*deadline : nullptr;
    options.search.work = &work;
    return search(options);
}

}  // namespace velmora
