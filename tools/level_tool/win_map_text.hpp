// The win map's summary as the level tool prints it and writes it on the picture.
#pragma once

#include <string>

#include "analysis/win_map.hpp"

namespace velmora {

// "won: 4.27% of 219600 aims, separate windows: 3, widest: angle: A speed: S ticks: N
// window: W", or "... widest: none"; a map stopped early says how far it came.
std::string summaryLine(const WinMap& map, const WinMapSummary& summary);

}  // namespace velmora
