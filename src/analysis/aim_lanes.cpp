/*
 * Picks how plain shots are flown on this CPU and hands a batch's aims to whoever plays them. The
 * vector paths go to their own engines, while the scalar path is a loop here that takes an index,
 * looks up its aim, flies it and records the result. Callers on several threads share a batch
 * through one AimFeed, whose atomic counter is the only state that changes.
 */
#include "analysis/aim_lanes.hpp"

#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/lane_paths.hpp"
#include "analysis/stop_request.hpp"

namespace velmora {

bool lanePathSupported(LanePath path) {
    // Checked once; libgcc's test also asks the operating system whether it saves the
    // registers of each width.
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx2 = [] {
        // Needed before the query below if this runs during static initialisation, when libgcc may
        // not have filled in its CPU data yet.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    static const bool avx512 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") != 0;
    }();
#else
    // No x86 vectors (the browser build): the scalar lanes only.
    constexpr bool avx2 = false;
    constexpr bool avx512 = false;
#endif
    switch (path) {
        case LanePath::Scalar:
            return true;
        case LanePath::Avx2:
            return avx2;
        case LanePath::Avx512:
            return avx512;
    }
    return false;
}

LanePath fastestLanePath() {
    // Widest first: a CPU with AVX-512F normally has AVX2 too, so the other order would settle for
    // 8 lanes.
    if (lanePathSupported(LanePath::Avx512))
        return LanePath::Avx512;
    return lanePathSupported(LanePath::Avx2) ? LanePath::Avx2 : LanePath::Scalar;
}

std::size_t laneWidth(LanePath path) {
    switch (path) {
        case LanePath::Scalar:
            return 1;
        case LanePath::Avx2:
            return 8;
        case LanePath::Avx512:
            return 16;
    }
    return 1;
}

// No lock guards either function, so both must bear calls from several threads at once.
AimFeed::AimFeed(std::size_t count, std::function<PlainAim(std::size_t)> aimOf,
                 std::function<void(std::size_t, const AttemptResult&)> record)
    : count(count), aimOf(std::move(aimOf)), recordOf(std::move(record)) {}

std::optional<std::size_t> AimFeed::take() {
    // Relaxed: each index goes to one taker; what it reads of the batch was written before
    // the takers started.
    const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
    // The counter runs on past the end: with count 3, the takers get 0, 1 and 2, and each later
    // call gets nothing.
    if (index >= count)
        return std::nullopt;
    return index;
}

PlainAim AimFeed::aimAt(std::size_t index) const {
    return aimOf(index);
}

void AimFeed::record(std::size_t index, const AttemptResult& result) const {
    recordOf(index, result);
}

void playPlainLanes(const AttemptRunner& runner, LanePath path, std::uint32_t lastFrame,
                    const StopRequest* stop, Strays strays, AimFeed& feed, LaneUse& use) {
    // An unsupported Avx512 drops straight to the scalar loop, even where AVX2 would run.
    if (path == LanePath::Avx512 && lanePathSupported(path))
        return playLanesAvx512(runner, lastFrame, stop, strays, feed, use);
    if (path == LanePath::Avx2 && lanePathSupported(path))
        return playLanesAvx2(runner, lastFrame, stop, strays, feed, use);
    // The stop is tested before an index is taken, so no aim is taken and then left unrecorded.
    // The scalar loop adds nothing to use.
    while (stop == nullptr || !stop->requested()) {
        const std::optional<std::size_t> index = feed.take();
        if (!index)
            return;
        const PlainAim aim = feed.aimAt(*index);
        feed.record(*index,
                    runner.playScalar(plainShot(aim.angleTenths, aim.speedTenths, lastFrame), stop,
                                      strays));
    }
}

}  // namespace velmora
