/*
 * Works out the HUD's boxes from the shared table, with y counted upwards from the bottom of the
 * screen. The functions for single boxes take widths as drawn, and hudKeepOut() feeds them the
 * reserved widths to get the area a sky's bodies must avoid. The level panel is computed first
 * there, because the room for the endless line depends on its right edge.
 */
#include "rules/hud_boxes.hpp"

#include <algorithm>

namespace velmora {

bool Rect::overlapsDisc(float cx, float cy, float radius) const {
    // The clamp gives the rectangle's point nearest the centre, which is the centre itself when it
    // lies inside. A disc that only touches an edge does not overlap.
    const float nearestX = std::clamp(cx, x, x + width);
    const float nearestY = std::clamp(cy, y, y + height);
    const float dx = cx - nearestX;
    const float dy = cy - nearestY;
    return dx * dx + dy * dy < radius * radius;
}

using namespace hud_box;

Rect hudLaunchPanel(float size) {
    const Rect& r = launchPanelAtOne;
    return {r.x, r.y * size, r.width * size, r.height * size};
}

Rect hudLevelPanel(std::size_t levelNameBytes, std::size_t optionalLines, float size) {
    const float height = levelPanelBaseHeight + lineStep * static_cast<float>(optionalLines);
    const float width =
        levelPanelWidthPerByte * static_cast<float>(levelNameBytes) + levelPanelBaseWidth;
    // The top stays as far below the screen's top as at size 1, times the size.
    const float top = screenHeight - (screenHeight - levelPanelTop) * size;
    return {levelPanelX, top - height * size, width * size, height * size};
}

Rect hudCountersPanel(float textWidth, float size) {
    const float top = screenHeight - countersTopGap * size;
    return {screenWidth - rightGap - textWidth - countersPadding * size,
            top - countersHeight * size, textWidth + countersPadding * size, countersHeight * size};
}

Rect hudSoundOffBox(float textWidth, float size) {
    const float scale = smallScale * size;
    const float baseline = screenHeight - soundOffBaselineGap * size;
    return {screenWidth - soundOffRightGap - textWidth, baseline - glyphBottom * scale, textWidth,
            (glyphTop + glyphBottom) * scale};
}

Rect hudEndlessPanel(float textWidth, std::size_t lines, float size) {
    const float top = screenHeight - endlessTopGap * size;
    // Zero lines count as one; `lines` is unsigned, so a bare `lines - 1` would wrap round to a
    // huge number.
    const float height =
        endlessHeight * size + lineStep * size * static_cast<float>(lines > 0 ? lines - 1 : 0);
    return {screenWidth - rightGap - textWidth - countersPadding * size, top - height,
            textWidth + countersPadding * size, height};
}

Rect hudEndlessKeepOut(const Rect& levelPanel, float size) {
    const float line = lineScale * size;
    const float whole = endlessTextReserve * line;
    // The room the endless line's layout wraps to, beside the level panel.
    const float room = screenWidth - rightGap - countersPadding * size -
                       (levelPanel.x + levelPanel.width + 10.0f * size);
    // At size 2 with a 20-byte name the level panel ends at 649, which leaves a room of 576 for a
    // line of 910, so two lines are reserved.
    if (size == 1.0f || whole <= room)
        return hudEndlessPanel(whole, 1, size);
    // Wrapped, or on one line no wider than the room: both fit in this.
    return hudEndlessPanel(std::max(room, endlessWrappedReserve * line), 2, size);
}

std::vector<Rect> hudKeepOut(std::size_t levelNameBytes, bool endless, float size) {
    const float line = lineScale * size;
    const Rect levelPanel = hudLevelPanel(levelNameBytes, levelPanelOptionalLines, size);
    Rect level = levelPanel;
    const float levelLine =
        levelLabelReserve + generatedNameByteReserve * static_cast<float>(levelNameBytes);
    // The text can outgrow its panel: 20 bytes at size 1 need 366.5 from the panel's left edge,
    // while the panel is 322 wide. Only this copy is widened; the endless line below is still laid
    // out against the panel itself.
    level.width = std::max(level.width, levelLineX - level.x + levelLine * line);
    std::vector<Rect> boxes{
        hudLaunchPanel(size),
        level,
        hudCountersPanel(countersTextReserve * line, size),
        hudSoundOffBox(soundOffTextReserve * smallScale * size, size),
    };
    if (endless)
        boxes.push_back(hudEndlessKeepOut(levelPanel, size));
    return boxes;
}

}  // namespace velmora
