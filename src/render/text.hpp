// Text: the game font's first 128 glyphs as single-channel textures, drawn quad by quad.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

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

// The path of the game font, relative to the working directory.
inline constexpr const char* fontPath = "gui/nasaliza.ttf";
inline constexpr unsigned fontPixelSize = 48;

// Renders character codes 0 to 127 of the font at 48 pixels into `glyphs`. When the font
// cannot be read the message is printed and `glyphs` stays empty: text then draws nothing.
void loadGlyphs();

// Draws text with its first pen position at (x, y), y the baseline, in virtual-screen
// units; scale 1 draws the 48-pixel glyphs one pixel per unit.
void drawText(GLuint program, std::string_view text, float x, float y, float scale, Vec3 color);

}  // namespace velmora
