// The largest level the game takes: bounds that keep reading fast and play smooth.
#pragma once

#include <cstdint>

namespace velmora {

// A level file larger than this is refused before it is read: 4 MiB holds levels far
// beyond the body limit (a body record is at most a few dozen bytes by hand).
inline constexpr std::uint64_t maxLevelFileBytes = 4u * 1024u * 1024u;

// Point masses, planets, moons and black holes together.
inline constexpr std::uint64_t maxLevelBodies = 1000;

}  // namespace velmora
