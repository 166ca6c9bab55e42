// The lane engine eight lanes wide, with AVX2. No FMA: each product and sum rounds on its
// own, as in the one-aim flight.
#include <immintrin.h>

#include "analysis/aim_lanes.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/lane_paths.hpp"
#include "analysis/stop_request.hpp"
#include "rules/aim_grid.hpp"
#include "rules/attempt_rules.hpp"
#include "world/space_ship.hpp"

// Everything from here on may use AVX2; the headers above keep the default instructions.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "analysis/lane_kernel.hpp"

namespace velmora {
namespace {

struct Avx2Ops {
    static constexpr std::size_t width = 8;
    using F = __m256;
    using I = __m256i;
    // All ones in a lane that is set.
    using M = __m256i;

    static F load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, F v) { _mm256_storeu_ps(p, v); }
    static F set1(float v) { return _mm256_set1_ps(v); }
    static F zero() { return _mm256_setzero_ps(); }
    static F add(F a, F b) { return _mm256_add_ps(a, b); }
    static F sub(F a, F b) { return _mm256_sub_ps(a, b); }
    static F mul(F a, F b) { return _mm256_mul_ps(a, b); }
    static F div(F a, F b) { return _mm256_div_ps(a, b); }
    static F sqrt(F a) { return _mm256_sqrt_ps(a); }
    // k where |k| <= the largest float, else 0: NaN fails the ordered compare.
    static F keepFinite(F k) {
        const F magnitude = _mm256_and_ps(k, _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff)));
        const F finite =
            _mm256_cmp_ps(magnitude, _mm256_set1_ps(std::numeric_limits<float>::max()), _CMP_LE_OQ);
        return _mm256_and_ps(k, finite);
    }

    static I loadI(const std::int32_t* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    static void storeI(std::int32_t* p, I v) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    }
    static I setI(std::int32_t v) { return _mm256_set1_epi32(v); }
    static I addWhere(I v, I step, M where) {
        return _mm256_add_epi32(v, _mm256_and_si256(step, where));
    }
    static I zeroWhere(I v, M where) { return _mm256_andnot_si256(where, v); }
    // Lanes not in `live` read nothing and hold 0.
    static F gather(const float* base, I offsets, M live) {
        return _mm256_mask_i32gather_ps(_mm256_setzero_ps(), base, offsets,
                                        _mm256_castsi256_ps(live), 4);
    }

    static M maskOf(unsigned bits) {
        const I each = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(bits)), each),
                                  each);
    }
    static M none() { return _mm256_setzero_si256(); }
    static M orMask(M a, M b) { return _mm256_or_si256(a, b); }
    static M lessEqual(F a, F b) { return _mm256_castps_si256(_mm256_cmp_ps(a, b, _CMP_LE_OQ)); }
    static M equal(I a, I b) { return _mm256_cmpeq_epi32(a, b); }
    static unsigned bits(M m) {
        return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(m)));
    }
    // Within the screen and its margin, as the game tests it (NaN is off screen).
    static M onScreen(F x, F y) {
        const F low = _mm256_set1_ps(onScreenLow);
        const F right = _mm256_set1_ps(onScreenRight);
        const F bottom = _mm256_set1_ps(onScreenTop);
        const F in = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(x, low, _CMP_GE_OQ), _mm256_cmp_ps(x, right, _CMP_LE_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(y, low, _CMP_GE_OQ), _mm256_cmp_ps(y, bottom, _CMP_LE_OQ)));
        return _mm256_castps_si256(in);
    }
};

}  // namespace

void playLanesAvx2(const AttemptRunner& runner, std::uint32_t lastFrame, const StopRequest* stop,
                   Strays strays, AimFeed& feed, LaneUse& use) {
    lanes::Engine<Avx2Ops>(runner, lastFrame, stop, strays, feed).run(use);
}

}  // namespace velmora

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
