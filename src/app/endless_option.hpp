// velmora --endless [--seed N] [--difficulty D]: a run of generated levels from the seed
// (a fresh one when none is given), starting at the difficulty (1 when none is given).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

struct EndlessRequest {
    std::optional<std::uint64_t> seed;
    std::uint32_t difficulty = 1;
};

// The request the arguments after "--endless" make, or the one line that says what is wrong.
std::variant<EndlessRequest, std::string> parseEndlessArguments(
    const std::vector<std::string>& options);

using EndlessRunner = std::function<int(std::uint64_t seed, std::uint32_t difficulty)>;

// When the first argument is "--endless": a wrong option or value is one line on `out` and
// status 2, nothing played; otherwise the catalogue is built quietly (for the level
// select) and the run played. Otherwise nothing happens.
std::optional<int> answerEndlessOption(const std::vector<std::string>& arguments, std::ostream& out,
                                       const EndlessRunner& run);

}  // namespace velmora
