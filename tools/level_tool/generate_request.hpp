// What `generate` is asked for: the seed, the difficulty, and one file, standard output,
// or a folder of consecutive seeds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The most levels one `generate --count` writes.
inline constexpr std::uint64_t maxGenerateCount = 10000;

struct GenerateRequest {
    std::uint64_t seed = 0;
    std::uint32_t difficulty = 1;
    // With a count: that many levels of consecutive seeds into the folder `output`.
    std::optional<std::uint64_t> count;
    // The file (or with a count the folder); empty: standard output.
    std::string output;
};

}  // namespace velmora
