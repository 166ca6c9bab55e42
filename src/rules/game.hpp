// rules/: the rules of an attempt: the game, its ticks, the watcher, hints. Uses levels.
//
// Game: the rules of an attempt, driven frame by frame without a window.
//
// The window loop calls beginFrame, handleRequests and runDueTicks; the level tool calls
// beginFrame, handleRequests and tick, one tick in every frame. Time comes in only as
// values: the frame time, and a clock for the fresh readings the rules take mid-frame.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/attempt_rules.hpp"
#include "rules/game_event.hpp"
#include "rules/game_session.hpp"
#include "rules/input_state.hpp"
#include "world/center_of_mass.hpp"
#include "world/field_grid.hpp"
#include "world/level.hpp"
#include "world/space_ship.hpp"
#include "world/target_marker.hpp"
#include "world/trajectory.hpp"

namespace velmora {

using Clock = std::function<double()>;

// A second of the normal tick rate: the fastest time scale (480 ticks a second) holds
// down to 4 frames a second. A tick without the preview takes about a microsecond, so
// even a full frame of them keeps the game responsive; a slower machine drops the rest
// of the backlog and the game runs slower instead of stalling.
inline constexpr auto maxTicksPerFrame = static_cast<unsigned>(ticksPerSecond);
// An arrow held this long (seconds of the time source) turns the aim in every tick; a
// shorter press is a tap, which turns it by exactly one step.
inline constexpr double steeringHoldDelay = 0.2;
inline constexpr unsigned fieldColumns = 160;
inline constexpr unsigned fieldRows = 90;

// What a frame's requests did, for the parts of the program the rules do not own.
enum class FrameEvent {
    None,
    // A next-level request loaded another level: the star field is renewed.
    NextLevelLoaded,
};

// Called after each step of the game (a request it acted on, or a tick) with the game as
// the step left it and what happened in it.
using StepObserver = std::function<void(const class Game&, const GameEvents&)>;

// Where a restart or a next-level request found its level.
enum class LevelLoad {
    // Not loaded: the catalogue gives it.
    Catalogue,
    // The same level again.
    Same,
    // Another level.
    Another,
};
// Loads the level of a restart (`restart` true) or a next-level request in place of the
// catalogue, for levels the catalogue does not hold (the player's own).
using LevelSource = std::function<LevelLoad(Level& level, bool restart)>;

struct GameOptions {
    // The field grid and the preview only serve the picture, and the countdown's events the
    // picture and the sound; a search that plays many attempts can do without them (the
    // countdown's digit costs a tenth of a tick off screen). The rules and the results are
    // the same, and so are the other events.
    bool views = true;
};

class Game {
  public:
    // The game set-up: the ship on planet 0, the preview, the centre-of-mass marker, the
    // field grid and the target marker. The level must be playable and registered.
    Game(Level& level, InputState& input, Clock clock, GameOptions options = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Frame steps 1 and 2: the frame's time and the frames-per-second count.
    void beginFrame(double frameTime);
    // Frame steps 3 to 7: the pick, then the requests: first the one-shot flags (the
    // reload, Space, Up, Down), then every key press since the last frame in the order
    // pressed. The observer sees the game and its events after the flags and after each
    // press. Returns NextLevelLoaded when any of them moved on to another level.
    FrameEvent handleRequests(const StepObserver& afterEach = {});
    // More than a tick interval since the last tick.
    bool tickDue() const;
    // Every tick due at the current tick rate, at most maxTicksPerFrame; the preview is
    // predicted once, after the last of them, since only that one is drawn. The observer
    // sees the game as each tick left it and what happened in it. Returns the number of
    // ticks run.
    unsigned runDueTicks(const StepObserver& afterEachTick = {});
    // One simulation tick with the rules of the attempt, and the preview; what happened in
    // it, valid until the next step.
    const GameEvents& tick();
    // A frame in which the world stands still whatever `paused` says, while the player
    // looks at something else: no tick runs and none is owed afterwards, so the attempt's
    // own clock and with it the off-screen count stop too. An arrow held meanwhile turns
    // the aim only once it is pressed again.
    void standStill();
    // Tells the input what a press of the mouse may grab: the resting ship, its planet and
    // the bodies the pick would take instead. Done after every step that may move them.
    void publishAimTarget();

    Level& level;
    InputState& input;
    GameSession session;
    SpaceShip ship;
    Trajectory trajectory;
    CenterOfMass centerOfMass;
    FieldGrid fieldGrid;
    TargetMarker targetMarker;
    // Asked first by every restart and next-level request; none: the catalogue alone.
    LevelSource levelSource;

  private:
    void simulateTick();
    // Since when an arrow key has been seen held, by the frame time; negative while it
    // is up.
    struct ArrowHold {
        double since = -1.0;
        // Held from before a reload or a pause of the overlays: it turns nothing until it
        // is let go or pressed again.
        bool waitForPress = false;
    };
    void waitForArrowPresses(bool keepTaps);
    void steer(bool held, PendingTurns& turns, ArrowHold& hold, bool clockwise);
    void updatePreview();
    FrameEvent reload(bool restart);
    void keepAsLoaded();
    FrameEvent handlePress(const RequestPress& press);
    void stepSpeed(bool up, bool fine);
    void setAim(AimPoint aim);
    void launchOrFire();
    void stepBoxes();
    void endOfGameTests();
    void followCountdown();
    void scoreBoxes();
    void tell(GameEvent event) { happened.push_back(event); }

    Clock clock;
    GameOptions options;
    // The level being played as its file was read, before its first tick, and its place in
    // the catalogue: when no level of the catalogue can be read any more, this one plays on.
    Level asLoaded;
    std::uint32_t asLoadedIndex = 0;
    ArrowHold leftHold;
    ArrowHold rightHold;
    // What the step in progress, or the last one, did.
    GameEvents happened;
    // The countdown digit the last event told; 0 while the countdown does not run.
    std::int32_t toldDigit = 0;
};

}  // namespace velmora
