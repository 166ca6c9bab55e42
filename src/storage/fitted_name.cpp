#include "storage/fitted_name.hpp"

#include <cstdint>

namespace velmora {
namespace {

// FNV-1a: stable across runs and builds, as a name on disk must be.
std::uint64_t nameHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string fittedName(std::string_view stem, std::string_view suffix, std::size_t limit) {
    if (stem.size() + suffix.size() <= limit) {
        return std::string(stem) + std::string(suffix);
    }
    constexpr std::size_t hashLength = 17;  // "~" and sixteen digits
    const std::size_t room =
        limit > suffix.size() + hashLength ? limit - suffix.size() - hashLength : 0;
    std::size_t keep = std::min(room, stem.size());
    // Never end inside a UTF-8 sequence.
    while (keep > 0 && keep < stem.size() &&
           (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    std::string name(stem.substr(0, keep));
    name += '~';
    const std::uint64_t hash = nameHash(stem);
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += "0123456789abcdef"[(hash >> shift) & 0xF];
    }
    name += suffix;
    return name;
}

}  // namespace velmora
