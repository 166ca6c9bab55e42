// What the level tool's commands share: exit statuses and the level a command plays.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "level_inspection.hpp"
#include "tenths.hpp"

namespace velmora {

inline constexpr int exitOk = 0;
inline constexpr int exitNegative = 1;
inline constexpr int exitUsage = 2;
// A search or map stopped by its time limit before it was complete.
inline constexpr int exitStopped = 3;

inline constexpr std::string_view toolName = "velmora-level";

// The level a command plays, or the one "Error: " line on err that says why there is none.
std::optional<LevelInspection> playableLevel(const std::string& file, std::ostream& err);

}  // namespace velmora
