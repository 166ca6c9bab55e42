// The points of an attempt. The game's rules and the analysis engine's faster playing of
// them must score every attempt alike, so both read them here.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr std::uint32_t landingBonus = 200;
inline constexpr std::uint32_t boostPenalty = 100;
inline constexpr std::uint32_t planetMarkPoints = 100;
inline constexpr std::uint32_t moonMarkPoints = 200;

}  // namespace velmora
