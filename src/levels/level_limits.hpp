// The largest level the game takes: bounds that keep reading fast and play smooth.
#pragma once

#include <cstdint>

namespace velmora {

// A level file larger than this is refused before it is read: 4 MiB holds levels far
// beyond the body limit (a body record is at most a few dozen bytes by hand).
inline constexpr std::uint64_t maxLevelFileBytes = 4u * 1024u * 1024u;

// Point masses, planets, moons and black holes together. Every body costs each frame a
// draw, a gravity term in each of the field view's 14,400 samples and in each of the
// preview's 2,000 steps: at this count, with every overlay on, the bodies' share of a
// frame on the software renderer is about one frame at 30 frames a second
// (bench/render/largest_level_bench).
inline constexpr std::uint64_t maxLevelBodies = 200;

}  // namespace velmora
