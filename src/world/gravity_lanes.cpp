/*
 * Sums the pull of bodies at a point, tests or counts contacts, and samples the raw field at many
 * points, each either in plain scalar code or in AVX2 lanes of eight. The public functions at the
 * end take the requested path, and useAvx2 picks the version that runs. Gravity and contact calls
 * spread the bodies over the lanes for one point, while the field sampler spreads the points over
 * the lanes and takes one body at a time. The arithmetic exists once per path, so a change to an
 * operation or its order on one side has to be mirrored on the other to keep the results
 * bit-identical.
 */
#include "world/gravity_lanes.hpp"

// The AVX2 path exists only for x86; elsewhere (the browser build) every call takes the scalar
// path, which each vector lane reproduces to the bit.
#if defined(__x86_64__) || defined(__i386__)
#define VELMORA_X86_LANES 1
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "world/constants.hpp"

namespace velmora {
namespace {

// --- Scalar path: the reference every vector lane reproduces. ---

Vec2 gravityAtScalar(Vec2 point, const BodyColumns& b) {
    Vec2 sum{0.0f, 0.0f};
    for (std::size_t i = 0; i < b.size(); ++i) {
        // The offset runs from the point to the body, so a positive mass pulls the point towards
        // itself.
        const Vec2 pull = pullOf(Vec2{b.x[i], b.y[i]} - point, b.mass[i]);
        sum.x += pull.x;
        sum.y += pull.y;
    }
    return sum;
}

std::size_t countTouchingScalar(Vec2 point, const BodyColumns& b, float contact) {
    std::size_t touching = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // A point 10 from the centre of a body of radius 8.5 has a gap of 1.5, which counts as
        // touching for a contact of 1.7.
        if (length(point - Vec2{b.x[i], b.y[i]}) - b.radius[i] <= contact) {
            ++touching;
        }
    }
    return touching;
}

void rawFieldAtPoint(std::size_t n, std::span<const float> xs, std::span<const float> ys,
                     const BodyArrays& b, float insideDistance, RawFieldOut out) {
    const Vec2 p{xs[n], ys[n]};
    Vec2 field{0.0f, 0.0f};
    // Cleared for every point because the caller may pass a buffer that still holds flags from an
    // earlier sampling.
    out.inside[n] = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const Vec2 d = Vec2{b.x[i], b.y[i]} - p;
        const float r = length(d);
        if (r - b.radius[i] < insideDistance) {
            out.inside[n] = 1;
            // The sum stops part way and is still written out below, so a caller has to look at
            // the inside flag before using the field.
            break;
        }
        const float r3 = r * r * r;
        // With a radius of 0 or more, a point this close has normally been taken as inside
        // already; the test keeps a zero cube from being divided by in the remaining cases.
        if (r3 > 0.0f) {
            field += d * (gravitationalConstant * b.mass[i] / r3);
        }
    }
    out.x[n] = field.x;
    out.y[n] = field.y;
}

#if defined(VELMORA_X86_LANES)
// --- AVX2 path. No FMA is enabled here: a fused multiply-add rounds once where the
// scalar code rounds twice. ---

// The pulls of eight bodies on the point, as pullOf computes each.
__attribute__((target("avx2"))) inline void pullsOfEight(__m256 ox, __m256 oy, __m256 mass,
                                                         float* px, float* py) {
    const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ox, ox), _mm256_mul_ps(oy, oy)));
    // The cube is grouped as (r * r) * r, as in pullOf; another grouping could round differently.
    const __m256 k = _mm256_div_ps(_mm256_mul_ps(mass, _mm256_set1_ps(gravitationalConstant)),
                                   _mm256_mul_ps(_mm256_mul_ps(r, r), r));
    // Clearing the sign bit gives the absolute value, the lane form of fabs.
    const __m256 magnitude = _mm256_and_ps(k, _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff)));
    // Ordered compare: NaN fails it, as in pullOf.
    const __m256 finite =
        _mm256_cmp_ps(magnitude, _mm256_set1_ps(std::numeric_limits<float>::max()), _CMP_LE_OQ);
    // The compare yields all ones or all zeros per lane, so the AND keeps k or turns it into 0. A
    // body of mass 5 exactly at the point gives k = infinity, which becomes 0, and the pull is 0.
    const __m256 finiteK = _mm256_and_ps(k, finite);
    _mm256_storeu_ps(px, _mm256_mul_ps(ox, finiteK));
    _mm256_storeu_ps(py, _mm256_mul_ps(oy, finiteK));
}

