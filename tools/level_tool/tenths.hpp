// Numbers counted in tenths (aims, speeds, windows) as the tool prints them.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Tenths as a number with one decimal, without a detour through floating point: 1234 -> "123.4".
inline std::string tenths(std::uint32_t value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

}  // namespace velmora
