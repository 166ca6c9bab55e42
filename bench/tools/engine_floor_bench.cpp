// The analysis engine against its floor, level by level: solve and map of every shipped
// level on one thread, beside the same number of lane-ticks of the bare per-body arithmetic
// of a tick (ordered float32 pulls, the position step and the contact test, bodies held in
// registers, nothing else) at the engine's full width. The ratio engine / floor is what the
// engine spends beyond its own arithmetic: idle lanes, reading the bodies' places, the
// one-by-one work of lanes with news, the proofs of loss.
//
// engine_floor_bench [--path scalar|avx2|avx512] [LEVEL...]: by default the widest path the
// machine runs and every shipped level. CPU time of the calling thread throughout.
#include <immintrin.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/win_map.hpp"
#include "level_inspection.hpp"
#include "rules/game.hpp"

namespace velmora {
namespace {

// This clock counts only the CPU time used by the calling thread, so waiting for a core adds
// nothing, and neither would work done on other threads. Only the difference between two readings
// on the same thread has a meaning.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One entry per body in each array, all in the same order. The floor loops bound every index by
// the size of x, so the four arrays must stay equally long.
struct FloorBodies {
    std::vector<float> x, y, pull, radius;
};

FloorBodies floorBodiesOf(const Level& level) {
    FloorBodies bodies;
    // Registry order is kept because float sums depend on the order of their terms. The product of
    // mass and constant is taken once here, so the timed loops only load it.
    for (const PointMass* body : level.registry) {
        bodies.x.push_back(body->position.x);
        bodies.y.push_back(body->position.y);
        bodies.pull.push_back(body->mass * gravitationalConstant);
        bodies.radius.push_back(body->radius);
    }
    return bodies;
}

// Lanes restart from spread places every so often, so no lane lingers where the
// arithmetic turns degenerate; the restart costs nothing beside the bodies.
constexpr std::uint64_t restartTicks = 256;

// The vectors come in by reference and are filled with memcpy and memset, so one template serves
// both widths without needing wide instructions of its own. The width must equal the number of
// floats in F. Lane l starts at rest at (100 + 70l, 80 + 35l): lane 0 at (100, 80), lane 7 at
// (590, 325), lane 15 at (1150, 605).
template <class F>
void spread(F& x, F& y, F& vx, F& vy, float* scratch, std::size_t width) {
    for (std::size_t l = 0; l < width; ++l) scratch[l] = 100.0f + 70.0f * static_cast<float>(l);
    std::memcpy(&x, scratch, sizeof(F));
    for (std::size_t l = 0; l < width; ++l) scratch[l] = 80.0f + 35.0f * static_cast<float>(l);
    std::memcpy(&y, scratch, sizeof(F));
    std::memset(&vx, 0, sizeof(F));
    std::memset(&vy, 0, sizeof(F));
}

// The target attribute lets this one function use AVX-512 whatever the rest of the file is built
// for, so it may be called only once the machine is known to support it; main checks that first.
// Touching a body does not stop a lane, so the work depends only on the tick count and the number
// of bodies.
__attribute__((target("avx512f"))) float floorAvx512(const FloorBodies& b, std::uint64_t ticks) {
    __m512 x = _mm512_setzero_ps(), y = x, vx = x, vy = x;
    // The aligned store at the end requires this 64-byte alignment.
    alignas(64) float scratch[16];
    const __m512 largest = _mm512_set1_ps(std::numeric_limits<float>::max());
    const __m512 reach = _mm512_set1_ps(shipContactDistance);
    __mmask16 anyTouch = 0;
    for (std::uint64_t t = 0; t < ticks; ++t) {
        // This also holds at tick 0, so the zeros set above are never flown from.
        if (t % restartTicks == 0)
            spread(x, y, vx, vy, scratch, 16);
        __m512 sumX = _mm512_setzero_ps();
        __m512 sumY = _mm512_setzero_ps();
        for (std::size_t i = 0; i < b.x.size(); ++i) {
            const __m512 ox = _mm512_sub_ps(_mm512_set1_ps(b.x[i]), x);
            const __m512 oy = _mm512_sub_ps(_mm512_set1_ps(b.y[i]), y);
            const __m512 r = _mm512_maskz_sqrt_ps(
                0xffff, _mm512_add_ps(_mm512_mul_ps(ox, ox), _mm512_mul_ps(oy, oy)));
            // Dividing by the cube of r lets the unnormalised offset supply the direction. With
            // pull 8, r 2 and ox 2, k is 8 / 8 = 1 and the term is 2, which is the pull over r
            // squared.
            const __m512 k =
                _mm512_div_ps(_mm512_set1_ps(b.pull[i]), _mm512_mul_ps(_mm512_mul_ps(r, r), r));
            // A lane exactly on a body's centre has r = 0, and k becomes infinite or NaN. The
            // ordered comparison is false for both, so the zeroing mask drops that term instead of
            // letting it poison the lane's sums.
            const __m512 kept =
                _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(_mm512_abs_ps(k), largest, _CMP_LE_OQ), k);
            sumX = _mm512_add_ps(sumX, _mm512_mul_ps(ox, kept));
            sumY = _mm512_add_ps(sumY, _mm512_mul_ps(oy, kept));
        }
        // Velocity changes before position, so the step already uses this tick's pull. The contact
        // loop below then tests the new position, which is why it has to compute its distances
        // afresh.
        vx = _mm512_add_ps(vx, sumX);
        vy = _mm512_add_ps(vy, sumY);
        x = _mm512_add_ps(x, vx);
        y = _mm512_add_ps(y, vy);
        __mmask16 touched = 0;
        for (std::size_t i = 0; i < b.x.size(); ++i) {
            const __m512 dx = _mm512_sub_ps(x, _mm512_set1_ps(b.x[i]));
            const __m512 dy = _mm512_sub_ps(y, _mm512_set1_ps(b.y[i]));
            const __m512 r = _mm512_maskz_sqrt_ps(
                0xffff, _mm512_add_ps(_mm512_mul_ps(dx, dx), _mm512_mul_ps(dy, dy)));
            touched |= _mm512_cmp_ps_mask(_mm512_sub_ps(r, _mm512_set1_ps(b.radius[i])), reach,
                                          _CMP_LE_OQ);
        }
        anyTouch |= touched;
    }
    _mm512_store_ps(scratch, x);
    // The result depends on both the flight and the contact tests, so the compiler cannot discard
    // either loop as unused.
    return scratch[0] + static_cast<float>(anyTouch);
}

// The same tick as the AVX-512 version on eight lanes; a change to the arithmetic of one belongs
// in the other too, or their floors stop being comparable.
__attribute__((target("avx2"))) float floorAvx2(const FloorBodies& b, std::uint64_t ticks) {
    __m256 x = _mm256_setzero_ps(), y = x, vx = x, vy = x;
    alignas(32) float scratch[8];
    const __m256 largest = _mm256_set1_ps(std::numeric_limits<float>::max());
    const __m256 magnitudeBits = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 reach = _mm256_set1_ps(shipContactDistance);
    int anyTouch = 0;
    for (std::uint64_t t = 0; t < ticks; ++t) {
        if (t % restartTicks == 0)
            spread(x, y, vx, vy, scratch, 8);
        __m256 sumX = _mm256_setzero_ps();
        __m256 sumY = _mm256_setzero_ps();
        for (std::size_t i = 0; i < b.x.size(); ++i) {
            const __m256 ox = _mm256_sub_ps(_mm256_set1_ps(b.x[i]), x);
            const __m256 oy = _mm256_sub_ps(_mm256_set1_ps(b.y[i]), y);
            const __m256 r =
                _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ox, ox), _mm256_mul_ps(oy, oy)));
            const __m256 k =
                _mm256_div_ps(_mm256_set1_ps(b.pull[i]), _mm256_mul_ps(_mm256_mul_ps(r, r), r));
            // AVX2 comparisons give a vector of all-one or all-zero lanes rather than a mask
            // register. Clearing the sign bit gives the magnitude, and the AND below turns
            // infinite or NaN lanes into zero.
            const __m256 finite =
                _mm256_cmp_ps(_mm256_and_ps(k, magnitudeBits), largest, _CMP_LE_OQ);
            const __m256 kept = _mm256_and_ps(k, finite);
            sumX = _mm256_add_ps(sumX, _mm256_mul_ps(ox, kept));
            sumY = _mm256_add_ps(sumY, _mm256_mul_ps(oy, kept));
        }
        vx = _mm256_add_ps(vx, sumX);
        vy = _mm256_add_ps(vy, sumY);
        x = _mm256_add_ps(x, vx);
        y = _mm256_add_ps(y, vy);
        __m256 touched = _mm256_setzero_ps();
        for (std::size_t i = 0; i < b.x.size(); ++i) {
            const __m256 dx = _mm256_sub_ps(x, _mm256_set1_ps(b.x[i]));
            const __m256 dy = _mm256_sub_ps(y, _mm256_set1_ps(b.y[i]));
            const __m256 r =
                _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
            touched = _mm256_or_ps(
                touched,
                _mm256_cmp_ps(_mm256_sub_ps(r, _mm256_set1_ps(b.radius[i])), reach, _CMP_LE_OQ));
        }
        // Packs the top bit of each lane into the low eight bits of an int, one bit per lane.
        anyTouch |= _mm256_movemask_ps(touched);
    }
    _mm256_store_ps(scratch, x);
    return scratch[0] + static_cast<float>(anyTouch);
}

