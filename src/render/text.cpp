/*
 * Turns UTF-8 text into textured quads, with FreeType rendering the glyphs and each glyph held in
 * a texture of its own. Loading fills the table for codes below 128 and hands the open font to a
 * process-wide holder; other characters are rendered from that font when text first needs them,
 * then cached. Measuring, shortening and drawing share one walk over the text, so they agree on
 * the glyph and the pen advance of each character. The caches are shared without locking, and even
 * measuring may upload a glyph, so it too needs a current OpenGL context.
 */
#include "render/text.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <iostream>
#include <vector>

#include "render/font_file.hpp"
#include "render/uniforms.hpp"
#include "render/utf8_decode.hpp"
#include "render/vertex_array.hpp"

namespace velmora {

std::map<char, Glyph> glyphs;

namespace {

constexpr int glyphCount = 128;
constexpr char32_t replacementCode = 0xFFFD;
constexpr std::string_view ellipsis = "\u2026";

// The font stays open after the first 128 glyphs, for the characters names bring later.
struct OpenFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    OpenFont() = default;
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    // The face goes before the library that made it, since FT_Done_FreeType also frees the faces
    // still open in it.
    ~OpenFont() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

OpenFont& openFont() {
    static OpenFont font;
    return font;
}

// Glyphs beyond the first 128, by code point, filled as text needs them.
std::map<char32_t, Glyph>& wideGlyphs() {
    // Entries of a std::map stay put when others are added, so the references wideGlyph returns
    // hold until the table is cleared.
    static std::map<char32_t, Glyph> loaded;
    return loaded;
}

// Six vertices of x, y, u, v.
constexpr GLsizei verticesPerQuad = 6;
using GlyphQuad = std::array<float, 4 * verticesPerQuad>;

GLuint uploadBitmap(const FT_Bitmap& bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, static_cast<GLsizei>(bitmap.width),
                 static_cast<GLsizei>(bitmap.rows), 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.buffer);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// The glyph FreeType has just rendered into its slot, uploaded as a texture.
Glyph renderedGlyph(const FT_GlyphSlot slot) {
    return {
        uploadBitmap(slot->bitmap),
        static_cast<std::int32_t>(slot->bitmap.width),
        static_cast<std::int32_t>(slot->bitmap.rows),
        slot->bitmap_left,
        slot->bitmap_top,
        static_cast<std::uint32_t>(slot->advance.x),
    };
}

void loadFace(FT_Face face) {
    FT_Set_Pixel_Sizes(face, 0, fontPixelSize);
    // Bitmap rows come byte-packed, while OpenGL by default expects rows to start on 4-byte
    // boundaries; a glyph 13 pixels wide would come out skewed. The setting is left on, for
    // wideGlyph's later uploads as well.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < glyphCount; ++code) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) {
            std::cout << "ERROR::FREETYPE: Failed to load glyph\n";
            continue;
        }
        // insert leaves an existing entry alone, so an empty one made by drawing this character
        // earlier would stay: loading has to come before any text.
        glyphs.insert({static_cast<char>(code), renderedGlyph(face->glyph)});
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// A hollow box the height of a capital letter: what the font cannot show is still seen.
Glyph replacementGlyph() {
    constexpr int width = 24;
    constexpr int rows = 34;
    constexpr int stroke = 3;
    std::array<unsigned char, width * rows> pixels{};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < width; ++column) {
            const bool edge =
                row < stroke || row >= rows - stroke || column < stroke || column >= width - stroke;
            pixels[static_cast<std::size_t>(row * width + column)] = edge ? 255 : 0;
        }
    }
    FT_Bitmap bitmap{};
    bitmap.width = width;
    bitmap.rows = rows;
    bitmap.buffer = pixels.data();
    // The box stands on the baseline, 3 pixels in from the pen, and advances by (24 + 6) << 6 =
    // 1920, that is 30 pixels, which leaves 3 free on each side.
    return {uploadBitmap(bitmap), width, rows, 3, rows, (width + 6) << 6};
}

// The glyph of a character beyond the first 128, rendered on first use.
const Glyph& wideGlyph(char32_t code) {
    auto& loaded = wideGlyphs();
    if (const auto found = loaded.find(code); found != loaded.end()) {
        return found->second;
    }
    const FT_Face face = openFont().face;
    if (face == nullptr) {
        // No font: like every other text, draw nothing.
        return loaded[code];
    }
    // Index 0 is FreeType's answer for a character the font lacks. The replacement's glyph is then
    // stored under this code too, sharing its texture, so the font is asked only once. The
    // replacement code itself skips this test, which ends the recursion after one step.
    if (code != replacementCode &&
        (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)) {
        return loaded.emplace(code, wideGlyph(replacementCode)).first->second;
    }
    if (code == replacementCode) {
        return loaded.emplace(code, replacementGlyph()).first->second;
    }
    return loaded.emplace(code, renderedGlyph(face->glyph)).first->second;
}

