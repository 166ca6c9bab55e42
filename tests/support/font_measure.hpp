// The game font's pen advances, read with FreeType as the game loads them, so layouts are
// checked against the widths the game will really draw.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "render/font_file.hpp"

namespace velmora::test_font {

// The pen advances of the font's first 128 codes at 48 pixels.
inline const std::array<std::uint32_t, 128>& advances() {
    static const std::array<std::uint32_t, 128> loaded = [] {
        std::array<std::uint32_t, 128> table{};
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        // The game's own search, from the repository root as the game runs there.
        std::string tried;
        if (FT_Init_FreeType(&library) != 0) {
            ADD_FAILURE() << "cannot start FreeType";
            return table;
        }
        for (const std::string& path : fontCandidates()) {
            const std::string font =
                path.front() == '/' ? path : std::string(VELMORA_SOURCE_DIR) + "/" + path;
            tried += " " + font;
            if (FT_New_Face(library, font.c_str(), 0, &face) == 0) {
                break;
            }
            face = nullptr;
        }
        if (face == nullptr) {
            ADD_FAILURE() << "no font at" << tried;
            FT_Done_FreeType(library);
            return table;
        }
        FT_Set_Pixel_Sizes(face, 0, 48);
        for (int code = 0; code < 128; ++code) {
            if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) == 0) {
                table[static_cast<std::size_t>(code)] =
                    static_cast<std::uint32_t>(face->glyph->advance.x);
            }
        }
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return table;
    }();
    return loaded;
}

inline float measure(std::string_view text, float scale) {
    float width = 0.0f;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        width += code < 128 ? static_cast<float>(advances()[code] >> 6) * scale : 0.0f;
    }
    return width;
}

}  // namespace velmora::test_font
