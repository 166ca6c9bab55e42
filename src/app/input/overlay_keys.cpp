#include "app/input/overlay_keys.hpp"

#include <GLFW/glfw3.h>

#include "settings/setting_rows.hpp"

namespace velmora {
namespace {

bool handleLevelSelectKey(Overlays& overlays, int key, std::size_t levelCount) {
    const auto count = static_cast<std::uint32_t>(levelCount);
    switch (key) {
        case GLFW_KEY_UP:
            overlays.cursor = overlays.cursor == 0 ? count - 1 : overlays.cursor - 1;
            return true;
        case GLFW_KEY_DOWN:
            overlays.cursor = overlays.cursor + 1 >= count ? 0 : overlays.cursor + 1;
            return true;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            overlays.chosenLevel = overlays.cursor;
            overlays.levelSelectShown = false;
            return true;
        case GLFW_KEY_W:
            overlays.watchLevel = overlays.cursor;
            overlays.levelSelectShown = false;
            return true;
        case GLFW_KEY_E:
            overlays.editLevel = overlays.cursor;
            overlays.levelSelectShown = false;
            return true;
        default:
            return false;
    }
}

bool handleKeysListKey(Overlays& overlays, int key) {
    switch (key) {
        case GLFW_KEY_UP:
            --overlays.keysPage;
            return true;
        case GLFW_KEY_DOWN:
            ++overlays.keysPage;
            return true;
        default:
            return false;
    }
}

bool handleSettingsKey(Overlays& overlays, int key) {
    switch (key) {
        case GLFW_KEY_UP:
            overlays.settingsCursor =
                (overlays.settingsCursor + settingRowCount - 1) % settingRowCount;
            return true;
        case GLFW_KEY_DOWN:
            overlays.settingsCursor = (overlays.settingsCursor + 1) % settingRowCount;
            return true;
        case GLFW_KEY_LEFT:
            --overlays.settingsSteps;
            return true;
        case GLFW_KEY_RIGHT:
            ++overlays.settingsSteps;
            return true;
        default:
            return false;
    }
}

// While a replay plays, the keys that fly the ship do nothing, and P holds the replay.
bool handleWatchingKey(Overlays& overlays, int key) {
    switch (key) {
        case GLFW_KEY_P:
            overlays.watchPaused = !overlays.watchPaused;
            return true;
        case GLFW_KEY_SPACE:
        case GLFW_KEY_UP:
        case GLFW_KEY_DOWN:
        case GLFW_KEY_LEFT:
        case GLFW_KEY_RIGHT:
            return true;
        case GLFW_KEY_N:
        case GLFW_KEY_R:
        case GLFW_KEY_L:
            return overlays.watchOnly;
        default:
            return false;
    }
}

// Keys that act on the window or the sound rather than on the game, and Shift, which only
// says how later presses count: an open overlay lets them through. Every release passes
// too, so nothing stays held that was let go behind an overlay.
bool passesOverlay(int key) {
    switch (key) {
        case GLFW_KEY_ESCAPE:
        case GLFW_KEY_F:
        case GLFW_KEY_M:
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool handleOverlayKey(Overlays& overlays, int key, int action, std::uint32_t current,
                      std::size_t levelCount) {
    const bool press = action == GLFW_PRESS;
    // Held, Up and Down keep moving through the list.
    if (overlays.levelSelectShown && levelCount > 0 && (press || action == GLFW_REPEAT) &&
        handleLevelSelectKey(overlays, key, levelCount)) {
        return true;
    }
    if (overlays.settingsShown && (press || action == GLFW_REPEAT) &&
        handleSettingsKey(overlays, key)) {
        return true;
    }
    if (overlays.keysShown && (press || action == GLFW_REPEAT) &&
        handleKeysListKey(overlays, key)) {
        return true;
    }
    if (!press) {
        return overlays.open() && action == GLFW_REPEAT && !passesOverlay(key);
    }
    if (overlays.watching && !overlays.levelSelectShown && handleWatchingKey(overlays, key)) {
        return true;
    }
    switch (key) {
        case GLFW_KEY_H:
        case GLFW_KEY_F1:
            overlays.keysShown = !overlays.keysShown;
            overlays.keysPage = 0;
            overlays.levelSelectShown = false;
            overlays.settingsShown = false;
            return true;
        case GLFW_KEY_L:
            overlays.levelSelectShown = !overlays.levelSelectShown && levelCount > 0;
            overlays.keysShown = false;
            overlays.settingsShown = false;
            overlays.cursor = current < levelCount ? current : 0;
            return true;
        case GLFW_KEY_S:
            overlays.settingsShown = !overlays.settingsShown;
            overlays.keysShown = false;
            overlays.levelSelectShown = false;
            return true;
        case GLFW_KEY_V:
            overlays.trailShown = !overlays.trailShown;
            return true;
        case GLFW_KEY_E:
            overlays.editRequested = true;
            return true;
        case GLFW_KEY_B:
            overlays.ghostShown = !overlays.ghostShown;
            return true;
        case GLFW_KEY_I:
            ++overlays.hintPresses;
            return true;
        default:
            // Nothing reaches the game under an open overlay.
            return overlays.open() && !passesOverlay(key);
    }
}

}  // namespace velmora
