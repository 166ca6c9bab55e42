#include "app/shell/game_frames.hpp"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "app/editor/edit_from_game.hpp"
#include "app/hud/access_text.hpp"
#include "app/hud/mouse_aim_drawing.hpp"
#include "app/hud/screen_layout.hpp"
#include "app/platform/clipboard.hpp"
#include "app/platform/game_window.hpp"
#include "app/shell/player_settings.hpp"
#include "app/shell/world_frame.hpp"
#include "generator/endless_run.hpp"
#include "levels/share_code.hpp"
#include "levels/terminal_text.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "rules/aim_grid.hpp"

namespace velmora {
namespace {

// What the viewer of a replay may not ask of the ship: the replay flies it.
void dropFlightRequests(InputState& input) {
    input.spacePressed = false;
    input.upPressed = false;
    input.downPressed = false;
    input.leftTurns = PendingTurns{};
    input.rightTurns = PendingTurns{};
    input.rotateLeftHeld = false;
    input.rotateRightHeld = false;
    input.aimDrag.drop();
    std::erase_if(input.presses, [](const RequestPress& press) {
        return press.request != Request::NextLevel && press.request != Request::Restart;
    });
}

// A restart or another level: the viewer goes back to playing.
bool asksForLevel(const InputState& input) {
    return std::ranges::any_of(input.presses, [](const RequestPress& press) {
        return press.request == Request::NextLevel || press.request == Request::Restart;
    });
}

// An aim typed into its field, set on the resting ship as steering would leave it; in
// flight, or once the attempt is over, the field closes with nothing set.
void followAimField(Game& game, Overlays& overlays) {
    const bool resting = game.ship.launchState == LaunchState::Resting && !game.session.gameOver;
    if (!resting) {
        overlays.aimField.reset();
        overlays.typedAim.reset();
        return;
    }
    if (const auto aim = std::exchange(overlays.typedAim, std::nullopt)) {
        game.ship.launchAngle = launchAngleFor(aim->angle / 10.0);
        game.ship.heading = game.ship.launchAngle;
        game.ship.launchSpeed = launchSpeedFor(aim->speed / 10.0);
        game.ship.restOn(game.level.planets.at(0));
    }
}

// E in the game, or on a row of the level select: the player's own level is edited where
// it lies, a campaign level as a copy among the player's own.
void editLevel(const GamePieces& p) {
    Overlays& overlays = p.guide.overlays;
    const LevelCatalog& levels = p.guide.campaign.levels;
    const auto campaign = static_cast<std::uint32_t>(levels.size());
    const std::optional<std::uint32_t> row = std::exchange(overlays.editLevel, std::nullopt);
    overlays.editRequested = false;
    const std::vector<OwnLevel>& own = p.guide.own.levels();
    const Settings& settings = p.settings;
    if (row && *row >= campaign && *row - campaign < own.size()) {
        editOwnLevel(p.graphics, p.game.input, own[*row - campaign].file, settings, std::cout);
    } else if (row && *row < campaign) {
        editPlayedLevel(p.graphics, p.game.input, levels[*row], settings, std::cout);
    } else if (!row && p.guide.own.playing()) {
        editOwnLevel(p.graphics, p.game.input, p.guide.own.playing()->file, settings, std::cout);
    } else if (const EndlessPlay* const run = p.guide.endless.run();
               !row && run != nullptr && run->current() &&
               endlessLevelName(*run->current()) == p.game.level.name) {
        // A generated sky has no file in the levels folder: its text is the run's.
        editGeneratedLevel(p.graphics, p.game.input, p.game.level.name, *run->currentText(),
                           settings, std::cout);
    } else if (!row) {
        editPlayedLevel(p.graphics, p.game.input, p.game.level.name, settings, std::cout);
    }
    p.guide.own.refresh();
    attachGameKeys(p.graphics.window(), &p.keys);
    // Back where the level starts: the editor's test flights shared the input, and the
    // level being played may have been saved anew.
    p.game.input.levelChangeRequested = true;
    p.game.input.restartRequested = true;
}

}  // namespace

GameFrames::GameFrames(GamePieces pieces, const Replay* watchFirst)
    : p(pieces), watchFirst(watchFirst) {}

void GameFrames::update() {
    Game& game = p.game;
    PlayerGuide& guide = p.guide;
    GameSound& sound = p.sound;
    Overlays& overlays = guide.overlays;
    game.beginFrame(p.clock());
    if (watchFirst != nullptr) {
        overlays.watching = true;
        overlays.watchOnly = true;
        watch.emplace(*watchFirst, game);
        watchFirst = nullptr;
    }
    // The endless row has no win to watch.
    const LevelCatalog& levels = guide.campaign.levels;
    if (overlays.watchLevel && !levels.empty() && !overlays.watchOnly) {
        // Without a win to watch nothing changes: the level select stays open and says why.
        if (const auto without = guide.rowWithoutKeptWin(*overlays.watchLevel)) {
            const std::string said = "No kept win on " + shownName(*without) + " to watch";
            std::cout << said << '\n';
            overlays.notice = Overlays::RowNotice{*overlays.watchLevel, said};
            overlays.levelSelectShown = true;
        } else {
            guide.requestRow(game, *overlays.watchLevel);
            watchChosen = true;
        }
    }
    overlays.watchLevel.reset();
    if (!overlays.levelSelectShown) {
        overlays.notice.reset();
    }
    if (watch &&
        (game.input.levelChangeRequested || overlays.chosenLevel || asksForLevel(game.input))) {
        // Back to playing: what the viewer asked for is the player's again.
        watch.reset();
        overlays.watching = false;
        overlays.watchPaused = false;
    }
    if (std::exchange(overlays.pasteRequested, false)) {
        // Nothing larger than a code is taken from the clipboard.
        guide.pasteIn = clipboardText(p.graphics.window(), longestCode + 2).value_or("");
    }
    if (watch) {
        dropFlightRequests(game.input);
        overlays.aimField.reset();
        overlays.typedAim.reset();
    } else {
        followAimField(game, overlays);
        guide.beforeRequests(game);
    }
    if (guide.clipboardOut) {
        copyToClipboard(p.graphics.window(), *std::exchange(guide.clipboardOut, std::nullopt));
    }
    const bool watching = watch.has_value();
    const FrameEvent event = game.handleRequests(
        [&guide, &sound, watching](const Game& handled, const GameEvents& events) {
            if (!watching) {
                guide.afterRequest(handled, events);
            }
            sound.play(events);
        });
    if (!watching) {
        // A pause toggled this frame without any request is an input of the next tick too.
        guide.replays.afterRequest(game, {});
    }
    if (std::exchange(watchChosen, false)) {
        if (auto best = guide.replays.keeper.bestWin(game.level.name, game.level.contentHash)) {
            overlays.watching = true;
            watch.emplace(std::move(*best), game);
        } else {
            std::cout << "No kept win on " << shownName(game.level.name) << " to watch\n";
        }
    }
    switch (event) {
        case FrameEvent::NextLevelLoaded:
            p.stars = generateStars(gameStarDensity, p.clock());
            break;
        case FrameEvent::None:
            break;
    }
    sound.followMute(game.input);
    sound.followVolume(p.settings.comfort.volume);
    // The aim keys as the player set them, from the settings overlay too.
    game.input.holdDelay = static_cast<double>(p.settings.comfort.holdDelayTenths) / 10.0;
    game.input.heldTurnTenths = p.settings.comfort.turnTenths;
    if (watch) {
        watch->runTicks(game, overlays.watchPaused || overlays.open(),
                        [&sound](const Game&, const GameEvents& events) { sound.play(events); });
        if (const auto line = watch->takeEndLine(game)) {
            std::cout << *line << '\n';
        }
    } else {
        advanceWorld(game, overlays,
                     [&guide, &sound](const Game& ticked, const GameEvents& events) {
                         guide.afterTick(ticked, events);
                         sound.play(events);
                     });
    }
    textSize = textSizeFor(p.settings.display.uiScale, windowContentScale(p.graphics.window()));
    if (game.input.hudVisible) {
        hud.update(game, textSize);
    }
    hud.textColor = textColourOf(p.settings.comfort.textColour);
    hud.panelAlpha = hudPanelAlphaOf(p.settings.comfort);
}

void GameFrames::draw() {
    const Game& game = p.game;
    const std::vector<GhostPicture> ghosts =
        watch ? std::vector<GhostPicture>{} : p.guide.shownGhosts();
    // The scene samples the field grid for the field view; nothing else of the game changes.
    drawScene(p.graphics.programs(), p.game, p.stars, p.clock, p.guide.shownTrail(), ghosts,
              p.settings.display);
    // The text is what tells the player how the attempt went: it stands over every
    // body and over the field view.
    beginTextLayer();
    if (game.input.hudVisible) {
        hud.draw(p.graphics.programs(), game, p.settings.display, textSize);
    }
    if (!watch && !p.guide.overlays.open()) {
        drawMouseAim(p.graphics.programs(), game.input);
    }
    p.guide.overlays.rowBoxes = p.guide.draw(p.graphics.programs(), game, p.settings, textSize);
    if (watch && game.input.hudVisible) {
        watch->drawLabel(p.graphics.programs(), p.guide.overlays.watchPaused,
                         textColourOf(p.settings.comfort.textColour));
    }
}

void GameFrames::afterEvents() {
    Overlays& overlays = p.guide.overlays;
    GLFWwindow* const window = p.graphics.window();
    GameKeys& keys = p.keys;
    padActed = false;
    p.pad.poll(p.clock(), [this, window, &keys](const PadEvent& event) {
        padActed = true;
        routeGameControl(window, keys, padControl(event.button, event.layered), event.phase);
    });
    takeSettingsSteps(overlays, p.settings, p.game.input, std::cout);
    keepMute(p.game.input, p.settings, std::cout);
    takeBinding(overlays, p.settings, keys.translation, std::cout);
    if (overlays.editRequested || overlays.editLevel) {
        editLevel(p);
        // Back from the editor the game is the player's at once.
        padActed = true;
    }
}

bool GameFrames::still() const {
    const Overlays& overlays = p.guide.overlays;
    return watch ? overlays.watchPaused || overlays.open() : p.game.input.paused || overlays.open();
}

void GameFrames::finish() {
    if (watch && !p.game.session.gameOver) {
        std::cout << watch->stoppedLine() << '\n';
    }
}

}  // namespace velmora
