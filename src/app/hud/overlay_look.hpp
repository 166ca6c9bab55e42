// The look the panels over the game share: green text on a dark backdrop, in two sizes, on
// the 1280 x 720 virtual screen the HUD is laid out on.
#pragma once

#include "world/math.hpp"

namespace velmora::overlay_look {

inline constexpr Vec3 textColor{0.5f, 0.8f, 0.2f};
inline constexpr Vec3 problemColor{1.0f, 0.45f, 0.35f};
// Darker than the HUD's own panels: these sit where the stars are densest on some levels.
inline constexpr Vec4 panelColor{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr float lineScale = 0.5f;
inline constexpr float smallScale = 0.4f;
// Between a panel's edge and its text.
inline constexpr float margin = 5.0f;

// The editor fits more lines on its panels.
inline constexpr float editorTextScale = 0.3f;
inline constexpr float editorLineHeight = 19.0f;

}  // namespace velmora::overlay_look
