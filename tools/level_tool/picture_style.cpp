/*
 * Converts colours between a level's floats, Cairo's doubles and 8-bit channels, and draws or
 * measures text. Drawing and measuring select face and size through one helper, so a width from
 * labelWidth matches what drawLabel paints at the same size.
 */
#include "picture_style.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

double channel(float value) {
    return std::clamp(static_cast<double>(value), 0.0, 1.0);
}

void useFace(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

}  // namespace

Rgb bodyColor(Vec3 color) {
    // NaN clamps to itself; a level's colours are finite once read.
    return {channel(color.r), channel(color.g), channel(color.b)};
}

void setColor(cairo_t* cr, Rgb color, double alpha) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

void setColor(cairo_t* cr, Rgb24 color) {
    // v / 255 reaches Cairo's 16-bit channel as exactly v * 257, so the pixel holds v.
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

Rgb24 toRgb24(Rgb color) {
    const auto byte = [](double v) {
        // Rounds to the nearest step: 0.5 gives 127.5 and so 128, 0.02 gives 5.1 and so 5.
        // Clamping first keeps the result within a byte.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

void drawLabel(cairo_t* cr, double x, double y, const std::string& text, double size, Rgb color) {
    useFace(cr, size);
    setColor(cr, color);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point behind it; dropping that keeps a later line from
    // starting at the label.
    cairo_new_path(cr);
}

double labelWidth(cairo_t* cr, const std::string& text, double size) {
    useFace(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

}  // namespace velmora
