// app/play/: around an attempt. Uses app/hud, app/input, audio, generator, editor.
//
// PlayerGuide: everything added around the game to teach it and to show the player how
// they are doing: the hints, the attempt counter and supplies, the keys overlay, the
// level select, the flight trail and the kept progress. It watches the game from the
// loop and draws after the HUD, where none of the HUD's own text stands.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/aim_hint.hpp"
#include "app/input/overlay_keys.hpp"
#include "app/play/attempt_replays.hpp"
#include "app/play/endless_guide.hpp"
#include "app/play/own_level_play.hpp"
#include "app/play/pasted_code.hpp"
#include "levels/level_catalog.hpp"
#include "progress/progress_keeper.hpp"
#include "render/programs.hpp"
#include "rules/attempt_watcher.hpp"
#include "rules/game.hpp"
#include "rules/hint_ladder.hpp"
#include "settings/settings.hpp"

namespace velmora {

// The campaign's levels and the index of the one being played, as the game keeps them.
struct Campaign {
    const LevelCatalog& levels;
    std::uint32_t& index;
};

class PlayerGuide {
  public:
    // Reads the kept progress; its problems are told on `out`.
    PlayerGuide(const Game& game, Campaign campaign, std::ostream& out);

    // Before the frame's requests: a level chosen in the level select becomes a request
    // to load it the way the next-level key does.
    void beforeRequests(Game& game);
    // A request to load the level of that row of the level select: the catalogue's, then
    // the player's own levels; the last row starts endless play.
    void requestRow(Game& game, std::uint32_t row);
    // The name of the level of that row as the level select shows it, when no best win of
    // it is kept (the endless row never has one); nothing when there is one to watch. The
    // row's file is read on its own: the level played stays as it is.
    std::optional<std::string> rowWithoutKeptWin(std::uint32_t row);
    // After each request the game handled.
    void afterRequest(const Game& game, const GameEvents& events);
    void afterTick(const Game& game, const GameEvents& events);

    // The path to draw under the trajectory preview; empty while the trail is off.
    const std::vector<Vec2>& shownTrail() const;
    // The ghosts to draw: the best win's and the author's, each while it is on and flying
    // or landed.
    std::vector<GhostPicture> shownGhosts() const;

    // The added lines (with the HUD, while it is shown) and the open overlay, with the
    // player's settings (the keys in force, the settings overlay's values).
    // `size` is the text size (1 to 2): at 1 every text stands where it always has.
    // Returns where the rows of the list drawn stand, for the pointer (none: no list).
    std::vector<ListRowBox> draw(const Programs& programs, const Game& game,
                                 const Settings& settings, float size = 1.0f) const;

    // The level select chooses the campaign's level to play next.
    Campaign campaign;
    Overlays overlays;
    // What the screen says of the settings file's unusable lines, until the first key.
    std::optional<std::string> settingsNotice;
    AttemptWatcher watcher;
    ProgressKeeper keeper;
    AttemptReplays replays;
    OwnLevelPlay own;
    EndlessGuide endless;
    HintLadder hints;
    // Codes: what the loop puts on the clipboard, what it took from it for the level
    // select, and the code pasted last.
    std::optional<std::string> clipboardOut;
    std::optional<std::string> pasteIn;
    PastedCode pasted;
    // A level of no catalogue whose idea is known where it was made (the daily sky): its
    // name and idea, named when it starts as a generated sky's are.
    std::optional<std::pair<std::string, std::string>> startIdea;

  private:
    void keepNews();
    // Ctrl+C in the level select, at the banner, and Ctrl+V in the level select.
    void copyRowCode(std::uint32_t row);
    void copyFlightCode(const Game& game);
    void takePaste(Game& game, const std::string& text);
    // The pasted code's line over the level select while it is open.
    void showPaste();
    // The banner's line on the medals the attempt earned, once it is known.
    std::optional<std::string> medalLine() const;
    // The level select's last row, after the catalogue's and the player's own levels.
    std::uint32_t endlessRow() const;
    // The overlays' view of the player's own levels, after the list or the level changed.
    void showOwnLevels();
    bool selectWasShown = false;
    // The hint key's presses, and the solve behind the hints once they are offered.
    void followHints();
    // Shades the hint's sector; returns the hint line while hints are offered.
    std::optional<std::string> drawHint(const Programs& programs, const Game& game,
                                        const KeyBindings& keys) const;

    // The level as the current attempt started it: what the hints are solved on.
    Level levelAtStart;
    // The seed the level select's endless row offers (shown there, so it can be shared).
    std::uint64_t endlessSeed;
    // The level whose idea line is up, until the first press after it started.
    std::string ideaLevel;
    std::uint64_t pressesAtIdea = 0;
    // The line naming the level and its idea; empty for a level without one.
    std::optional<std::string> ideaLine(const Game& game) const;
    // The idea line with the level's card beside it: as the level starts while the level is
    // not won yet, and whenever the card's key asks for it.
    std::optional<std::string> shownIdea(const Game& game) const;
    std::uint32_t solvedVisit = 0;
    std::unique_ptr<HintSolver> hintSolver;
};

}  // namespace velmora
