#include "app/shell/run_game.hpp"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/editor/edit_from_game.hpp"
#include "app/hud/hud.hpp"
#include "app/hud/screen_layout.hpp"
#include "app/platform/game_window.hpp"
#include "app/platform/gamepad.hpp"
#include "app/platform/input_callbacks.hpp"
#include "app/platform/messages.hpp"
#include "app/play/endless_guide.hpp"
#include "app/play/game_sound.hpp"
#include "app/play/player_guide.hpp"
#include "app/play/replay_watch.hpp"
#include "app/shell/world_frame.hpp"
#include "levels/level_catalog.hpp"
#include "levels/terminal_text.hpp"
#include "render/gl.hpp"
#include "render/programs.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"
#include "rules/game.hpp"
#include "settings/setting_rows.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_reader.hpp"
#include "storage/user_folders.hpp"

#include <GLFW/glfw3.h>

namespace velmora {
namespace {

constexpr unsigned starDensity = 2;

std::filesystem::path settingsFile() {
    const std::filesystem::path folder = userConfigFolderFromEnvironment();
    return folder.empty() ? folder : folder / settingsFileName;
}

// The player's settings file, each line it could not use told on standard output.
Settings loadPlayerSettings() {
    const std::filesystem::path file = settingsFile();
    if (file.empty()) {
        return {};
    }
    LoadedSettings loaded = loadSettings(file);
    for (const std::string& message : loaded.messages) {
        std::cout << message << '\n';
    }
    return loaded.settings;
}

// What the viewer of a replay may not ask of the ship: the replay flies it.
void dropFlightRequests(InputState& input) {
    input.spacePressed = false;
    input.upPressed = false;
    input.downPressed = false;
    input.leftTurns = PendingTurns{};
    input.rightTurns = PendingTurns{};
    input.rotateLeftHeld = false;
    input.rotateRightHeld = false;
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

// E in the game, or on a row of the level select: the player's own level is edited where
// it lies, a campaign level as a copy among the player's own.
void editLevel(GLFWwindow* window, const Programs& programs, Game& game, PlayerGuide& guide,
               GameKeys& keys) {
    Overlays& overlays = guide.overlays;
    const auto campaign = static_cast<std::uint32_t>(levelCatalog.size());
    const std::optional<std::uint32_t> row = std::exchange(overlays.editLevel, std::nullopt);
    overlays.editRequested = false;
    const std::vector<OwnLevel>& own = guide.own.levels();
    if (row && *row >= campaign && *row - campaign < own.size()) {
        editOwnLevel(window, programs, own[*row - campaign].file, std::cout);
    } else if (row && *row < campaign) {
        editPlayedLevel(window, programs, levelCatalog[*row], std::cout);
    } else if (!row && guide.own.playing()) {
        editOwnLevel(window, programs, guide.own.playing()->file, std::cout);
    } else if (!row) {
        editPlayedLevel(window, programs, game.level.name, std::cout);
    }
    guide.own.refresh();
    installCallbacks(window);
    glfwSetWindowUserPointer(window, &keys);
    // Back where the level starts: the editor's test flights shared the input, and the
    // level being played may have been saved anew.
    game.input.levelChangeRequested = true;
    game.input.restartRequested = true;
}

// The steps asked in the settings overlay, made and written to the settings file.
void takeSettingsSteps(Overlays& overlays, Settings& settings) {
    const int steps = std::exchange(overlays.settingsSteps, 0);
    if (steps == 0 || !stepSetting(settings.display, overlays.settingsCursor, steps)) {
        return;
    }
    const std::string name(settingRows()[overlays.settingsCursor].name);
    const std::filesystem::path file = settingsFile();
    if (file.empty()) {
        std::cout << "Settings not saved: neither XDG_CONFIG_HOME nor HOME names a folder\n";
        return;
    }
    if (const auto failure =
            saveSettings(file, {{name, settingValueText(settings.display, name)}})) {
        std::cout << "Settings not saved in " << shownName(failure->place.string()) << ": "
                  << failure->reason << '\n';
    }
}

// Runs frames until the window is asked to close; with a replay to watch, from the first
// frame on.
void runFrames(GLFWwindow* window, Game& game, const Programs& programs, StarField& stars, Hud& hud,
               PlayerGuide& guide, GameSound& sound, const Clock& clock, const Replay* watchFirst,
               Settings& settings, GameKeys& keys, Gamepad& pad) {
    Overlays& overlays = guide.overlays;
    std::optional<ReplayWatch> watch;
    bool watchChosen = false;
    while (!glfwWindowShouldClose(window)) {
        game.beginFrame(clock());
        if (watchFirst != nullptr) {
            overlays.watching = true;
            overlays.watchOnly = true;
            watch.emplace(*watchFirst, game);
            watchFirst = nullptr;
        }
        // The endless row has no win to watch.
        if (overlays.watchLevel && !levelCatalog.empty() && !overlays.watchOnly &&
            *overlays.watchLevel < levelCatalog.size() + overlays.ownLevels) {
            guide.requestRow(game, *overlays.watchLevel);
            watchChosen = true;
        }
        overlays.watchLevel.reset();
        if (watch &&
            (game.input.levelChangeRequested || overlays.chosenLevel || asksForLevel(game.input))) {
            // Back to playing: what the viewer asked for is the player's again.
            watch.reset();
            overlays.watching = false;
            overlays.watchPaused = false;
        }
        if (watch) {
            dropFlightRequests(game.input);
        } else {
            guide.beforeRequests(game);
        }
        const bool watching = watch.has_value();
        const FrameEvent event = game.handleRequests(
            [&guide, &sound, watching](const Game& handled, const RequestOutcome& done) {
                if (!watching) {
                    guide.afterRequest(handled, done);
                }
                sound.observe(handled);
            });
        if (!watching) {
            // A pause toggled this frame without any request is an input of the next tick too.
            guide.replays.afterRequest(game, false);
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
                stars = generateStars(starDensity, clock());
                break;
            case FrameEvent::None:
                break;
        }
        sound.observe(game);
        if (watch) {
            watch->runTicks(game, overlays.watchPaused || overlays.open(),
                            [&sound](const Game& ticked) { sound.observe(ticked); });
            if (const auto line = watch->takeEndLine(game)) {
                std::cout << *line << '\n';
            }
        } else {
            advanceWorld(game, guide.overlays, [&guide, &sound](const Game& ticked) {
                guide.afterTick(ticked);
                sound.observe(ticked);
            });
        }
        const std::optional<GhostPicture> ghost = watch ? std::nullopt : guide.shownGhost();
        drawScene(programs, game, stars, clock, guide.shownTrail(), ghost ? &*ghost : nullptr,
                  settings.display);
        // The text is what tells the player how the attempt went: it stands over every
        // body and over the field view.
        beginTextLayer();
        // On a screen of many pixels to the inch the window system says how much larger
        // text must be to read as usual.
        float contentScaleX = 1.0f;
        float contentScaleY = 1.0f;
        glfwGetWindowContentScale(window, &contentScaleX, &contentScaleY);
        const float size = textSizeFor(settings.display.uiScale, contentScaleX);
        if (game.input.hudVisible) {
            hud.draw(programs, game, settings.display, size);
        }
        guide.draw(programs, game, settings, size);
        if (watch && game.input.hudVisible) {
            watch->drawLabel(programs, overlays.watchPaused);
        }
        glfwSwapBuffers(window);
        glfwPollEvents();
        pad.poll(overlays.levelSelectShown, clock(), [window, &keys](const PadKeyEvent& event) {
            routeGameKey(window, keys, event.key, windowKeyAction(event.action));
        });
        takeSettingsSteps(overlays, settings);
        if (overlays.editRequested || overlays.editLevel) {
            editLevel(window, programs, game, guide, keys);
        }
    }
    if (watch && !game.session.gameOver) {
        std::cout << watch->stoppedLine() << '\n';
    }
}

// The window, the OpenGL functions and everything drawn with them; empty (the failure told)
// when the window or the functions could not be had.
GLFWwindow* openGraphics() {
    GLFWwindow* const window = openGameWindow(inputState);
    if (window == nullptr) {
        std::cout << windowFailedMessage << '\n';
        glfwTerminate();
        return nullptr;
    }
    if (!loadGraphicsFunctions()) {
        std::cout << loaderFailedMessage << '\n';
        return nullptr;
    }
    setRenderState();
    return window;
}

int playInWindow(GLFWwindow* window, const Programs& programs, Game& game, StarField& stars,
                 const Clock& clock, const Replay* watch, Settings& settings,
                 std::unique_ptr<EndlessPlay> endless = nullptr) {
    Hud hud;
    PlayerGuide guide(game, std::cout);
    if (endless) {
        guide.endless.adopt(std::move(endless));
    }
    GameKeys keys{guide.overlays, KeyTranslation(settings.keys, keyPrintingOnLayout)};
    game.levelSource = [&guide](Level& loaded, bool restart) {
        if (const auto generated = guide.endless.load(loaded, restart)) {
            return *generated;
        }
        return guide.own.load(loaded, restart);
    };
    glfwSetWindowUserPointer(window, &keys);
    GameSound sound = GameSound::open(std::cout);

    const std::filesystem::path configFolder = userConfigFolderFromEnvironment();
    Gamepad pad(configFolder.empty() ? configFolder : configFolder / "gamecontrollerdb.txt",
                std::cout);
    runFrames(window, game, programs, stars, hud, guide, sound, clock, watch, settings, keys, pad);
    game.levelSource = nullptr;
    glfwSetWindowUserPointer(window, nullptr);

    glfwTerminate();
    return 0;
}

// Frames of the first sky being charted until it is ready, the line at the text size;
// false when the window was closed meanwhile.
bool waitForFirstSky(GLFWwindow* window, const Programs& programs, const EndlessPlay& play,
                     float uiScale) {
    const double since = glfwGetTime();
    while (!play.nextReady()) {
        if (glfwWindowShouldClose(window)) {
            return false;
        }
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        beginTextLayer();
        float contentScaleX = 1.0f;
        float contentScaleY = 1.0f;
        glfwGetWindowContentScale(window, &contentScaleX, &contentScaleY);
        const float size = textSizeFor(uiScale, contentScaleX);
        drawChartingLine(programs, play.candidatesTried(), glfwGetTime() - since, 360.0f,
                         0.5f * size);
        glfwSwapBuffers(window);
        glfwWaitEventsTimeout(0.1);
    }
    // Keys pressed while waiting were meant for no level.
    inputState.presses.clear();
    inputState.spacePressed = false;
    inputState.upPressed = false;
    inputState.downPressed = false;
    inputState.levelChangeRequested = false;
    inputState.restartRequested = false;
    return true;
}

}  // namespace

int runGame(Level& level) {
    return runGame(level, nullptr);
}

int runGame(Level& level, const Replay* watch) {
    Settings settings = loadPlayerSettings();
    const Clock clock = [] { return glfwGetTime(); };
    // Made before the window system starts, while the clock still reads 0: the first
    // star field and the marker's first angle are the same in every run.
    Game game(level, inputState, clock);
    StarField stars = generateStars(starDensity, clock());

    GLFWwindow* const window = openGraphics();
    if (window == nullptr) {
        return -1;
    }
    const Programs programs = buildPrograms();
    setLight(programs);
    loadGlyphs();
    return playInWindow(window, programs, game, stars, clock, watch, settings);
}

int runEndlessGame(std::uint64_t seed, std::uint32_t difficulty) {
    Settings settings = loadPlayerSettings();
    const Clock clock = [] { return glfwGetTime(); };
    auto play = std::make_unique<EndlessPlay>(seed, difficulty);
    std::cout << "Endless run: seed " << seed << ", difficulty " << difficulty << '\n';
    GLFWwindow* const window = openGraphics();
    if (window == nullptr) {
        return -1;
    }
    const Programs programs = buildPrograms();
    setLight(programs);
    loadGlyphs();
    if (!waitForFirstSky(window, programs, *play, settings.display.uiScale)) {
        glfwTerminate();
        return 0;
    }
    Level level;
    play->load(level, false);
    level.registerBodies();
    Game game(level, inputState, clock);
    StarField stars = generateStars(starDensity, clock());
    return playInWindow(window, programs, game, stars, clock, nullptr, settings, std::move(play));
}

}  // namespace velmora
