// Gravity sums that work on eight bodies or eight points at once where the CPU has AVX2.
// Each lane does the scalar code's float operations in the scalar code's order, and the
// pulls of one object are still added one by one in list order, so both paths give
// bit-identical results (IEEE square root and division are correctly rounded in both).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "world/body_arrays.hpp"
#include "world/gravity.hpp"

namespace velmora {

enum class GravityPath { Scalar, Avx2 };

// True when this CPU and operating system can run AVX2 code.
bool avx2Supported();
// The path the game uses: AVX2 where supported, otherwise the scalar one. A request for
// AVX2 on a CPU without it falls back to the scalar path in every function below.
GravityPath fastestGravityPath();

Vec2 gravityAt(GravityPath path, Vec2 point, BodyList bodies);
Vec2 gravityAt(GravityPath path, Vec2 point, const BodyArrays& bodies);
Vec2 gravityAt(GravityPath path, Vec2 point, const BodyColumns& bodies);

bool touchesAny(GravityPath path, Vec2 point, BodyList bodies, float contact);

// How many of the bodies the point is at most `contact` beyond the surface of.
std::size_t countTouching(GravityPath path, Vec2 point, const BodyArrays& bodies, float contact);
std::size_t countTouching(GravityPath path, Vec2 point, const BodyColumns& bodies, float contact);

// The raw field of the field view at each point (xs[n], ys[n]): the pulls of the bodies
// summed in list order, or inside[n] = 1 when the point is within `insideDistance` of a
// body's surface (the field is then left unspecified). All spans have the same size.
struct RawFieldOut {
    std::span<float> x;
    std::span<float> y;
    std::span<std::uint8_t> inside;
};
void rawFieldAt(GravityPath path, std::span<const float> xs, std::span<const float> ys,
                const BodyArrays& bodies, float insideDistance, RawFieldOut out);

}  // namespace velmora
