// The medals a level record can hold, one bit each, and the words the progress file and
// the level tool write for them. The goals behind them are the analysis's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

inline constexpr std::size_t medalKinds = 4;
inline constexpr std::uint8_t allMedalBits = (1u << medalKinds) - 1;
inline constexpr std::array<std::string_view, medalKinds> medalWords = {"landed", "quick", "swift",
                                                                        "harvest"};

inline std::optional<std::size_t> medalBitNamed(std::string_view word) {
    for (std::size_t i = 0; i < medalKinds; ++i) {
        if (medalWords[i] == word) {
            return i;
        }
    }
    return std::nullopt;
}

// How many bits are set.
inline std::size_t medalsIn(std::uint8_t bits) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < medalKinds; ++i) {
        count += (bits >> i) & 1u;
    }
    return count;
}

}  // namespace velmora
