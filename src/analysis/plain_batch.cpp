/*
 * Cuts a run of plain aims into groups of aimLanes and gives each group to the pool as one item,
 * so that neighbouring aims share a playPlain() call. Each group keeps its aims and results in
 * local arrays and reports under the aims' overall indexes.
 */
#include "analysis/plain_batch.hpp"

#include <algorithm>
#include <array>

#include "analysis/aim_lanes.hpp"

namespace velmora {

bool playPlainBatch(const AttemptRunner& runner, std::size_t count,
                    const std::function<PlainAim(std::size_t)>& aimOf, std::uint32_t maxTicks,
                    const std::function<void(std::size_t, const AttemptResult&)>& record,
                    const AimPoolOptions& options) {
    // Progress is counted here in aims; the pool, which sees groups, gets no work counter.
    if (options.work != nullptr)
        options.work->plan(count);
    // Rounded up: with 8 lanes, 20 aims would make 3 groups, the last of 4.
    const std::size_t groups = (count + aimLanes - 1) / aimLanes;
    return playBatch(groups,
                     [&](std::size_t g) {
                         const std::size_t first = g * aimLanes;
                         const std::size_t n = std::min(aimLanes, count - first);
                         std::array<PlainAim, aimLanes> aims;
                         std::array<AttemptResult, aimLanes> results;
                         for (std::size_t i = 0; i < n; ++i) aims[i] = aimOf(first + i);
                         runner.playPlain(std::span(aims).first(n), maxTicks, options.stop,
                                          std::span(results).first(n));
                         for (std::size_t i = 0; i < n; ++i) {
                             // A stopped attempt has no answer to record.
                             if (!results[i].stopped)
                                 record(first + i, results[i]);
                         }
                         if (options.work != nullptr)
                             options.work->done(n);
                     },
                     {options.threads, options.stop, nullptr});
}

}  // namespace velmora
