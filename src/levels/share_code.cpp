/*
 * Turns a block of bytes into a one-line text code and back. packCode deflates the content, puts
 * the packed length in front and writes both as base64 letters behind a plain head of prefix, kind
 * and version. Reading goes in steps: readCodeHead splits off the head, codeVersionFault compares
 * its version, and unpackCode decodes the body. unpackCode does not look at the version, so the
 * caller has to compare it first. Bad input comes back as a sentence to show, with no value beside
 * it.
 */
#include "levels/share_code.hpp"

#include <zlib.h>

#include <array>
#include <charconv>
#include <vector>

namespace velmora {
namespace {

constexpr std::string_view codePrefix = "velmora-";
constexpr std::string_view base64Letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmedCode(std::string_view code) {
    while (!code.empty() && blank(code.front())) code.remove_prefix(1);
    while (!code.empty() && blank(code.back())) code.remove_suffix(1);
    return code;
}

// Bits queue up in `bits`, and `held` says how many are still unwritten; older ones shift out at
// the top. No '=' padding is added: the single byte 'M' (01001101) gives 010011, 'T', and its last
// two bits are filled with zeros to 010000, 'Q'.
std::string base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += base64Letters[(bits >> held) & 63u];
        }
    }
    if (held > 0)
        text += base64Letters[(bits << (6 - held)) & 63u];
    return text;
}

int letterValue(char c) {
    const std::size_t at = base64Letters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Empty for a character outside the alphabet; a length that leaves one character over
// (six bits, never a whole byte) is a code cut inside a byte and decodes to fewer bytes.
std::optional<std::string> unbase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const int value = letterValue(c);
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        // "TQ" brings 12 bits: one byte, 'M', goes out and the 4 filler bits stay behind unused.
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xffu);
        }
    }
    return bytes;
}

std::string named(const CodeHead& head) {
    return "the " + head.kind + " code";
}

}  // namespace

// Only the head is judged here; the body is copied as it stands, and unpackCode finds any damage
// in it. Blanks around the code are dropped, but a blank or line break inside it is refused.
ReadCodeHead readCodeHead(std::string_view code) {
    code = trimmedCode(code);
    if (code.empty())
        return {std::nullopt, "the code is empty"};
    if (code.size() > longestCode)
        return {std::nullopt,
                "the code is longer than " + std::to_string(longestCode) + " characters"};
    for (const char c : code) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            return {std::nullopt, "the code is not one line of printable characters"};
    }
    if (!code.starts_with(codePrefix))
        return {std::nullopt, "not a Velmora code (it does not start with 'velmora-')"};
    std::string_view rest = code.substr(codePrefix.size());
    std::size_t kindEnd = 0;
    // The 16-letter bound also keeps the message that quotes an unknown kind short.
    while (kindEnd < rest.size() && kindEnd < 16 && rest[kindEnd] >= 'a' && rest[kindEnd] <= 'z')
        ++kindEnd;
    if (kindEnd == 0 || kindEnd >= rest.size() || rest[kindEnd] != '-')
        return {std::nullopt, "not a Velmora code (no kind of code after 'velmora-')"};
    CodeHead head;
    head.kind = std::string(rest.substr(0, kindEnd));
    if (head.kind != "level" && head.kind != "replay" && head.kind != "sky")
        return {std::nullopt, "not a Velmora code ('" + head.kind +
                                  "' is no kind of code this program knows: level, replay, sky)"};
    rest.remove_prefix(kindEnd + 1);
    const std::size_t point = rest.find('.');
    // Without a point this takes the whole rest, and the check below refuses it. Nine digits at
    // most keep the version within 32 bits, and the comparison with `end` refuses text such as
    // "1a".
    const std::string_view digits = rest.substr(0, point);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), head.version);
    if (point == std::string_view::npos || digits.empty() || digits.size() > 9 ||
        error != std::errc{} || end != digits.data() + digits.size())
        return {std::nullopt, named(head) + " is cut short (no version and '.' after 'velmora-" +
                                  head.kind + "-')"};
    head.body = std::string(rest.substr(point + 1));
    return {std::move(head), ""};
}

