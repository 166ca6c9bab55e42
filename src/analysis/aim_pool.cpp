/*
 * Shares out the items of a batch through one atomic counter, so a thread that finishes early
 * simply takes the next index.
 */
#include "analysis/aim_pool.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace velmora {

bool playBatch(std::size_t count, const std::function<void(std::size_t)>& play,
               const AimPoolOptions& options) {
    unsigned threads = options.threads != 0 ? options.threads : std::thread::hardware_concurrency();
    threads = std::max(threads, 1u);
    if (options.work != nullptr)
        options.work->plan(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cut{false};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            if (options.stop != nullptr && options.stop->requested()) {
                cut = true;
                return;
            }
            play(i);
            if (options.work != nullptr)
                options.work->done();
        }
    };
    // The caller works too, and small batches start fewer threads: 5 items on 8 threads get 2
    // helpers, 1 item none.
    const auto helpers = std::min<std::size_t>(threads - 1, count / 2);
    {
        // Leaving this block joins the helpers, so `cut` is final when it is read below.
        std::vector<std::jthread> pool;
        for (std::size_t t = 0; t < helpers; ++t) pool.emplace_back(work);
        work();
    }
    // A request raised during the last items also gives false.
    return !cut && (options.stop == nullptr || !options.stop->requested());
}

}  // namespace velmora
