/*
 * Prints a hash zero-padded to sixteen digits; the seventeenth char holds the terminator.
 */
#include "levels/content_hash.hpp"

#include <cstdio>

namespace velmora {

std::string contentHashText(std::uint64_t hash) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace velmora
