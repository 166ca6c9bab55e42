// Colours and lettering the level tool's pictures share.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "world/math.hpp"

namespace velmora {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// A colour with 8 bits per channel, which Cairo draws exactly: a flat fill in it gives
// pixels of exactly these values.
struct Rgb24 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb24&) const = default;
};

inline constexpr Rgb spaceColor{0.02, 0.03, 0.07};
inline constexpr Rgb textColor{0.88, 0.90, 0.95};
inline constexpr Rgb flightColor{1.0, 0.85, 0.15};
inline constexpr Rgb wonColor{1.0, 1.0, 1.0};
inline constexpr Rgb blackHoleColor{0.45, 0.15, 0.60};
inline constexpr Rgb pointMassColor{0.40, 0.48, 0.62};
inline constexpr Rgb signalLostColor{0.17, 0.19, 0.27};
inline constexpr Rgb flyingColor{0.95, 0.55, 0.10};
inline constexpr Rgb notPlayedColor{0.30, 0.30, 0.30};

// A level's colour (0 to 1 per channel as the game takes it), held within what a picture
// can show.
Rgb bodyColor(Vec3 color);

void setColor(cairo_t* cr, Rgb color, double alpha = 1.0);
void setColor(cairo_t* cr, Rgb24 color);
Rgb24 toRgb24(Rgb color);

// Text in the pictures' face with its left end of the baseline at (x, y).
void drawLabel(cairo_t* cr, double x, double y, const std::string& text, double size,
               Rgb color = textColor);
double labelWidth(cairo_t* cr, const std::string& text, double size);

}  // namespace velmora
