// A level's code: its four sections as the level writer puts them, packed into one line
// (see levels/share_code.hpp). The goal lines after the fourth section stay out: the
// receiving game proves the level itself, goals a code brought could promise medals the
// level does not hold, and without them every campaign level's code is under 250 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levels/share_code.hpp"
#include "world/level.hpp"

namespace velmora {

inline constexpr std::uint32_t levelCodeVersion = 1;

// The code of a level read from a file (its `text`).
std::string levelCode(const Level& level);

struct ReadLevelCode {
    // The level's text, which the level reader reads as a playable level without a remark.
    std::optional<std::string> text;
    std::string fault;
};

ReadLevelCode readLevelCode(const CodeHead& head);

}  // namespace velmora
