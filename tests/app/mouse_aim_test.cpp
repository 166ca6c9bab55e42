// The mouse's aim: the pointer read through the window's fit and pixel scale, mapped to an
// aim and a speed on the keys' grid, and the drag from press to release or cancel through
// the table of actions, as the game then flies it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/hud/mouse_aim_drawing.hpp"
#include "app/input/key_routing.hpp"
#include "app/input/key_table.hpp"
#include "app/input/mouse_aim.hpp"
#include "render/letterbox.hpp"
#include "rules/game.hpp"
#include "settings/settings_reader.hpp"

using namespace velmora;

namespace {

// The start planet of level 01: radius 30 at (640, 110); the ship rests 50 from its centre.
AimTarget levelOneTarget() {
    AimTarget target;
    target.aiming = true;
    target.centre = {640.0f, 110.0f};
    target.restDistance = 50.0f;
    target.ship = {640.0f, 160.0f};
    target.discs = {{{640.0f, 110.0f}, 30.0f}, {{640.0f, 590.0f}, 40.0f}};
    return target;
}

// A pointer at a point of the virtual screen (y upwards), in window coordinates of a window
// of that size whose framebuffer has that many pixels, as the picture is drawn there.
PointerPlace pointerOver(Vec2 world, int width, int height, int pixelWidth, int pixelHeight) {
    const Playfield field = fitPlayfield(pixelWidth, pixelHeight);
    const double top = pixelHeight - field.y - field.height;
    const double pixelX = field.x + world.x * field.width / 1280.0;
    const double pixelY = top + (720.0 - world.y) * field.height / 720.0;
    return {pixelX * width / pixelWidth,
            pixelY * height / pixelHeight,
            width,
            height,
            pixelWidth,
            pixelHeight};
}

TEST(MouseAim, APointerGivesTheAimAndSpeedOnTheKeysGrid) {
    struct Case {
        Vec2 at;
        bool tenths;
        AimPoint expected;
    };
    // From the centre (640, 110): the direction is the aim, the reach beyond 50 the speed,
    // one whole speed each 40 units from 1 at the ship to 7 at 240 beyond it.
    const std::vector<Case> cases{
        {{740.0f, 210.0f}, false, {450, 30}},  // up and right; 141.4 away: 3.29
        {{740.0f, 210.0f}, true, {450, 33}},
        {{540.0f, 210.0f}, false, {1350, 30}},  // up and left
        {{540.0f, 10.0f}, false, {2250, 30}},   // down and left
        {{740.0f, 10.0f}, true, {3150, 33}},    // down and right
        {{840.0f, 210.0f}, false, {270, 50}},   // 26.57 degrees, speed 5.34
        {{840.0f, 210.0f}, true, {266, 53}},
        {{640.0f, 160.0f}, false, {900, 10}},  // on the ship: the slowest
        {{640.0f, 130.0f}, true, {900, 10}},   // inside the planet: still the slowest
        {{640.0f, 400.0f}, false, {900, 70}},  // 240 beyond the ship: the fastest
        {{640.0f, 399.0f}, true, {900, 70}},   // 239 beyond: 6.98, a tenth rounds up
        {{640.0f, 396.0f}, true, {900, 69}},
        {{640.0f, 700.0f}, false, {900, 70}},  // beyond the range: held at the fastest
        {{1240.0f, 110.0f}, true, {0, 70}},    // straight right is 0, never 360
        {{1240.0f, 109.0f}, false, {0, 70}},
    };
    // The windows: the game's own, a letterboxed square, a wide one with bands at the sides,
    // and both scaled two pixels to a coordinate, as on a HiDPI screen.
    struct Window {
        int width, height, pixelWidth, pixelHeight;
    };
    const std::vector<Window> windows{{1280, 720, 1280, 720},   {1000, 1000, 1000, 1000},
                                      {2000, 720, 2000, 720},   {1280, 720, 2560, 1440},
                                      {1000, 1000, 2000, 2000}, {733, 1111, 1466, 2222}};
    for (const Window& w : windows) {
        for (const Case& c : cases) {
            const PointerPlace at =
                pointerOver(c.at, w.width, w.height, w.pixelWidth, w.pixelHeight);
            const Vec2 read = worldPointOf(at);
            EXPECT_NEAR(read.x, c.at.x, 1e-3) << w.width << "x" << w.height;
            EXPECT_NEAR(read.y, c.at.y, 1e-3) << w.width << "x" << w.height;
            EXPECT_EQ(aimAtPointer(levelOneTarget(), read, c.tenths), c.expected)
                << c.at.x << ", " << c.at.y << (c.tenths ? " tenths" : " whole") << " in "
                << w.width << "x" << w.height << " at " << w.pixelWidth << "x" << w.pixelHeight;
        }
    }
}

TEST(MouseAim, OnlyAPressNearTheShipAndOutsideEveryBodyGrabsIt) {
    AimTarget target = levelOneTarget();
    EXPECT_TRUE(grabsShip(target, {640.0f, 160.0f}));
    EXPECT_TRUE(grabsShip(target, {660.0f, 170.0f}));
    EXPECT_FALSE(grabsShip(target, {640.0f, 187.0f}));  // beyond the ring
    EXPECT_FALSE(grabsShip(target, {640.0f, 139.0f}));  // on the planet: the pick's
    target.aiming = false;
    EXPECT_FALSE(grabsShip(target, {640.0f, 160.0f}));
}

// The route a real pointer takes: moves, the table's buttons and keys, and the game.
struct MousePlay final : WindowActions {
    MousePlay() {
        world.planets.resize(2);
        world.planets[0].position = {640.0f, 110.0f};
        world.planets[0].radius = 30.0f;
        world.planets[1].position = {640.0f, 590.0f};
        world.planets[1].radius = 40.0f;
        world.registerBodies();
        game = std::make_unique<Game>(world, input, [] { return 0.0; });
    }

