// A picture of a win map: every aim a cell, angle across and speed down, coloured by how
// its attempt ended, with the widest window marked and a legend.
#pragma once

#include <string>

#include "analysis/win_map.hpp"
#include "cairo_handles.hpp"
#include "picture_style.hpp"
#include "world/level.hpp"

namespace velmora {

// Where the cells lie, so a reader of the picture can find an aim's cell.
struct WinMapLayout {
    static constexpr int left = 70;
    static constexpr int top = 64;
    static constexpr int cellWidth = 1;
    static constexpr int cellHeight = 8;
    static constexpr int width = left + angleSteps * cellWidth + 30;
    static constexpr int height = top + speedSteps * cellHeight + 130;
    // The pixel in the middle of an aim's cell, never covered by a marking.
    static constexpr int cellX(std::uint32_t angleTenths) {
        return left + static_cast<int>(angleTenths) * cellWidth;
    }
    static constexpr int cellY(std::uint32_t speedTenths) {
        return top + static_cast<int>(speedTenths - lowestSpeedTenths) * cellHeight +
               cellHeight / 2;
    }
};

// The colour of a cell, exactly as drawn.
Rgb24 cellColor(const AimCell& cell, const Level& level);

CairoSurface drawWinMapPicture(const WinMap& map, const WinMapSummary& summary, const Level& level,
                               const std::string& caption);

}  // namespace velmora
