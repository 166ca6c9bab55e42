#include "app/run_game.hpp"

#include <iostream>

#include "app/edit_from_game.hpp"
#include "app/game_sound.hpp"
#include "app/game_window.hpp"
#include "app/hud.hpp"
#include "app/input_callbacks.hpp"
#include "app/messages.hpp"
#include "app/player_guide.hpp"
#include "app/world_frame.hpp"
#include "render/gl.hpp"
#include "render/programs.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"
#include "rules/game.hpp"

#include <GLFW/glfw3.h>

namespace velmora {
namespace {

constexpr unsigned starDensity = 2;

// Runs frames until the window is asked to close or no level is left to play.
void runFrames(GLFWwindow* window, Game& game, const Programs& programs, StarField& stars, Hud& hud,
               PlayerGuide& guide, GameSound& sound, const Clock& clock) {
    while (!glfwWindowShouldClose(window)) {
        game.beginFrame(clock());
        guide.beforeRequests(game);
        const FrameEvent event =
            game.handleRequests([&guide, &sound](const Game& handled, const RequestOutcome& done) {
                guide.afterRequest(handled, done);
                sound.observe(handled);
            });
        switch (event) {
            case FrameEvent::NextLevelLoaded:
                stars = generateStars(starDensity, clock());
                break;
            case FrameEvent::NoPlayableLevel:
                std::cout << emptyCatalogueMessage << '\n';
                return;
            case FrameEvent::None:
                break;
        }
        sound.observe(game);
        advanceWorld(game, guide.overlays, [&guide, &sound](const Game& ticked) {
            guide.afterTick(ticked);
            sound.observe(ticked);
        });
        drawScene(programs, game, stars, clock, guide.shownTrail());
        // The text is what tells the player how the attempt went: it stands over every
        // body and over the field view.
        beginTextLayer();
        if (game.input.hudVisible) {
            hud.draw(programs, game);
        }
        guide.draw(programs, game);
        glfwSwapBuffers(window);
        glfwPollEvents();
        if (guide.overlays.editRequested) {
            guide.overlays.editRequested = false;
            editPlayedLevel(window, programs, game.level.name, std::cout);
            installCallbacks(window);
            glfwSetWindowUserPointer(window, &guide.overlays);
            // Back where the level starts: the editor's test flights shared the input.
            game.input.levelChangeRequested = true;
            game.input.restartRequested = true;
        }
    }
}

}  // namespace

int runGame(Level& level) {
    const Clock clock = [] { return glfwGetTime(); };
    // Made before the window system starts, while the clock still reads 0: the first
    // star field and the marker's first angle are the same in every run.
    Game game(level, inputState, clock);
    StarField stars = generateStars(starDensity, clock());

    GLFWwindow* const window = openGameWindow(inputState);
    if (window == nullptr) {
        std::cout << windowFailedMessage << '\n';
        glfwTerminate();
        return -1;
    }
    if (!loadGraphicsFunctions()) {
        std::cout << loaderFailedMessage << '\n';
        return -1;
    }
    setRenderState();
    const Programs programs = buildPrograms();
    setLight(programs);
    loadGlyphs();
    Hud hud;
    PlayerGuide guide(game, std::cout);
    glfwSetWindowUserPointer(window, &guide.overlays);
    GameSound sound = GameSound::open(std::cout);

    runFrames(window, game, programs, stars, hud, guide, sound, clock);
    glfwSetWindowUserPointer(window, nullptr);

    glfwTerminate();
    return 0;
}

}  // namespace velmora