std::optional<std::string> codeVersionFault(const CodeHead& head, std::uint32_t known) {
    if (head.version == known)
        return std::nullopt;
    if (head.version > known)
        return named(head) + " is of version " + std::to_string(head.version) +
               ", from a newer Velmora (this one reads version " + std::to_string(known) + ")";
    return named(head) + " is of version " + std::to_string(head.version) +
           ", which this program does not read (it reads version " + std::to_string(known) + ")";
}

std::string packCode(std::string_view kind, std::uint32_t version, std::string_view content) {
    // compressBound gives the worst case, so the buffer has room even for content that does not
    // shrink. `size` goes in as that room and comes out as the length written, hence the resize
    // afterwards.
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(content.data()), static_cast<uLong>(content.size()),
              Z_BEST_COMPRESSION);
    packed.resize(size);
    // The packed length first, so that a code cut short is told apart from one altered.
    std::string counted;
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xac
    // 0x02. A length of 0 would still write one byte.
    for (std::uint64_t left = packed.size();; left >>= 7) {
        counted += static_cast<char>((left & 0x7fu) | (left >= 0x80 ? 0x80u : 0u));
        if (left < 0x80)
            break;
    }
    packed = counted + packed;
    return std::string(codePrefix) + std::string(kind) + "-" + std::to_string(version) + "." +
           base64(packed);
}

UnpackedCode unpackCode(const CodeHead& head) {
    const auto bytes = unbase64(head.body);
    if (!bytes)
        return {std::nullopt, named(head) + " is altered (it holds a character no code has)"};
    std::uint64_t declared = 0;
    std::size_t at = 0;
    // Undoes packCode's length: 0xac 0x02 gives 44 + (2 << 7) = 300. At most four bytes are taken,
    // enough for 28 bits.
    for (int shift = 0;; shift += 7) {
        if (at >= bytes->size())
            return {std::nullopt, named(head) + " is cut short"};
        if (shift > 21)
            return {std::nullopt, named(head) + " is altered (its length is not a length)"};
        const auto byte = static_cast<unsigned char>((*bytes)[at++]);
        declared |= static_cast<std::uint64_t>(byte & 0x7fu) << shift;
        if ((byte & 0x80u) == 0)
            break;
    }
    if (bytes->size() - at < declared)
        return {std::nullopt, named(head) + " is cut short"};
    if (bytes->size() - at > declared)
        return {std::nullopt, named(head) + " is altered (it goes on after its end)"};
    z_stream stream{};
    // The zeroed stream makes zlib use its own default allocator. Once this succeeds, every way
    // out has to pass inflateEnd, or zlib's state leaks.
    if (inflateInit(&stream) != Z_OK)
        return {std::nullopt, named(head) + " could not be unpacked (out of memory)"};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes->data() + at));
    stream.avail_in = static_cast<uInt>(bytes->size() - at);
    std::string content;
    std::array<char, 16 * 1024> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        content.append(chunk.data(), chunk.size() - stream.avail_out);
        // A short code can unpack to a great deal, so the size is checked after every chunk; the
        // content never passes the limit by more than one chunk, 16 KiB.
        if (content.size() > largestCodeContent) {
            inflateEnd(&stream);
            return {std::nullopt, named(head) + " unpacks to more than " +
                                      std::to_string(largestCodeContent) + " bytes"};
        }
        // The input is used up, the output had room to spare and the stream has not ended, so
        // another call could add nothing. With a full chunk, more output may still be waiting, and
        // the loop goes on.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_BUF_ERROR;
    }
    // Input left over after the stream's own end lies inside the declared length, so the length
    // check above could not notice it.
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    // Its whole length is there, so whatever does not unpack was changed.
    if (status != Z_STREAM_END)
        return {std::nullopt, named(head) + " is altered (its checksum does not match)"};
    if (trailing)
        return {std::nullopt, named(head) + " is altered (it goes on after its end)"};
    return {std::move(content), ""};
}

}  // namespace velmora
