#include "levels/terminal_text.hpp"

#include <cstddef>
#include <cstdint>

namespace velmora {
namespace {

// The length of the well-formed, printable UTF-8 character at the start of `text`, or 0.
std::size_t printableCharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7f) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
        smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
        smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;  // C0 controls, DEL, continuation bytes and leads no character has
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    const bool overlong = code < smallest;
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    const bool c1Control = code >= 0x80 && code <= 0x9f;  // 0x9b alone starts an escape
    if (overlong || surrogate || c1Control || code > 0x10ffff) {
        return 0;
    }
    return length;
}

// Marks that reorder the text around them: a name holding one could show a terminal line
// that reads differently from what it says, such as another file's name.
bool isBidiControl(std::string_view character) {
    constexpr std::string_view controls[] = {
        "\u061c", "\u200e", "\u200f", "\u202a", "\u202b", "\u202c",
        "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    for (const std::string_view control : controls) {
        if (character == control) {
            return true;
        }
    }
    return false;
}

// The length of the character at the start of `text` when a terminal may show it as it
// is, or 0.
std::size_t safeCharacterLength(std::string_view text) {
    const std::size_t length = printableCharacterLength(text);
    return length > 1 && isBidiControl(text.substr(0, length)) ? 0 : length;
}

void appendEscaped(std::string& shown, unsigned char c) {
    switch (c) {
        case '\a':
            shown += "\\a";
            return;
        case '\b':
            shown += "\\b";
            return;
        case '\t':
            shown += "\\t";
            return;
        case '\n':
            shown += "\\n";
            return;
        case '\v':
            shown += "\\v";
            return;
        case '\f':
            shown += "\\f";
            return;
        case '\r':
            shown += "\\r";
            return;
        case '\'':
            shown += "\\'";
            return;
        case '\\':
            shown += "\\\\";
            return;
        default:
            break;
    }
    if (c >= 0x20 && c < 0x7f) {
        shown += static_cast<char>(c);
        return;
    }
    // Always three octal digits, so a digit after the escape cannot join it.
    shown += '\\';
    shown += static_cast<char>('0' + ((c >> 6) & 7));
    shown += static_cast<char>('0' + ((c >> 3) & 7));
    shown += static_cast<char>('0' + (c & 7));
}

}  // namespace

bool isTerminalSafe(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = safeCharacterLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::optional<std::string_view> levelFileNameProblem(std::string_view fileName) {
    if (fileName == ".lvl") {
        return "the file name has nothing before \".lvl\"";
    }
    bool control = false;
    bool malformed = false;
    for (std::string_view rest = fileName; !rest.empty();) {
        std::size_t length = printableCharacterLength(rest);
        if (length == 0) {
            const auto c = static_cast<unsigned char>(rest.front());
            // C1 controls are two well-formed bytes, 0xc2 0x80 to 0xc2 0x9f.
            const bool c1 = c == 0xc2 && rest.size() > 1 &&
                            static_cast<unsigned char>(rest[1]) >= 0x80 &&
                            static_cast<unsigned char>(rest[1]) <= 0x9f;
            control = control || c < 0x20 || c == 0x7f || c1;
            malformed = malformed || !(c < 0x20 || c == 0x7f || c1);
            length = c1 ? 2 : 1;
        }
        rest.remove_prefix(length);
    }
    if (control) {
        return "the file name holds a control character";
    }
    if (malformed) {
        return "the file name is not valid UTF-8";
    }
    return std::nullopt;
}

std::string shownName(std::string_view text) {
    if (isTerminalSafe(text)) {
        return std::string(text);
    }
    std::string shown = "$'";
    while (!text.empty()) {
        const std::size_t length = safeCharacterLength(text);
        if (length > 1) {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            appendEscaped(shown, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        }
    }
    shown += '\'';
    return shown;
}

std::string quotedName(std::string_view text) {
    return isTerminalSafe(text) ? "'" + std::string(text) + "'" : shownName(text);
}

}  // namespace velmora
