// Physical constants shared by every body, in virtual-screen units and ticks.
#pragma once

namespace velmora {

inline constexpr float gravitationalConstant = 3.33715f;

// How far beyond a body's surface the ship and its preview count as touching it.
inline constexpr float shipContactDistance = 1.7f;
// The same for fired boxes: the float just above 1.675.
inline constexpr float boxContactDistance = 1.6750001f;

inline constexpr float fullTurn = 6.2831855f;
inline constexpr float quarterTurn = 1.5707964f;

}  // namespace velmora
