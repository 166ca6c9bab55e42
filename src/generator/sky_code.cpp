/*
 * Turns a generated level's seed and difficulty into a short text code and back. Writing and
 * reading share one checksum, which covers the generator version as well as the numbers, so
 * reading settles the version first, then the checksum, then the ranges.
 */
#include "generator/sky_code.hpp"

#include <zlib.h>

#include <charconv>
#include <cstdio>

#include "generator/candidate.hpp"
#include "generator/generator_version.hpp"

namespace velmora {
namespace {

std::string skyCheck(const std::string& numbers) {
    const std::string checked = "sky-" + std::to_string(generatorVersion) + "." + numbers;
    const uLong sum = crc32(0L, reinterpret_cast<const Bytef*>(checked.data()),
                            static_cast<uInt>(checked.size()));
    char digits[8];
    // The mask leaves 16 bits, at most four hex digits, and the padding makes it exactly four: a
    // sum ending in 0x002a gives "002a".
    std::snprintf(digits, sizeof digits, "%04lx", sum & 0xffffu);
    return digits;
}

std::optional<std::uint64_t> plainNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits, so "12x" fails because parsing stops before the end. Ten
    // digits at most always fit in 64 bits.
    if (text.empty() || text.size() > 10 || error != std::errc{} ||
        end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string skyCode(EndlessLevel level) {
    const std::string numbers = std::to_string(level.seed) + "-" + std::to_string(level.difficulty);
    return "velmora-sky-" + std::to_string(generatorVersion) + "." + numbers + "-" +
           skyCheck(numbers);
}

ReadSkyCode readSkyCode(const CodeHead& head) {
    if (head.kind != "sky")
        return {std::nullopt, "the code is a " + head.kind + " code, not a sky code"};
    // A code of another version would fail the checksum below and be called altered, so both
    // version cases are answered first.
    if (head.version > generatorVersion)
        return {std::nullopt, "the sky code is of generator version " +
                                  std::to_string(head.version) +
                                  ", from a newer Velmora (this one's generator is version " +
                                  std::to_string(generatorVersion) + ")"};
    if (head.version < generatorVersion)
        return {std::nullopt, "the sky code is of generator version " +
                                  std::to_string(head.version) + ", whose skies this program (" +
                                  "generator version " + std::to_string(generatorVersion) +
                                  ") no longer builds"};
    const std::string_view body = head.body;
    const std::size_t first = body.find('-');
    // For "42-3-002a" the dashes are at 2 and 4, giving seed "42", difficulty "3" and check
    // "002a".
    const std::size_t second = first == std::string_view::npos ? first : body.find('-', first + 1);
    if (second == std::string_view::npos)
        return {std::nullopt, "the sky code is cut short"};
    const std::string_view check = body.substr(second + 1);
    // A check that is too short reads as a cut code; one that is too long is reported as altered
    // below.
    if (check.size() < 4)
        return {std::nullopt, "the sky code is cut short"};
    const auto seed = plainNumber(body.substr(0, first));
    const auto difficulty = plainNumber(body.substr(first + 1, second - first - 1));
    if (!seed || !difficulty || check.size() != 4 ||
        skyCheck(std::string(body.substr(0, second))) != check)
        return {std::nullopt, "the sky code is altered (its checksum does not match)"};
    // The difficulty is compared in 64 bits, before it is narrowed: 4294967297 would otherwise
    // become 1.
    if (*seed > highestSeed || *difficulty < lowestDifficulty || *difficulty > highestDifficulty)
        return {std::nullopt, "the sky code names no sky (seed or difficulty out of range)"};
    return {EndlessLevel{*seed, static_cast<std::uint32_t>(*difficulty)}, ""};
}

}  // namespace velmora
