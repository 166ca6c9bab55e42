// The lane engine sixteen lanes wide, with AVX-512F. No FMA: each product and sum rounds on
// its own, as in the one-aim flight.
#include <immintrin.h>

#include "analysis/aim_lanes.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/lane_paths.hpp"
#include "analysis/stop_request.hpp"
#include "rules/aim_grid.hpp"
#include "rules/attempt_rules.hpp"
#include "world/space_ship.hpp"

// Everything from here on may use AVX-512F; the headers above keep the default instructions.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif

#include "analysis/lane_kernel.hpp"

namespace velmora {
namespace {

struct Avx512Ops {
    static constexpr std::size_t width = 16;
    using F = __m512;
    using I = __m512i;
    using M = __mmask16;

    static F load(const float* p) { return _mm512_loadu_ps(p); }
    static void store(float* p, F v) { _mm512_storeu_ps(p, v); }
    static F set1(float v) { return _mm512_set1_ps(v); }
    static F zero() { return _mm512_setzero_ps(); }
    static F add(F a, F b) { return _mm512_add_ps(a, b); }
    static F sub(F a, F b) { return _mm512_sub_ps(a, b); }
    static F mul(F a, F b) { return _mm512_mul_ps(a, b); }
    static F div(F a, F b) { return _mm512_div_ps(a, b); }
    // The zero-masked form: GCC 12's plain one warns of its own undefined start value.
    static F sqrt(F a) { return _mm512_maskz_sqrt_ps(static_cast<M>(0xffff), a); }
    // k where |k| <= the largest float, else 0: NaN fails the ordered compare.
    static F keepFinite(F k) {
        const M finite = _mm512_cmp_ps_mask(
            _mm512_abs_ps(k), _mm512_set1_ps(std::numeric_limits<float>::max()), _CMP_LE_OQ);
        return _mm512_maskz_mov_ps(finite, k);
    }

    static I loadI(const std::int32_t* p) { return _mm512_loadu_si512(p); }
    static void storeI(std::int32_t* p, I v) { _mm512_storeu_si512(p, v); }
    static I setI(std::int32_t v) { return _mm512_set1_epi32(v); }
    static I addWhere(I v, I step, M where) { return _mm512_mask_add_epi32(v, where, v, step); }
    static I zeroWhere(I v, M where) { return _mm512_maskz_mov_epi32(static_cast<M>(~where), v); }
    // Lanes not in `live` read nothing and hold 0.
    static F gather(const float* base, I offsets, M live) {
        return _mm512_mask_i32gather_ps(_mm512_setzero_ps(), live, offsets, base, 4);
    }

    static M maskOf(unsigned bits) { return static_cast<M>(bits); }
    static M none() { return 0; }
    static M orMask(M a, M b) { return static_cast<M>(a | b); }
    static M lessEqual(F a, F b) { return _mm512_cmp_ps_mask(a, b, _CMP_LE_OQ); }
    static M equal(I a, I b) { return _mm512_cmpeq_epi32_mask(a, b); }
    static unsigned bits(M m) { return m; }
    // Within the screen and its margin, as the game tests it (NaN is off screen).
    static M onScreen(F x, F y) {
        const F low = _mm512_set1_ps(onScreenLow);
        const F right = _mm512_set1_ps(onScreenRight);
        const F bottom = _mm512_set1_ps(onScreenTop);
        M in = _mm512_cmp_ps_mask(x, low, _CMP_GE_OQ);
        in = _mm512_mask_cmp_ps_mask(in, x, right, _CMP_LE_OQ);
        in = _mm512_mask_cmp_ps_mask(in, y, low, _CMP_GE_OQ);
        return _mm512_mask_cmp_ps_mask(in, y, bottom, _CMP_LE_OQ);
    }
};

}  // namespace

void playLanesAvx512(const AttemptRunner& runner, std::uint32_t lastFrame, const StopRequest* stop,
                     Strays strays, AimFeed& feed, LaneUse& use) {
    lanes::Engine<Avx512Ops>(runner, lastFrame, stop, strays, feed).run(use);
}

}  // namespace velmora

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
