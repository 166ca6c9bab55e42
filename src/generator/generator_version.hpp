// The generator's version: the same seed and difficulty build the same sky, byte for byte,
// only under the same version. A change that makes any seed build other bytes raises it,
// so that a sky code or a daily sky of the old version is told as such, never silently
// opened as another sky.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr std::uint32_t generatorVersion = 1;

}  // namespace velmora
