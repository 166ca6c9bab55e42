// Many plain shots of one level over worker threads, neighbouring aims side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "analysis/aim_pool.hpp"
#include "analysis/attempt_runner.hpp"

namespace velmora {

// Plays aimOf(i) for each i below count with no boost and no boxes, and calls record(i,
// result) for every one played to its end (not cut short by options.stop), from several
// threads at once; aims i to i + 7 are played together, so neighbours there are best.
// options.work counts aims; `strays` as for AttemptRunner::playPlain. Returns false when the stop
// request cut the batch short.
bool playPlainBatch(const AttemptRunner& runner, std::size_t count,
                    const std::function<PlainAim(std::size_t)>& aimOf, std::uint32_t maxTicks,
                    const std::function<void(std::size_t, const AttemptResult&)>& record,
                    const AimPoolOptions& options, Strays strays = Strays::PlayOn);

}  // namespace velmora
