// Game: the rules of an attempt, driven frame by frame without a window.
//
// The window loop calls beginFrame, handleRequests and, when tickDue says so, tick; the
// level tool calls the same operations with a tick in every frame. Time comes in only as
// values: the frame time, and a clock for the fresh readings the rules take mid-frame.
#pragma once

#include <functional>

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

inline constexpr float offScreenMargin = 20.0f;
inline constexpr double signalLostSeconds = 5.0;
inline constexpr unsigned fieldColumns = 160;
inline constexpr unsigned fieldRows = 90;

// What a frame's requests did, for the parts of the program the rules do not own.
enum class FrameEvent {
    None,
    // A next-level request loaded another level: the star field is renewed.
    NextLevelLoaded,
    // No level of the catalogue can be played any more.
    NoPlayableLevel,
};

struct GameOptions {
    // The field grid and the preview only serve the picture; a search that plays many
    // attempts can do without them. The rules and the results are the same.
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
    // Frame steps 3 to 7: the pick, the reload, Space, Up and Down.
    FrameEvent handleRequests();
    // Frame step 8's test: more than a tick interval since the last tick.
    bool tickDue() const;
    // One simulation tick with the rules of the attempt.
    void tick();

    Level& level;
    InputState& input;
    GameSession session;
    SpaceShip ship;
    Trajectory trajectory;
    CenterOfMass centerOfMass;
    FieldGrid fieldGrid;
    TargetMarker targetMarker;

  private:
    FrameEvent reload();
    void launchOrFire();
    void endOfGameTests();
    void scoreBoxes();
    bool shipOffScreen() const;

    Clock clock;
    GameOptions options;
};

}  // namespace velmora
