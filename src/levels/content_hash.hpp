// ContentHash: a fingerprint of the values a level file was read as.
//
// Two files that read to the same numbers play the same to the bit, so a replay recorded
// on one still proves itself on the other; any changed number (a colour, an unused point-mass
// field) changes the fingerprint. FNV-1a over 64 bits: small, fixed and documented, made to
// notice change, not to resist someone forging a collision.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace velmora {

class ContentHash {
  public:
    // A count, an index or a direction, as the reader took it.
    void add(std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            state ^= (value >> (8 * byte)) & 0xffu;
            state *= prime;
        }
    }
    // A real number by its bit pattern: -0 and 0 differ, as they may in a flight.
    void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }

    std::uint64_t value() const { return state; }

  private:
    static constexpr std::uint64_t prime = 0x100000001b3u;
    std::uint64_t state = 0xcbf29ce484222325u;
};

// Sixteen lower-case hexadecimal digits.
std::string contentHashText(std::uint64_t hash);

}  // namespace velmora