__attribute__((target("avx2"))) Vec2 gravityAtAvx2(Vec2 point, const BodyColumns& b) {
    const __m256 px = _mm256_set1_ps(point.x);
    const __m256 py = _mm256_set1_ps(point.y);
    alignas(32) float pullX[8];
    alignas(32) float pullY[8];
    Vec2 sum{0.0f, 0.0f};
    for (std::size_t i = 0; i < b.size(); i += 8) {
        // Full blocks of eight are loaded even at the end, so the columns must really be padded:
        // with 11 bodies the second block reads elements 8 to 15.
        pullsOfEight(_mm256_sub_ps(_mm256_loadu_ps(&b.x[i]), px),
                     _mm256_sub_ps(_mm256_loadu_ps(&b.y[i]), py), _mm256_loadu_ps(&b.mass[i]),
                     pullX, pullY);
        const std::size_t lanes = std::min<std::size_t>(8, b.size() - i);
        // Adding the pulls one at a time in list order repeats the scalar roundings; adding lanes
        // pairwise would group them differently. Padding lanes are left out, so 11 bodies add 8
        // and then 3.
        for (std::size_t j = 0; j < lanes; ++j) {
            sum.x += pullX[j];
            sum.y += pullY[j];
        }
    }
    return sum;
}

// Eight bodies' fields straight into registers (storing them one by one and loading the
// eight at once would stall on store forwarding). Lanes past the end repeat the last body.
template <typename Field>
__attribute__((target("avx2"))) inline __m256 laneFields(BodyList bodies, std::size_t first,
                                                         Field field) {
    // For an empty list this would wrap round to a huge index; the callers' loops do not run then,
    // so at least one body is present here.
    const std::size_t last = bodies.size() - 1;
    // With 11 bodies and first = 8, the lanes hold bodies 8, 9 and 10, then 10 five more times.
    auto at = [&](std::size_t j) { return field(*bodies[std::min(first + j, last)]); };
    return _mm256_setr_ps(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
}

// Reads the bodies through their pointers on each call, so it sees their current positions without
// a BodyArrays copy having to be refreshed.
__attribute__((target("avx2"))) Vec2 gravityAtAvx2(Vec2 point, BodyList bodies) {
    const __m256 px = _mm256_set1_ps(point.x);
    const __m256 py = _mm256_set1_ps(point.y);
    alignas(32) float pullX[8];
    alignas(32) float pullY[8];
    Vec2 sum{0.0f, 0.0f};
    for (std::size_t i = 0; i < bodies.size(); i += 8) {
        const __m256 qx = laneFields(bodies, i, [](const PointMass& q) { return q.position.x; });
        const __m256 qy = laneFields(bodies, i, [](const PointMass& q) { return q.position.y; });
        const __m256 mass = laneFields(bodies, i, [](const PointMass& q) { return q.mass; });
        pullsOfEight(_mm256_sub_ps(qx, px), _mm256_sub_ps(qy, py), mass, pullX, pullY);
        // Limits the sum to real bodies: with 11 of them the second block adds 3 lanes, where all
        // eight would count the last body six times.
        const std::size_t lanes = std::min<std::size_t>(8, bodies.size() - i);
        for (std::size_t j = 0; j < lanes; ++j) {
            sum.x += pullX[j];
            sum.y += pullY[j];
        }
    }
    return sum;
}

__attribute__((target("avx2"))) bool touchesAnyAvx2(Vec2 point, BodyList bodies, float contact) {
    const __m256 px = _mm256_set1_ps(point.x);
    const __m256 py = _mm256_set1_ps(point.y);
    const __m256 reach = _mm256_set1_ps(contact);
    for (std::size_t i = 0; i < bodies.size(); i += 8) {
        const __m256 dx = _mm256_sub_ps(
            px, laneFields(bodies, i, [](const PointMass& q) { return q.position.x; }));
        const __m256 dy = _mm256_sub_ps(
            py, laneFields(bodies, i, [](const PointMass& q) { return q.position.y; }));
        const __m256 r =
            _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
        const __m256 gap =
            _mm256_sub_ps(r, laneFields(bodies, i, [](const PointMass& q) { return q.radius; }));
        // Repeated lanes past the end repeat a real body's answer, so they change nothing.
        if (_mm256_movemask_ps(_mm256_cmp_ps(gap, reach, _CMP_LE_OQ)) != 0) {
            // One hit settles the answer, so later blocks need no look; an empty list falls
            // through to false.
            return true;
        }
    }
    return false;
}

__attribute__((target("avx2"))) std::size_t countTouchingAvx2(Vec2 point, const BodyColumns& b,
                                                              float contact) {
    const __m256 px = _mm256_set1_ps(point.x);
    const __m256 py = _mm256_set1_ps(point.y);
    const __m256 reach = _mm256_set1_ps(contact);
    std::size_t touching = 0;
    // Every lane of every block is counted here, with no cut at size(), so the padding itself must
    // fail the test. That holds for a finite contact only, since an infinite reach would accept an
    // infinite gap.
    for (std::size_t i = 0; i < b.paddedSize(); i += 8) {
        const __m256 dx = _mm256_sub_ps(px, _mm256_loadu_ps(&b.x[i]));
        const __m256 dy = _mm256_sub_ps(py, _mm256_loadu_ps(&b.y[i]));
        const __m256 r =
            _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
        const __m256 gap = _mm256_sub_ps(r, _mm256_loadu_ps(&b.radius[i]));
        // Padding lanes have radius minus infinity: their gap is +infinity (or NaN).
        const int hits = _mm256_movemask_ps(_mm256_cmp_ps(gap, reach, _CMP_LE_OQ));
        // The mask has one bit per body, so hits of binary 00000101 add 2.
        touching += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(hits)));
    }
    return touching;
}

