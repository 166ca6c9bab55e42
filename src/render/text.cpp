#include "render/text.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <iostream>
#include <vector>

#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {

std::map<char, Glyph> glyphs;

namespace {

constexpr int glyphCount = 128;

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

void loadFace(FT_Face face) {
    FT_Set_Pixel_Sizes(face, 0, fontPixelSize);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < glyphCount; ++code) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) {
            std::cout << "ERROR::FREETYPE: Failed to load glyph\n";
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const Glyph glyph{
            uploadBitmap(slot->bitmap),
            static_cast<std::int32_t>(slot->bitmap.width),
            static_cast<std::int32_t>(slot->bitmap.rows),
            slot->bitmap_left,
            slot->bitmap_top,
            static_cast<std::uint32_t>(slot->advance.x),
        };
        glyphs.insert({static_cast<char>(code), glyph});
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The glyph's bitmap box on the baseline at the pen, v = 0 at the bitmap's top row.
GlyphQuad quadFor(const Glyph& glyph, float penX, float baseline, float scale) {
    const float xpos = penX + static_cast<float>(glyph.bearingX) * scale;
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
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::cout << "ERROR::FREETYPE: Could not init FreeType library \n";
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath, 0, &face) != 0) {
        std::cout << "ERROR::FREETYPE: Failed to load font\n";
        FT_Done_FreeType(library);
        return;
    }
    loadFace(face);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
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
    for (const char c : text) {
        const Glyph& glyph = glyphs[c];
        quads.push_back(quadFor(glyph, x, y, scale));
        textures.push_back(glyph.textureId);
        // Whole pixels only: the fraction of the advance is dropped before scaling.
        x += static_cast<float>(glyph.advanceX >> 6) * scale;
    }
    static VertexArray quadArray(VertexLayout::Text);
    quadArray.upload(quads.data(), quads.size() * sizeof(GlyphQuad), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * verticesPerQuad), verticesPerQuad);
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace velmora
