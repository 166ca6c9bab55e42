/*
 * Turns actions and clicks into changes of the Overlays state: flags, cursors, counters and
 * optional requests left there to be picked up. An action goes first to the list that is open
 * (level select, then settings, then keys), then to the rules of a watched replay, and last to the
 * switch that opens and closes things. The first to return true ends the path, and false from the
 * end leaves the action to the caller. Clicks take a path of their own through the row boxes, but
 * move the same cursors and leave the same requests.
 */
#include "app/input/overlay_keys.hpp"

#include <cmath>

#include "settings/binding_rows.hpp"
#include "settings/setting_rows.hpp"

namespace velmora {
namespace {

using enum KeyAction;

constexpr std::uint32_t lowestEndlessDifficulty = 1;
constexpr std::uint32_t highestEndlessDifficulty = 5;

bool handleLevelSelectAction(Overlays& overlays, KeyAction action, std::size_t levelCount) {
    // Must not be 0, since count - 1 would wrap; the caller checks levelCount first. With 3 rows,
    // up from row 0 gives 2 and down from row 2 gives 0. The >= below also brings back a cursor
    // left beyond a list that got shorter.
    const auto count = static_cast<std::uint32_t>(levelCount);
    switch (action) {
        case SpeedUp:
            overlays.cursor = overlays.cursor == 0 ? count - 1 : overlays.cursor - 1;
            return true;
        case SpeedDown:
            overlays.cursor = overlays.cursor + 1 >= count ? 0 : overlays.cursor + 1;
            return true;
        case Choose:
            overlays.chosenLevel = overlays.cursor;
            overlays.levelSelectShown = false;
            return true;
        case Watch:
            overlays.watchLevel = overlays.cursor;
            overlays.levelSelectShown = false;
            return true;
        case Editor:
            overlays.editLevel = overlays.cursor;
            overlays.levelSelectShown = false;
            return true;
        // Copying and pasting leave the list open, unlike the choices above, which close it.
        case CopyCode:
            overlays.copyLevel = overlays.cursor;
            return true;
        case PasteCode:
            overlays.pasteRequested = true;
            return true;
        case AimLeft:
        case AimRight: {
            // Only the last row has a difficulty. On other rows false sends the aim keys on to the
            // caller's later checks, which still keep them from the game while the list is open.
            if (overlays.cursor + 1 != count)
                return false;
            const std::uint32_t d = overlays.endlessDifficulty;
            // Stops at the ends instead of wrapping: right at 5 stays 5, and the key still counts
            // as taken.
            overlays.endlessDifficulty = action == AimLeft
                                             ? (d > lowestEndlessDifficulty ? d - 1 : d)
                                             : (d < highestEndlessDifficulty ? d + 1 : d);
            return true;
        }
        default:
            return false;
    }
}

bool handleKeysListAction(Overlays& overlays, KeyAction action) {
    switch (action) {
        // No range is kept here: up from page 0 gives -1, so a reader of keysPage has to wrap it.
        case SpeedUp:
            --overlays.keysPage;
            return true;
        case SpeedDown:
            ++overlays.keysPage;
            return true;
        case AimLeft:
        case AimRight:
            overlays.keysPad = !overlays.keysPad;
            return true;
        default:
            return false;
    }
}

bool handleSettingsAction(Overlays& overlays, KeyAction action) {
    const std::size_t rows = settingsOverlayRows();
    const bool actionRow = bindingRowAction(overlays.settingsCursor).has_value();
    switch (action) {
        case SpeedUp:
            // Adding rows before taking 1 keeps the unsigned sum from wrapping: with 10 rows, up
            // from 0 is (0 + 10 - 1) % 10 = 9. The note is cleared because it spoke of the row
            // being left.
            overlays.settingsCursor = (overlays.settingsCursor + rows - 1) % rows;
            overlays.settingsNote.clear();
            return true;
        case SpeedDown:
            overlays.settingsCursor = (overlays.settingsCursor + 1) % rows;
            overlays.settingsNote.clear();
            return true;
        // On a value's row this sets listening to false, so the key changes nothing there but is
        // still taken.
        case Choose:
            // An action's row listens for the control to give it.
            overlays.settingsListening = actionRow;
            return true;
        case AimRight:
            if (actionRow) {
                overlays.settingsListening = true;
                return true;
            }
            // A net count, not a list of presses: right, right, left before the next reading
            // leaves 1.
            ++overlays.settingsSteps;
            return true;
        case AimLeft:
            --overlays.settingsSteps;
            return true;
        default:
            return false;
    }
}

// While a replay plays, the actions that fly the ship do nothing, and pause holds the replay.
bool handleWatchingAction(Overlays& overlays, KeyAction action) {
    switch (action) {
        case Pause:
            overlays.watchPaused = !overlays.watchPaused;
            return true;
        case Launch:
        case SpeedUp:
        case SpeedDown:
        case AimLeft:
        case AimRight:
        case TypeAim:
            return true;
        case NextLevel:
        case Restart:
        case LevelSelect:
            // With watchOnly these are swallowed. Otherwise false lets LevelSelect reach the
            // switch that opens it, and lets the other two go on as if nothing were watched.
            return overlays.watchOnly;
        default:
            return false;
    }
}

// Actions on the window or the sound rather than on the game, fine steps, which only say
// how later presses count, and the pick, which a click makes wherever it lands: an open
// overlay lets them through. Every release passes too, so nothing stays held that was let
// go behind an overlay.
bool passesOverlay(KeyAction action) {
    switch (action) {
        case Quit:
        case Fullscreen:
        case Mute:
        case Fine:
        case Pick:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The order matters: an open list must see the speed, aim and choose actions before the watching
// rules, which would swallow them. Repeats serve only the lists, so a held key cannot flick an
// overlay open and shut.
bool handleOverlayAction(Overlays& overlays, const ActionEvent& event, std::uint32_t current,
                         std::size_t levelCount) {
    const KeyAction action = event.action;
    const bool press = event.phase == Phase::Press;
    // Counted before any return, so a press taken by a list counts as well.
    if (press)
        ++overlays.presses;
    const bool pressOrRepeat = press || event.phase == Phase::Repeat;
    // Held, the speed keys keep moving through the list.
    if (overlays.levelSelectShown && levelCount > 0 && pressOrRepeat &&
        handleLevelSelectAction(overlays, action, levelCount)) {
        return true;
    }
    if (overlays.settingsShown && pressOrRepeat && handleSettingsAction(overlays, action)) {
        return true;
    }
    if (overlays.keysShown && pressOrRepeat && handleKeysListAction(overlays, action)) {
        return true;
    }
    // A release always gives false here. A repeat is kept from the game only under an open
    // overlay, and only if it is not one of the passing actions.
    if (!press) {
        return overlays.open() && event.phase == Phase::Repeat && !passesOverlay(action);
    }
    // An open level select lies over the replay, so its keys are not treated as watching keys.
    if (overlays.watching && !overlays.levelSelectShown && handleWatchingAction(overlays, action)) {
        return true;
    }
    switch (action) {
        case Keys:
            overlays.keysShown = !overlays.keysShown;
            overlays.keysPage = 0;
            overlays.levelSelectShown = false;
            overlays.settingsShown = false;
            return true;
        case LevelSelect:
            // Without levels the list never opens, though the other two overlays still close.
            overlays.levelSelectShown = !overlays.levelSelectShown && levelCount > 0;
            overlays.keysShown = false;
            overlays.settingsShown = false;
            // A current level beyond the rows opens the list at the top.
            overlays.cursor = current < levelCount ? current : 0;
            return true;
        case KeyAction::Settings:
            overlays.settingsShown = !overlays.settingsShown;
            overlays.keysShown = false;
            overlays.levelSelectShown = false;
            return true;
        case Trail:
            overlays.trailShown = !overlays.trailShown;
            return true;
        case Editor:
            overlays.editRequested = true;
            return true;
        case Ghost:
            overlays.ghostShown = !overlays.ghostShown;
            return true;
        case AuthorGhost:
            overlays.authorGhostShown = !overlays.authorGhostShown;
            return true;
        case Hint:
            ++overlays.hintPresses;
            return true;
        case CopyFlight:
            overlays.copyFlight = true;
            return true;
        case Idea:
            overlays.ideaCardShown = !overlays.ideaCardShown;
            return true;
        case TypeAim:
            // An aim field already open makes open() true, so pressing the key again does not wipe
            // what was typed.
            if (!overlays.open()) {
                overlays.aimField = Overlays::AimField{};
            }
            return true;
        default:
            // Nothing reaches the game under an open overlay.
            return overlays.open() && !passesOverlay(action);
    }
}

bool clickListRow(Overlays& overlays, float x, float y, double seconds) {
    if (!overlays.levelSelectShown && !overlays.settingsShown) {
        return false;
    }
    const ListRowBox* hit = nullptr;
    for (const ListRowBox& box : overlays.rowBoxes) {
        const bool inside = x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
        // Boxes may overlap, so the nearest middle wins: with middles at 10 and 20, a click at 14
        // takes the first (4 against 6). On a tie the earlier box stays.
        if (inside && (hit == nullptr || std::abs(y - box.middle) < std::abs(y - hit->middle))) {
            hit = &box;
        }
    }
    // A miss forgets the last click, so row, gap, row is not a double click.
    if (hit == nullptr) {
        overlays.lastRowClick.reset();
        return false;
    }
    const std::uint32_t row = hit->row;
    // Clicks on one row at 1.0 and 1.3 seconds make a double, at 1.0 and 1.5 they do not.
    const bool second = overlays.lastRowClick && overlays.lastRowClick->row == row &&
                        seconds - overlays.lastRowClick->seconds <= doubleClickSeconds;
    // A third quick click starts over rather than playing twice.
    if (second) {
        overlays.lastRowClick.reset();
    } else {
        overlays.lastRowClick = Overlays::RowClick{row, seconds};
    }
    if (overlays.levelSelectShown) {
        overlays.cursor = row;
        if (second) {
            overlays.chosenLevel = row;
            overlays.levelSelectShown = false;
        }
    } else {
        overlays.settingsCursor = row;
        if (second) {
            ++overlays.settingsSteps;
        }
    }
    return true;
}

}  // namespace velmora