// Calls `each(glyph, bytes)` for every character of the text in order.
template <typename Each>
void forEachGlyph(std::string_view text, Each&& each) {
    while (!text.empty()) {
        const DecodedCharacter character = decodeFirst(text);
        if (character.valid && character.code < glyphCount) {
            each(glyphs[static_cast<char>(character.code)], character.length);
        } else {
            each(wideGlyph(character.valid ? character.code : replacementCode), character.length);
        }
        text.remove_prefix(character.length);
    }
}

// The glyph's bitmap box on the baseline at the pen, v = 0 at the bitmap's top row.
GlyphQuad quadFor(const Glyph& glyph, float penX, float baseline, float scale) {
    const float xpos = penX + static_cast<float>(glyph.bearingX) * scale;
    // The bottom edge drops below the baseline by the part of the bitmap under it: 30 rows with a
    // bearing of 22 put it 8 units down at scale 1.
    const float ypos = baseline - static_cast<float>(glyph.rows - glyph.bearingY) * scale;
    const float w = static_cast<float>(glyph.width) * scale;
    const float h = static_cast<float>(glyph.rows) * scale;
    return {xpos,     ypos + h, 0.0f, 0.0f,  //
            xpos,     ypos,     0.0f, 1.0f,  //
            xpos + w, ypos,     1.0f, 1.0f,  //
            xpos,     ypos + h, 0.0f, 0.0f,  //
            xpos + w, ypos,     1.0f, 1.0f,  //
            xpos + w, ypos + h, 1.0f, 0.0f};
}

}  // namespace

void loadGlyphs() {
    loadGlyphs(fontCandidates());
}

void loadGlyphs(const std::vector<std::string>& candidates) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::cout << "ERROR::FREETYPE: Could not init FreeType library \n";
        return;
    }
    FT_Face face = nullptr;
    for (const std::string& path : candidates) {
        if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
            break;
        }
        face = nullptr;
    }
    if (face == nullptr) {
        std::cout << "ERROR::FREETYPE: Failed to load font\n"
                  << missingFontLine(candidates) << '\n';
        FT_Done_FreeType(library);
        return;
    }
    loadFace(face);
    OpenFont& font = openFont();
    // On a repeated load the old font is released and its wide glyphs are forgotten, so those
    // characters are rendered again from the new one.
    if (font.face != nullptr) {
        FT_Done_Face(font.face);
        FT_Done_FreeType(font.library);
        wideGlyphs().clear();
    }
    font.library = library;
    font.face = face;
}

float textWidth(std::string_view text, float scale) {
    float width = 0.0f;
    forEachGlyph(text, [&](const Glyph& glyph, std::size_t) {
        width += static_cast<float>(glyph.advanceX >> 6) * scale;
    });
    return width;
}

std::string fitText(std::string_view text, float scale, float width) {
    if (textWidth(text, scale) <= width) {
        return std::string(text);
    }
    const float room = width - textWidth(ellipsis, scale);
    float used = 0.0f;
    std::size_t kept = 0;
    bool full = false;
    forEachGlyph(text, [&](const Glyph& glyph, std::size_t bytes) {
        const float advance = static_cast<float>(glyph.advanceX >> 6) * scale;
        // Once one character does not fit, full shuts out any narrower ones after it, so what is
        // kept stays a prefix. With room 80 and advances of 30, two are kept, as the third would
        // reach 90. Negative room keeps none and leaves the ellipsis alone.
        if (full || used + advance > room) {
            full = true;
            return;
        }
        used += advance;
        kept += bytes;
    });
    return std::string(text.substr(0, kept)) + std::string(ellipsis);
}

void drawText(GLuint program, std::string_view text, float x, float y, float scale, Vec3 color) {
    glUseProgram(program);
    setUniform(program, "textColor", color);
    // Every quad of the string goes up in one upload; refilling one quad between draws
    // would make the driver wait for the draws still reading it.
    static std::vector<GlyphQuad> quads;
    static std::vector<GLuint> textures;
    quads.clear();
    textures.clear();
    // This walk may render and upload new glyphs, which changes the texture binding, so all of it
    // finishes before the textures for drawing are bound.
    forEachGlyph(text, [&](const Glyph& glyph, std::size_t) {
        quads.push_back(quadFor(glyph, x, y, scale));
        textures.push_back(glyph.textureId);
        // Whole pixels only: the fraction of the advance is dropped before scaling.
        x += static_cast<float>(glyph.advanceX >> 6) * scale;
    });
    static VertexArray quadArray(VertexLayout::Text);
    quadArray.upload(quads.data(), quads.size() * sizeof(GlyphQuad), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    // Each glyph has its own texture, so each quad needs its own draw; i * 6 is its first vertex
    // in the shared buffer.
    for (std::size_t i = 0; i < quads.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * verticesPerQuad), verticesPerQuad);
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace velmora
