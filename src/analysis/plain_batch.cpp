/*
 * Spreads a batch of plain shots over threads that all draw from one feed. The calling thread
 * plays as well, and its helpers are joined before the function returns, so the callbacks need to
 * live no longer than the call.
 */
#include "analysis/plain_batch.hpp"

#include <algorithm>
#include <thread>
#include <vector>

#include "analysis/aim_lanes.hpp"

namespace velmora {

bool playPlainBatch(const AttemptRunner& runner, std::size_t count,
                    const std::function<PlainAim(std::size_t)>& aimOf, std::uint32_t maxTicks,
                    const std::function<void(std::size_t, const AttemptResult&)>& record,
                    const AimPoolOptions& options, Strays strays) {
    if (options.work != nullptr)
        options.work->plan(count);
    AimFeed feed(count, aimOf, [&](std::size_t i, const AttemptResult& result) {
        if (result.stopped)
            return;
        record(i, result);
        if (options.work != nullptr)
            options.work->done();
    });
    unsigned threads = options.threads != 0 ? options.threads : std::thread::hardware_concurrency();
    // Every thread keeps a full set of lanes busy until the batch runs dry.
    const std::size_t perThread = std::max<std::size_t>(laneWidth(fastestLanePath()) * 2, 1);
    // Rounds up to one thread per two sets of lanes: at a width of 8, 100 aims get at most (100 +
    // 15) / 16 = 7 threads. An empty batch still gets 1, and the inner max keeps clamp's bounds in
    // order when hardware_concurrency() gives 0.
    threads = static_cast<unsigned>(
        std::clamp<std::size_t>((count + perThread - 1) / perThread, 1, std::max(threads, 1u)));
    {
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back([&] { runner.playPlain(feed, maxTicks, options.stop, strays); });
        runner.playPlain(feed, maxTicks, options.stop, strays);
    }
    return options.stop == nullptr || !options.stop->requested();
}

}  // namespace velmora
