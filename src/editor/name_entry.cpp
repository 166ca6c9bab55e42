/*
 * Edits a UTF-8 string by whole characters, encoding on the way in and counting back over bytes on
 * the way out.
 */
#include "editor/name_entry.hpp"

namespace velmora {

void NameEntry::type(char32_t c) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return;
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (c < 0x80) {
        typed += byte(c);
    } else if (c < 0x800) {
        typed += byte(0xC0 | (c >> 6));
        typed += byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        typed += byte(0xE0 | (c >> 12));
        typed += byte(0x80 | ((c >> 6) & 0x3F));
        typed += byte(0x80 | (c & 0x3F));
    } else {
        typed += byte(0xF0 | (c >> 18));
        typed += byte(0x80 | ((c >> 12) & 0x3F));
        typed += byte(0x80 | ((c >> 6) & 0x3F));
        typed += byte(0x80 | (c & 0x3F));
    }
}

void NameEntry::erase() {
    while (!typed.empty()) {
        const auto last = static_cast<unsigned char>(typed.back());
        typed.pop_back();
        // Continuation bytes look like 10xxxxxx; the first other byte begins the character, so
        // removal ends there.
        if ((last & 0xC0) != 0x80)
            return;
    }
}

}  // namespace velmora
