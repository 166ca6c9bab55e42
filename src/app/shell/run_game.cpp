/*
 * Sets up a game around a level, runs its frames and takes it down again. The settings are read
 * first, then the window is opened, and playInWindow builds the guide, keys, sound and pad and
 * hands them to GameFrames by reference. An endless run has a stage before that: FirstSkyFrames
 * holds the window until the first sky is ready, and only then are the level and the Game made.
 * The window and the Game are given the same inputState.
 */
#include "app/shell/run_game.hpp"

#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "app/hud/access_text.hpp"
#include "app/hud/screen_layout.hpp"
#include "app/input/mouse_aim.hpp"
#include "app/platform/frame_loop.hpp"
#include "app/platform/game_graphics.hpp"
#include "app/platform/game_window.hpp"
#include "app/platform/gamepad.hpp"
#include "app/platform/input_callbacks.hpp"
#include "app/play/endless_guide.hpp"
#include "app/play/game_sound.hpp"
#include "app/play/player_guide.hpp"
#include "app/shell/game_frames.hpp"
#include "app/shell/player_settings.hpp"
#include "levels/level_catalog.hpp"
#include "render/gl.hpp"
#include "render/render_state.hpp"
#include "render/star_field.hpp"
#include "rules/game.hpp"
#include "storage/user_folders.hpp"

namespace velmora {
namespace {

// Owns the guide, keys, sound and pad for as long as the frames run; the game, stars and settings
// stay the caller's. The order of the locals matters: keys refers into guide, and frames refers to
// them both, so frames is made last and destroyed first.
int playInWindow(const GameGraphics& graphics, Game& game, StarField& stars, const Clock& clock,
                 const Replay* watch, Settings& settings, const std::vector<std::string>& told,
                 std::unique_ptr<EndlessPlay> endless = nullptr, const std::string& idea = {}) {
    PlayerGuide guide(game, {levelCatalog, levelIndex}, std::cout);
    if (!idea.empty()) {
        guide.startIdea = {{game.level.name, idea}};
    }
    guide.settingsNotice = settingsNoticeText(told);
    // Kept from the last game, as the player left it.
    game.input.muted = settings.comfort.muted;
    if (endless) {
        guide.endless.adopt(std::move(endless));
    }
    GameKeys keys{guide.overlays, KeyTranslation(settings.keys, keyPrintingOnLayout),
                  guide.campaign.levels, guide.campaign.index};
    // The endless run is asked first; only when it gives no answer do the player's own levels
    // decide.
    game.levelSource = [&guide](Level& loaded, bool restart) {
        if (const auto generated = guide.endless.load(loaded, restart)) {
            return *generated;
        }
        return guide.own.load(loaded, restart);
    };
    attachGameKeys(graphics.window(), &keys);
    game.input.mouse = mouseAimOf(settings.mouse);
    GameSound sound = GameSound::open(std::cout);

    const std::filesystem::path configFolder = userConfigFolderFromEnvironment();
    // An empty folder is passed on as it is: joined with the file name it would become a relative
    // path, naming a file in the working directory.
    Gamepad pad(configFolder.empty() ? configFolder : configFolder / "gamecontrollerdb.txt",
                std::cout);
    GameFrames frames({graphics, game, stars, clock, settings, guide, sound, keys, pad}, watch);
    runFrames(graphics.window(), frames);
    frames.finish();
    // The game outlives this call while guide and keys do not, so the level source and the
    // window's pointer to keys are both cleared before returning.
    game.levelSource = nullptr;
    attachGameKeys(graphics.window(), nullptr);
    return 0;
}

// Frames of the first sky being charted until it is ready, the line at the text size.
class FirstSkyFrames final : public FrameSteps {
  public:
    FirstSkyFrames(const GameGraphics& graphics, const EndlessPlay& play, float uiScale,
                   Vec3 textColor)
        : graphics(graphics),
          play(play),
          uiScale(uiScale),
          textColor(textColor),
          since(windowClock()) {}

    // Readiness is asked before the close, so when both come in the same round the sky wins and
    // closed stays false. The run is only polled here: nothing in these frames moves the charting
    // on.
    bool goOn(bool closeAsked) override {
        if (play.nextReady()) {
            return false;
        }
        closed = closeAsked;
        return !closeAsked;
    }
    void update() override {}
    void draw() override {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // Only text: the one clear is the text layer's.
        beginSceneLayer();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const float size = textSizeFor(uiScale, windowContentScale(graphics.window()));
        // The time passed counts from the making of this object: made at 0.4 and drawn at 2.9, it
        // is 2.5.
        drawChartingLine(graphics.programs(), play.candidatesTried(), windowClock() - since, 360.0f,
                         0.5f * size, textColor);
    }
    double eventWait() const override { return 0.1; }

    // The window was closed before the sky was ready.
    bool closed = false;

  private:
    const GameGraphics& graphics;
    const EndlessPlay& play;
    float uiScale;
    Vec3 textColor;
    double since;
};

// Keys pressed while the first sky was charted were meant for no level.
void dropWaitingPresses(InputState& input) {
    // The Game made next reads this same input state, so a press left here would reach its first
    // level.
    input.presses.clear();
    input.spacePressed = false;
    input.upPressed = false;
    input.downPressed = false;
    input.levelChangeRequested = false;
    input.restartRequested = false;
}

}  // namespace

int runGame(Level& level, const Replay* watch, const std::string& idea);

int runGame(Level& level) {
    return runGame(level, nullptr);
}

int runGame(Level& level, const Replay* watch) {
    return runGame(level, watch, std::string());
}

int runNamedIdeaGame(Level& level, const std::string& idea) {
    return runGame(level, nullptr, idea);
}

int runGame(Level& level, const Replay* watch, const std::string& idea) {
    std::vector<std::string> told;
    Settings settings = loadPlayerSettings(std::cout, told);
    const Clock clock = windowClock;
    // Made before the window system starts, while the clock still reads 0: the first
    // star field and the marker's first angle are the same in every run.
    Game game(level, inputState, clock);
    StarField stars = generateStars(gameStarDensity, clock());

    const std::optional<GameGraphics> graphics = openGameGraphics(inputState, std::cout);
    if (!graphics) {
        return -1;
    }
    return playInWindow(*graphics, game, stars, clock, watch, settings, told, nullptr, idea);
}

int runEndlessGame(std::uint64_t seed, std::uint32_t difficulty) {
    std::vector<std::string> told;
    Settings settings = loadPlayerSettings(std::cout, told);
    const Clock clock = windowClock;
    auto play = std::make_unique<EndlessPlay>(seed, difficulty);
    std::cout << "Endless run: seed " << seed << ", difficulty " << difficulty << '\n';
    const std::optional<GameGraphics> graphics = openGameGraphics(inputState, std::cout);
    if (!graphics) {
        return -1;
    }
    FirstSkyFrames waiting(*graphics, *play, settings.display.uiScale,
                           textColourOf(settings.comfort.textColour));
    runFrames(graphics->window(), waiting);
    if (waiting.closed) {
        return 0;
    }
    dropWaitingPresses(inputState);
    // The Game takes a level that is already filled and registered, so load and registerBodies
    // come before it, and load has to wait until the sky is ready.
    Level level;
    play->load(level, false);
    level.registerBodies();
    Game game(level, inputState, clock);
    StarField stars = generateStars(gameStarDensity, clock());
    // The guide takes over the run here; waiting still refers to it but is not used again.
    return playInWindow(*graphics, game, stars, clock, nullptr, settings, told, std::move(play));
}

}  // namespace velmora
