// Codes: a level or a replay as one short line of printable characters, to paste into a
// chat or read out, with no server between two players.
//
// "velmora-KIND-VERSION." and then the content, zlib-compressed (whose Adler-32 is the
// checksum) in the URL-safe base64 alphabet without padding. The kind and version come
// first and in words, so that a code from a newer game is told as such, not as damage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Far above any code the game makes (a campaign level's is under 250 characters, a replay's
// under 600); anything longer is not looked at.
inline constexpr std::size_t longestCode = 16 * 1024;
// What a code may unpack to: a 16 KiB code of a repeated pattern could otherwise unpack to
// megabytes.
inline constexpr std::size_t largestCodeContent = 256 * 1024;

struct CodeHead {
    // "level", "replay", "sky": lower-case letters only.
    std::string kind;
    std::uint32_t version = 0;
    // What follows the point.
    std::string body;
};

struct ReadCodeHead {
    std::optional<CodeHead> head;
    // Why the text is no code at all, in one line, when head is empty.
    std::string fault;
};

// The code's kind, version and body; blanks and line ends around it (as a paste brings
// them) are dropped.
ReadCodeHead readCodeHead(std::string_view code);

// "the level code is of version 3, from a newer Velmora (this one reads version 1)", or
// nothing for the version this program reads.
std::optional<std::string> codeVersionFault(const CodeHead& head, std::uint32_t known);

// The whole code of the content.
std::string packCode(std::string_view kind, std::uint32_t version, std::string_view content);

struct UnpackedCode {
    std::optional<std::string> content;
    // "the level code is cut short", "... is altered (...)": one line, when content is empty.
    std::string fault;
};

UnpackedCode unpackCode(const CodeHead& head);

}  // namespace velmora
