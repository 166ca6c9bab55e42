// The actions added around the game's own table: the keys overlay, the level select, the
// settings, the flight trail, the editor, the ghosts (the best win's and
// the author's), the hint and the keys of watching a
// replay. Their state stays out of the InputState.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/input/action_event.hpp"
#include "rules/typed_aim.hpp"
#include "settings/control.hpp"

namespace velmora {

// Where a row of the open list stood when it was last drawn: virtual-screen units, y upwards.
struct ListRowBox {
    std::uint32_t row = 0;
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    // The height of the row's text, where it is nearest to the row.
    float middle = 0.0f;
};

// Two clicks on one row within this many seconds are a double click.
inline constexpr double doubleClickSeconds = 0.4;

struct Overlays {
    bool keysShown = false;
    // The page of the keys list, where it takes more than one; counted round the pages.
    int keysPage = 0;
    // The keys list shows the pad's buttons instead (the aim keys switch).
    bool keysPad = false;
    bool levelSelectShown = false;
    bool trailShown = true;
    // The ghost of the best win flies beside the player's ship, once there is a win.
    bool ghostShown = true;
    // The author's ghost (A): the shot of the level's top goal, to race; off until asked.
    bool authorGhostShown = false;
    // A replay is being watched: its own inputs fly the ship, and P stops and starts the
    // watching instead of the game.
    bool watching = false;
    bool watchPaused = false;
    // Watching is all there is (velmora --replay): the level keys stay out of it.
    bool watchOnly = false;
    // A level whose kept best win was chosen in the level select, to watch.
    std::optional<std::uint32_t> watchLevel;
    // The highlighted row of the level select.
    std::uint32_t cursor = 0;
    // What the level select says of one of its rows (W found no win to watch there), shown
    // while the cursor stays on that row.
    struct RowNotice {
        std::uint32_t row = 0;
        std::string text;
    };
    std::optional<RowNotice> notice;
    // E: the loop opens the level being played in the editor.
    bool editRequested = false;
    // A level chosen in the level select, for the loop to load.
    std::optional<std::uint32_t> chosenLevel;
    // A row of the level select whose code goes to the clipboard.
    std::optional<std::uint32_t> copyLevel;
    // The clipboard's code is to be opened from the level select.
    bool pasteRequested = false;
    // The last finished attempt's replay code goes to the clipboard.
    bool copyFlight = false;
    // S: the settings overlay, its highlighted row, and the steps asked of that row's
    // value since the loop last took them.
    bool settingsShown = false;
    std::size_t settingsCursor = 0;
    int settingsSteps = 0;
    // On an action's row of the settings: waiting for the key or pad button to give it,
    // then the control pressed, for the loop to check and bind; and what the binding did.
    bool settingsListening = false;
    std::optional<Control> settingsPressed;
    std::string settingsNote;
    // A row of the level select whose level E opens in the editor.
    std::optional<std::uint32_t> editLevel;
    // The player's own levels, listed after the campaign's, and the row of the one being
    // played while it is one of them.
    std::size_t ownLevels = 0;
    std::optional<std::uint32_t> ownPlayed;
    // Generated levels are played: the level select opens on the endless row, its last.
    bool endlessPlaying = false;
    // Presses of the hint key not yet seen by the hints.
    std::uint32_t hintPresses = 0;
    // The difficulty an endless run chosen in the level select starts at: the aim keys change
    // it while the endless row is highlighted.
    std::uint32_t endlessDifficulty = 1;
    // Every press of any action so far: the level's idea line goes at the first one.
    std::uint64_t presses = 0;
    // The card of what the level asks, brought back by its key.
    bool ideaCardShown = false;
    // The field an aim is typed into, open from its key until Enter sets the aim or Escape
    // leaves; what it says when Enter found no aim in it.
    struct AimField {
        std::string typed;
        std::string problem;
    };
    std::optional<AimField> aimField;
    // An aim typed and checked, for the loop to set on the resting ship.
    std::optional<AimTenths> typedAim;

    // The rows of the level select or the settings as last drawn, and the last click on one.
    std::vector<ListRowBox> rowBoxes;
    struct RowClick {
        std::uint32_t row = 0;
        double seconds = 0.0;
    };
    std::optional<RowClick> lastRowClick;

    // The keys list, the level select, the settings or the aim field cover the game.
    bool open() const { return keysShown || levelSelectShown || settingsShown || aimField; }
};

// One action. Returns true when it was taken here and the game's table must not see it:
// the added actions, and while an overlay is open every press but quit, fullscreen, mute,
// fine steps and the pick (the level select's speed keys move through it, choose plays the
// row, watch and editor watch and edit the row's level; in the settings the speed keys
// choose a row and the aim keys change its value; on the level select's last row, endless
// play, the aim keys change the difficulty it starts at; in the keys list the speed keys turn
// its pages). Releases always pass, so an action let go behind an overlay is not left held.
// `current` is the row of the level being played, where the select opens; `levelCount`
// the number of rows: the catalogue's, then the player's own levels.
bool handleOverlayAction(Overlays& overlays, const ActionEvent& event, std::uint32_t current,
                         std::size_t levelCount);

// A left click at the point (y upwards) at that time, on the level select or the settings:
// a click chooses the row under it, a second click on the same row soon after plays that
// level (the level select) or steps that setting on (the settings). True when it hit a row.
bool clickListRow(Overlays& overlays, float x, float y, double seconds);

}  // namespace velmora