__attribute__((target("avx2"))) void rawFieldAtAvx2(std::span<const float> xs,
                                                    std::span<const float> ys, const BodyArrays& b,
                                                    float insideDistance, RawFieldOut out) {
    // 20 points give 16 here, and the last 4 go through the scalar code below.
    const std::size_t whole = xs.size() / 8 * 8;
    const __m256 near = _mm256_set1_ps(insideDistance);
    const __m256 zero = _mm256_setzero_ps();
    for (std::size_t n = 0; n < whole; n += 8) {
        const __m256 px = _mm256_loadu_ps(&xs[n]);
        const __m256 py = _mm256_loadu_ps(&ys[n]);
        __m256 fx = zero;
        __m256 fy = zero;
        __m256 inside = zero;
        // A lane is a point here, so the bodies are taken singly and the padding is not visited.
        // Each lane thus adds the bodies in list order, as the scalar loop does.
        for (std::size_t i = 0; i < b.size(); ++i) {
            const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(b.x[i]), px);
            const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(b.y[i]), py);
            const __m256 r =
                _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
            // The flag accumulates over the bodies: once a point is inside one, later bodies
            // cannot clear it.
            inside = _mm256_or_ps(
                inside,
                _mm256_cmp_ps(_mm256_sub_ps(r, _mm256_set1_ps(b.radius[i])), near, _CMP_LT_OQ));
            const __m256 r3 = _mm256_mul_ps(_mm256_mul_ps(r, r), r);
            // A zero cube makes this infinite or NaN; the blends below discard that lane's result
            // and keep its previous sum.
            const __m256 k = _mm256_div_ps(_mm256_set1_ps(gravitationalConstant * b.mass[i]), r3);
            // A lane already inside a body keeps adding, but its field is never used.
            const __m256 add = _mm256_cmp_ps(r3, zero, _CMP_GT_OQ);
            fx = _mm256_blendv_ps(fx, _mm256_add_ps(fx, _mm256_mul_ps(dx, k)), add);
            fy = _mm256_blendv_ps(fy, _mm256_add_ps(fy, _mm256_mul_ps(dy, k)), add);
        }
        _mm256_storeu_ps(&out.x[n], fx);
        _mm256_storeu_ps(&out.y[n], fy);
        const int insideBits = _mm256_movemask_ps(inside);
        for (std::size_t j = 0; j < 8; ++j) {
            // Bit j belongs to point n + j, so a mask of binary 00000100 marks only point n + 2 of
            // the block.
            out.inside[n + j] = static_cast<std::uint8_t>((insideBits >> j) & 1);
        }
    }
    for (std::size_t n = whole; n < xs.size(); ++n) {
        rawFieldAtPoint(n, xs, ys, b, insideDistance, out);
    }
}

