// One character at a time from UTF-8 text, for drawing names whatever bytes they hold.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

struct DecodedCharacter {
    char32_t code = 0;
    // Bytes taken from the text: the whole sequence, or 1 for a byte that starts none.
    std::size_t length = 1;
    // False for a byte that is not the start of a well-formed sequence (stray continuation,
    // overlong form, surrogate, beyond U+10FFFF, cut short).
    bool valid = false;
};

// The first character of a non-empty text.
DecodedCharacter decodeFirst(std::string_view text);

}  // namespace velmora