// The floor of that many lane-ticks on the path, in seconds.
double floorSeconds(LanePath path, const FloorBodies& bodies, std::uint64_t laneTicks) {
    const std::size_t width = laneWidth(path);
    // Rounds up to whole vector ticks: 1000 lane-ticks on 16 lanes give 1015 / 16 = 63 ticks, or
    // 1008 lane-ticks.
    const std::uint64_t ticks = (laneTicks + width - 1) / width;
    // Writing to a volatile keeps the call and its result alive under optimisation.
    volatile float sink = 0.0f;
    const double start = threadSeconds();
    if (path == LanePath::Avx512)
        sink = floorAvx512(bodies, ticks);
    else if (path == LanePath::Avx2)
        sink = floorAvx2(bodies, ticks);
    const double took = threadSeconds() - start;
    (void)sink;
    return took;
}

// One printed line, with times in CPU seconds. The same type holds the running total over the
// levels.
struct Row {
    std::string name;
    std::size_t bodies = 0;
    double solve = 0.0, solveFloor = 0.0, map = 0.0, mapFloor = 0.0;
    LaneUse solveUse, mapUse;
};

LanePath pathNamed(const std::string& name) {
    if (name == "scalar")
        return LanePath::Scalar;
    if (name == "avx2")
        return LanePath::Avx2;
    // Every name other than the two above ends up here; main then checks that the machine supports
    // the path.
    return LanePath::Avx512;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    LanePath path = fastestLanePath();
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--path" && i + 1 < argc) {
            path = pathNamed(argv[++i]);
        } else if (arg.rfind("--", 0) == 0) {
            // Options of the other benchmarks (bench/run.sh hands them to every one).
        } else {
            files.push_back(arg);
        }
    }
    // The scalar path is refused because floorSeconds has no loop for it and would time nothing.
    if (!lanePathSupported(path) || path == LanePath::Scalar) {
        std::fprintf(stderr, "this machine cannot run the lanes asked for\n");
        return 2;
    }
    if (files.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(VELMORA_LEVELS_DIR)) {
            if (entry.path().extension() == ".lvl")
                files.push_back(entry.path().string());
        }
        // Directory iteration has no specified order, so sorting keeps the rows stable between
        // runs. Levels named on the command line keep the order given.
        std::sort(files.begin(), files.end());
    }
    const char* pathName = path == LanePath::Avx512 ? "AVX-512, 16 lanes" : "AVX2, 8 lanes";
    std::printf("engine and floor, %s, one thread, CPU seconds\n", pathName);
    std::printf("%-22s %6s | %8s %8s %6s %5s | %8s %8s %6s %5s | %7s %7s\n", "level", "bodies",
                "solve", "floor", "ratio", "lanes", "map", "floor", "ratio", "lanes", "us/aim",
                "floor");
    std::vector<Row> rows;
    Row total;
    total.name = "all";
    for (const std::string& file : files) {
        const LevelInspection read = inspectLevel(file);
        if (!read.playable())
            continue;
        Row row;
        row.name = std::filesystem::path(file).stem().string();
        row.bodies = read.level.registry.size();
        const FloorBodies bodies = floorBodiesOf(read.level);
        SolveOptions options;
        options.search.threads = 1;
        {
            // The clock starts before the runner is built, so its set-up counts towards the
            // engine's time.
            const double start = threadSeconds();
            const AttemptRunner runner(read.level);
            const SearchResult result = solveWithin(runner, options);
            row.solve = threadSeconds() - start;
            row.solveUse = runner.laneUse();
            if (!result.best)
                row.name += " (no win)";
        }
        {
            const double start = threadSeconds();
            // A second runner keeps the map's lane counts apart from the solve's and charges the
            // map for its own set-up.
            const AttemptRunner runner(read.level);
            const WinMap map = playWinMap(runner, options);
            row.map = threadSeconds() - start;
            row.mapUse = runner.laneUse();
            if (!map.complete)
                row.name += " (map cut)";
        }
        // The floor can only run after the engine, whose useful tick count sets its length. Idle
        // lanes are left out of that count, so their cost shows up in the ratio.
        row.solveFloor = floorSeconds(path, bodies, row.solveUse.usefulTicks);
        row.mapFloor = floorSeconds(path, bodies, row.mapUse.usefulTicks);
        total.solve += row.solve;
        total.solveFloor += row.solveFloor;
        total.map += row.map;
        total.mapFloor += row.mapFloor;
        // Counts are summed rather than shares, so the last row's share is worked out from the
        // totals, just as its ratios divide summed times.
        total.solveUse.laneTicks += row.solveUse.laneTicks;
        total.solveUse.usefulTicks += row.solveUse.usefulTicks;
        total.mapUse.laneTicks += row.mapUse.laneTicks;
        total.mapUse.usefulTicks += row.mapUse.usefulTicks;
        rows.push_back(row);
    }
    rows.push_back(total);
    for (const Row& row : rows) {
        // The temporary string behind the body count lives until the end of this full expression,
        // so its pointer stays valid throughout the call.
        std::printf(
            "%-22s %6s | %8.3f %8.3f %6.2f %4.0f%% | %8.3f %8.3f %6.2f %4.0f%% | %7.3f %7.3f\n",
            row.name.c_str(), row.name == "all" ? "" : std::to_string(row.bodies).c_str(),
            row.solve, row.solveFloor, row.solve / row.solveFloor, 100.0 * row.solveUse.share(),
            row.map, row.mapFloor, row.map / row.mapFloor, 100.0 * row.mapUse.share(),
            row.name == "all" ? 0.0 : row.map / aimCount * 1e6,
            row.name == "all" ? 0.0 : row.mapFloor / aimCount * 1e6);
    }
    return 0;
}
