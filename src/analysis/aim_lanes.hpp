// Up to eight plain shots played side by side, one in each lane of an AVX2 register.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "analysis/attempt.hpp"
#include "analysis/attempt_runner.hpp"

namespace velmora {

inline constexpr std::size_t aimLanes = 8;

// runner.play(plainShot(aim, lastFrame), {.stop = stop}) for each aim (at most aimLanes of
// them), into results, a lane that leaves the screen ended there with Strays::End. Every lane does
// the float operations of the one-aim flight in its order, so each result is that one's to the bit.
// Needs AVX2, and lastFrame within the runner's timeline.
void playPlainLanes(const AttemptRunner& runner, std::span<const PlainAim> aims,
                    std::uint32_t lastFrame, const StopRequest* stop,
                    std::span<AttemptResult> results, Strays strays = Strays::PlayOn);

}  // namespace velmora
