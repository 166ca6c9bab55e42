// Text: the game font's glyphs as single-channel textures, drawn quad by quad. The first
// 128 are loaded at the start; any other character of UTF-8 text when first drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/gl.hpp"
#include "world/math.hpp"

namespace velmora {

struct Glyph {
    GLuint textureId = 0;
    std::int32_t width = 0;
    std::int32_t rows = 0;
    // Left edge of the bitmap from the pen, and its top edge above the baseline, pixels.
    std::int32_t bearingX = 0;
    std::int32_t bearingY = 0;
    // Pen advance in 1/64 pixel.
    std::uint32_t advanceX = 0;
};

// Process-wide; filled once by loadGlyphs. Drawing a character without an entry adds an
// empty one, which draws nothing and does not move the pen.
extern std::map<char, Glyph> glyphs;

inline constexpr unsigned fontPixelSize = 48;

// Renders character codes 0 to 127 of the first font of `fontCandidates` that opens at 48
// pixels into `glyphs`, and keeps the font open for the characters beyond. When none can be
// read the messages are printed and `glyphs` stays empty: text then draws nothing, and the
// game plays on.
void loadGlyphs();
// The same over the given paths, tried in order.
void loadGlyphs(const std::vector<std::string>& candidates);

// Draws UTF-8 text with its first pen position at (x, y), y the baseline, in virtual-screen
// units; scale 1 draws the 48-pixel glyphs one pixel per unit. Bytes below 128 draw from
// `glyphs`; other characters are rendered from the font when first met, and one the font
// lacks, or a byte that is not UTF-8, draws as a hollow box.
void drawText(GLuint program, std::string_view text, float x, float y, float scale, Vec3 color);

// The pen advance of the text as drawText lays it out.
float textWidth(std::string_view text, float scale);

// The text whole when it is at most `width` wide, else cut after a whole character with
// an ellipsis added so that it fits.
std::string fitText(std::string_view text, float scale, float width);

}  // namespace velmora
