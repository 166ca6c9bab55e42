// The wins a generated level is rated by: a plain launch (no boost, no boxes) that lands on
// the target within ten seconds of play and never strays more than the off-screen margin
// beyond the screen. A win that loops out of sight or takes minutes is no shot to publish.
#pragma once

#include <cstdint>
#include <optional>

#include "world/level.hpp"

namespace velmora {

// Ten seconds at normal speed.
inline constexpr std::uint32_t fairWinTicks = 1200;

// The ticks of a fair win at that aim, or nothing. The level must be playable and
// registered; it is left untouched, so several threads may ask at once.
std::optional<std::uint32_t> fairWin(const Level& level, std::uint32_t angleTenths,
                                     std::uint32_t speedTenths);

}  // namespace velmora