    void requestClose() override { closed = true; }
    void setPolygonLines(bool) override {}
    bool enterFullscreen() override { return false; }
    void leaveFullscreen(std::int32_t, std::int32_t) override {}
    PointerPlace pointer() const override { return place; }

    void moveTo(Vec2 world) {
        place = pointerOver(world, 1280, 720, 1280, 720);
        movePointer(input, place);
    }
    void act(KeyAction action, Phase phase) {
        routeAction(overlays, input, *this, {action, phase}, {0, 3});
    }
    void click(KeyAction action) {
        act(action, Phase::Press);
        act(action, Phase::Release);
    }
    AimPoint shot() {
        game->handleRequests();
        return {aimTenthsOf(game->ship.launchAngle), speedTenthsOf(game->ship.launchSpeed)};
    }

    InputState input;
    Overlays overlays;
    Level world;
    std::unique_ptr<Game> game;
    PointerPlace place;
    bool closed = false;
};

TEST(MouseAim, ADragSetsTheShotTheHudShowsAndTheKeysWouldFly) {
    MousePlay p;
    p.moveTo({640.0f, 160.0f});
    p.act(KeyAction::Pick, Phase::Press);
    p.moveTo({740.0f, 210.0f});
    EXPECT_EQ(p.shot(), (AimPoint{450, 30}));
    EXPECT_EQ(p.input.aimDrag.dragged(), (AimPoint{450, 30}));
    EXPECT_EQ(dragLabelText(*p.input.aimDrag.dragged()), "45.0  3.0");
    // Shift held: tenths, at once where the pointer stands.
    p.act(KeyAction::Fine, Phase::Press);
    EXPECT_EQ(p.shot(), (AimPoint{450, 33}));
    p.act(KeyAction::Pick, Phase::Release);
    p.act(KeyAction::Fine, Phase::Release);
    EXPECT_EQ(p.shot(), (AimPoint{450, 33}));
    EXPECT_EQ(p.game->ship.launchState, LaunchState::Resting);
    // The very floats the keys' grid and the level tool give for those digits.
    EXPECT_EQ(p.game->ship.launchAngle, launchAngleFor(45.0));
    EXPECT_EQ(p.game->ship.launchSpeed, launchSpeedFor(3.3));

    // A click on the ship, where it now stands, launches it.
    p.game->tick();
    p.moveTo(p.input.aimTarget.ship);
    p.click(KeyAction::Pick);
    p.game->handleRequests();
    EXPECT_EQ(p.game->ship.launchState, LaunchState::LaunchRequested);
    // In flight the wheel and a drag change nothing.
    p.game->tick();
    p.click(KeyAction::WheelSpeedUp);
    p.act(KeyAction::Pick, Phase::Press);
    EXPECT_FALSE(p.input.aimDrag.active());
    EXPECT_EQ(p.shot(), (AimPoint{450, 33}));
}

TEST(MouseAim, CancellingADragRestoresTheShotAndEscapeQuitsOnlyWithoutOne) {
    for (const KeyAction cancel : {KeyAction::CancelAim, KeyAction::Quit}) {
        MousePlay p;
        p.moveTo({640.0f, 160.0f});
        p.act(KeyAction::Pick, Phase::Press);
        p.moveTo({540.0f, 10.0f});
        EXPECT_EQ(p.shot(), (AimPoint{2250, 30}));
        p.click(cancel);
        p.act(KeyAction::Pick, Phase::Release);
        EXPECT_EQ(p.shot(), (AimPoint{900, 30}));
        EXPECT_FALSE(p.closed);
        p.click(KeyAction::Quit);
        EXPECT_TRUE(p.closed);
    }
}

TEST(MouseAim, PressesAwayFromTheShipOnlyPickAndTheSettingsChangeTheDrag) {
    MousePlay p;
    // On the target planet: its disc, and no drag.
    p.moveTo({640.0f, 590.0f});
    p.act(KeyAction::Pick, Phase::Press);
    p.moveTo({700.0f, 500.0f});
    p.act(KeyAction::Pick, Phase::Release);
    EXPECT_EQ(p.shot(), (AimPoint{900, 30}));
    EXPECT_EQ(p.game->session.selection.selectedPlanet, 1);

    // Tenths first, and a release that launches.
    std::vector<std::string> messages;
    const Settings chosen = readSettings("mouse.snap = tenths\nmouse.release = launch\n", messages);
    ASSERT_TRUE(messages.empty());
    p.input.mouse = mouseAimOf(chosen.mouse);
    p.moveTo({640.0f, 160.0f});
    p.act(KeyAction::Pick, Phase::Press);
    p.moveTo({840.0f, 210.0f});
    p.act(KeyAction::Pick, Phase::Release);
    EXPECT_EQ(p.shot(), (AimPoint{266, 53}));
    EXPECT_EQ(p.game->ship.launchState, LaunchState::LaunchRequested);

    // Turned off: the ship is not grabbed, the wheel does nothing.
    MousePlay off;
    off.input.mouse = mouseAimOf(readSettings("mouse.aim = no\n", messages).mouse);
    off.moveTo({640.0f, 160.0f});
    off.act(KeyAction::Pick, Phase::Press);
    off.moveTo({840.0f, 210.0f});
    off.click(KeyAction::WheelSpeedUp);
    EXPECT_EQ(off.shot(), (AimPoint{900, 30}));
    EXPECT_TRUE(messages.empty());
}

TEST(MouseAim, TheWheelStepsTheSpeedOverThePlayfieldWhileAiming) {
    MousePlay p;
    p.moveTo({900.0f, 400.0f});
    p.click(KeyAction::WheelSpeedUp);
    EXPECT_EQ(p.shot(), (AimPoint{900, 40}));
    p.act(KeyAction::Fine, Phase::Press);
    p.click(KeyAction::WheelSpeedDown);
    p.act(KeyAction::Fine, Phase::Release);
    EXPECT_EQ(p.shot(), (AimPoint{900, 39}));
    // On a dark band beside the playfield: nothing.
    p.place = {-30.0, 300.0, 1280, 720};
    movePointer(p.input, p.place);
    p.click(KeyAction::WheelSpeedUp);
    EXPECT_EQ(p.shot(), (AimPoint{900, 39}));
}

TEST(MouseAim, AClickChoosesAListsRowAndADoubleClickPlaysIt) {
    Overlays overlays;
    overlays.levelSelectShown = true;
    overlays.rowBoxes = {{0, 300.0f, 980.0f, 500.0f, 524.0f, 512.0f},
                         {1, 300.0f, 980.0f, 474.0f, 498.0f, 486.0f},
                         {2, 300.0f, 980.0f, 448.0f, 472.0f, 460.0f}};
    EXPECT_TRUE(clickListRow(overlays, 500.0f, 480.0f, 1.0));
    EXPECT_EQ(overlays.cursor, 1u);
    EXPECT_FALSE(overlays.chosenLevel);
    // Too late for a double click, then on another row: each only chooses.
    EXPECT_TRUE(clickListRow(overlays, 500.0f, 480.0f, 2.0));
    EXPECT_TRUE(clickListRow(overlays, 500.0f, 460.0f, 2.1));
    EXPECT_FALSE(overlays.chosenLevel);
    EXPECT_TRUE(clickListRow(overlays, 500.0f, 461.0f, 2.3));
    EXPECT_EQ(overlays.chosenLevel, 2u);
    EXPECT_FALSE(overlays.levelSelectShown);
    // Beside the rows: nothing.
    overlays.settingsShown = true;
    EXPECT_FALSE(clickListRow(overlays, 100.0f, 480.0f, 3.0));
    EXPECT_TRUE(clickListRow(overlays, 500.0f, 510.0f, 3.0));
    EXPECT_EQ(overlays.settingsCursor, 0u);
    EXPECT_TRUE(clickListRow(overlays, 500.0f, 510.0f, 3.2));
    EXPECT_EQ(overlays.settingsSteps, 1);
}

}  // namespace
