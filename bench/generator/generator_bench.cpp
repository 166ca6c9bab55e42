// Levels generated per difficulty: each one's time, and how many were kept on their first
// candidate. VELMORA_GENERATOR_LEVELS levels per difficulty (200 unless set), seeds from 0.
// Reported as counters: the first-candidate share, the median and 95th percentile seconds,
// the slowest, the processor time a level takes on all its threads together, and the levels
// whose band or proof failed (none expected).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "generator/difficulty_band.hpp"
#include "generator/generator.hpp"

namespace {

std::uint64_t levelsPerDifficulty() {
    const char* wanted = std::getenv("VELMORA_GENERATOR_LEVELS");
    return wanted != nullptr ? std::strtoull(wanted, nullptr, 10) : 200;
}

double percentile(std::vector<double> seconds, double share) {
    std::sort(seconds.begin(), seconds.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1) + 0.5);
    return seconds[at];
}

void BM_GenerateLevels(benchmark::State& state) {
    const auto difficulty = static_cast<std::uint32_t>(state.range(0));
    const std::uint64_t count = levelsPerDifficulty();
    for (auto _ : state) {
        std::vector<double> seconds;
        std::size_t firstCandidate = 0;
        std::size_t failed = 0;
        const std::clock_t processorAtStart = std::clock();
        for (std::uint64_t seed = 0; seed < count; ++seed) {
            const auto started = std::chrono::steady_clock::now();
            const auto level = velmora::generateLevel({seed, difficulty});
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            if (!level || !velmora::bandFor(difficulty).holds(level->rating)) {
                ++failed;
                continue;
            }
            firstCandidate += level->rejected == 0 ? 1 : 0;
        }
        state.counters["levels"] = static_cast<double>(count);
        state.counters["first_candidate_pct"] =
            100.0 * static_cast<double>(firstCandidate) / static_cast<double>(count);
        state.counters["median_s"] = percentile(seconds, 0.5);
        state.counters["p95_s"] = percentile(seconds, 0.95);
        state.counters["max_s"] = *std::max_element(seconds.begin(), seconds.end());
        state.counters["cpu_s_per_level"] = static_cast<double>(std::clock() - processorAtStart) /
                                            CLOCKS_PER_SEC / static_cast<double>(count);
        state.counters["failed"] = static_cast<double>(failed);
    }
}
BENCHMARK(BM_GenerateLevels)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