#else
// Never called: useAvx2 is false without x86.
[[noreturn]] Vec2 gravityAtAvx2(Vec2, const BodyColumns&) {
    std::abort();
}
[[noreturn]] Vec2 gravityAtAvx2(Vec2, BodyList) {
    std::abort();
}
[[noreturn]] bool touchesAnyAvx2(Vec2, BodyList, float) {
    std::abort();
}
[[noreturn]] std::size_t countTouchingAvx2(Vec2, const BodyColumns&, float) {
    std::abort();
}
[[noreturn]] void rawFieldAtAvx2(std::span<const float>, std::span<const float>, const BodyArrays&,
                                 float, RawFieldOut) {
    std::abort();
}
#endif

// Guards every entry into the AVX2 functions. They are compiled for AVX2 by attribute whatever the
// build's baseline, and would stop with an illegal instruction on a CPU without it.
bool useAvx2(GravityPath path) {
    return path == GravityPath::Avx2 && avx2Supported();
}

}  // namespace

bool avx2Supported() {
    // Checked once; libgcc's test also asks the operating system whether it saves the
    // AVX registers.
#if defined(VELMORA_X86_LANES)
    static const bool supported = [] {
        // Fills the CPU data the next call reads, which matters if the first query comes from a
        // static initialiser; repeating it is harmless.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported;
#else
    return false;
#endif
}

GravityPath fastestGravityPath() {
    return avx2Supported() ? GravityPath::Avx2 : GravityPath::Scalar;
}

Vec2 gravityAt(GravityPath path, Vec2 point, BodyList bodies) {
    if (useAvx2(path)) {
        return gravityAtAvx2(point, bodies);
    }
    Vec2 sum{0.0f, 0.0f};
    for (const PointMass* q : bodies) {
        const Vec2 pull = pullOf(q->position - point, q->mass);
        sum.x += pull.x;
        sum.y += pull.y;
    }
    return sum;
}

Vec2 gravityAt(GravityPath path, Vec2 point, const BodyColumns& bodies) {
    return useAvx2(path) ? gravityAtAvx2(point, bodies) : gravityAtScalar(point, bodies);
}

Vec2 gravityAt(GravityPath path, Vec2 point, const BodyArrays& bodies) {
    // The columns are a view into the arrays, valid for this call as long as nobody reassigns them
    // meanwhile.
    return gravityAt(path, point, bodies.columns());
}

bool touchesAny(GravityPath path, Vec2 point, BodyList bodies, float contact) {
    if (useAvx2(path)) {
        return touchesAnyAvx2(point, bodies, contact);
    }
    // Visits every body even after a hit, yet gives the same answer as the early return of the
    // AVX2 version, as only one hit is needed.
    bool touched = false;
    for (const PointMass* q : bodies) {
        if (length(point - q->position) - q->radius <= contact) {
            touched = true;
        }
    }
    return touched;
}

std::size_t countTouching(GravityPath path, Vec2 point, const BodyColumns& bodies, float contact) {
    return useAvx2(path) ? countTouchingAvx2(point, bodies, contact)
                         : countTouchingScalar(point, bodies, contact);
}

std::size_t countTouching(GravityPath path, Vec2 point, const BodyArrays& bodies, float contact) {
    return countTouching(path, point, bodies.columns(), contact);
}

void rawFieldAt(GravityPath path, std::span<const float> xs, std::span<const float> ys,
                const BodyArrays& bodies, float insideDistance, RawFieldOut out) {
    if (useAvx2(path)) {
        rawFieldAtAvx2(xs, ys, bodies, insideDistance, out);
        return;
    }
    for (std::size_t n = 0; n < xs.size(); ++n) {
        // The same per-point function finishes the AVX2 path's leftover points, so a point's field
        // does not depend on where it falls in a block.
        rawFieldAtPoint(n, xs, ys, bodies, insideDistance, out);
    }
}

}  // namespace velmora
