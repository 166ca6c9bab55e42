// Where the HUD's panels and texts stand on the 1280 x 720 virtual screen, at any text size:
// one table for the HUD that lays them out and for everything that must keep clear of them
// (a generated sky's bodies, labels beside bodies). At size 1 each box is the game's own
// place; larger, a box grows from the screen corner it hangs from. Texts whose width the font
// decides are given a reserved width here, wide enough for the widest text each one shows.
#pragma once

#include <cstddef>
#include <vector>

#include "world/units.hpp"

namespace velmora {

// A rectangle in virtual-screen units, given by its lower-left corner.
struct Rect {
    float x;
    float y;
    float width;
    float height;

    bool operator==(const Rect&) const = default;
    bool overlapsDisc(float cx, float cy, float radius) const;
};

// The largest text size the game draws at (ui.scale times the screen's content scale is held
// within 1 and this).
inline constexpr float largestTextSize = 2.0f;

namespace hud_box {

// The HUD's corner lines (the contract's scale) and the smaller guide lines.
inline constexpr float lineScale = 0.5f;
inline constexpr float smallScale = 0.4f;
// Between a line and the next, at size 1.
inline constexpr float lineStep = 30.0f;

// Launch panel, bottom left.
inline constexpr Rect launchPanelAtOne{5.0f, 3.0f, 258.0f, 60.0f};
// Level panel, top left: its top edge 7 below the screen's top, 60 high with one more line
// for each optional line (FPS, status), as wide as 142 plus 9 for each byte of the name.
inline constexpr float levelPanelX = 5.0f;
inline constexpr float levelPanelTop = 713.0f;
inline constexpr float levelPanelBaseHeight = 60.0f;
inline constexpr float levelPanelBaseWidth = 142.0f;
inline constexpr float levelPanelWidthPerByte = 9.0f;
inline constexpr std::size_t levelPanelOptionalLines = 2;
// Counters panel, top right: its right edge 5 from the screen's, top 7 below the top, 60 high,
// its texts 8 in from its left edge and 15 narrower than it.
inline constexpr float rightGap = 5.0f;
inline constexpr float countersTopGap = 7.0f;
inline constexpr float countersHeight = 60.0f;
inline constexpr float countersPadding = 15.0f;
// "Sound off": right-aligned 10 from the edge, its baseline 90 below the top.
inline constexpr float soundOffRightGap = 10.0f;
inline constexpr float soundOffBaselineGap = 90.0f;
// The endless line's panel: its top 98 below the screen's top, 32 high for one line and a
// line step more for each further line.
inline constexpr float endlessTopGap = 98.0f;
inline constexpr float endlessHeight = 32.0f;
// The glyphs of the font's 48-pixel letters reach 38 above the baseline and 11 below.
inline constexpr float glyphTop = 38.0f;
inline constexpr float glyphBottom = 11.0f;

// Reserved text widths, in units of the font at scale 1 (48 pixels): the widest text each box
// shows, with room to spare. The widest counters line is "Boost 1   Boxes 3" (379); "Sound
// off" is 221; the endless line "Seed 4294967295   Difficulty 5   Run 999" is 905 on one
// line, and its widest part once wrapped "Difficulty 5   Run 999" 469.
inline constexpr float countersTextReserve = 400.0f;
// The level line of a generated level: "Level: " (143) and at most 29 a byte (its digits, '-'
// and the letters of "endless"). The panel behind it is narrower than a long name: 9 a byte.
inline constexpr float levelLabelReserve = 143.0f;
inline constexpr float generatedNameByteReserve = 29.0f;
inline constexpr float levelLineX = 10.0f;
inline constexpr float soundOffTextReserve = 230.0f;
inline constexpr float endlessTextReserve = 910.0f;
inline constexpr float endlessWrappedReserve = 480.0f;
// The longest level name the HUD shows for a generated level: "endless-4294967295-5".
inline constexpr std::size_t longestGeneratedName = 20;

}  // namespace hud_box

// The boxes at a text size.
Rect hudLaunchPanel(float size);
Rect hudLevelPanel(std::size_t levelNameBytes, std::size_t optionalLines, float size);
// The counters panel for texts `textWidth` wide (as drawn, at their scale).
Rect hudCountersPanel(float textWidth, float size);
// The box of "Sound off" `textWidth` wide as drawn.
Rect hudSoundOffBox(float textWidth, float size);
// The endless line's panel for `lines` lines, the widest `textWidth` wide as drawn.
Rect hudEndlessPanel(float textWidth, std::size_t lines, float size);
// The box the endless line may fill, under the counters and clear of the level panel: on
// one line while its reserved width fits beside the panel, else wrapped to two lines.
Rect hudEndlessKeepOut(const Rect& levelPanel, float size);

// Every box the HUD may fill while a generated level with a name of that length is played, at
// that size: the launch panel, the level panel with both optional lines and its level line,
// the counters, "Sound off", and with `endless` the endless line, the texts of variable
// width at their reserved widths. What a sky's bodies keep clear of.
std::vector<Rect> hudKeepOut(std::size_t levelNameBytes, bool endless, float size);

}  // namespace velmora
