// Aiming with the mouse: a drag from the resting ship sets the aim by its direction and the
// speed by its length, snapped to the same tenths the keys step on.
//
// The direction is measured from the start planet's centre, not from the ship: the ship sits
// on its planet along the aim, so the pointer then lies on the very line the ship flies out
// along, and the ship moving round its planet while the aim turns does not bend the drag.
// The drag points where the ship will fly (no pull-back): the start planet usually stands
// near an edge with the sky in front of it, and a drag towards the sky stays on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/aim_grid.hpp"
#include "world/math.hpp"

namespace velmora {

// An aim on the grid the keys use: tenths of a degree, and tenths of the HUD's speed.
struct AimPoint {
    std::int32_t aimTenths = 900;
    std::int32_t speedTenths = 30;

    bool operator==(const AimPoint&) const = default;
};

// A body the pick would take at a point: a press inside one never grabs the ship.
struct PickDisc {
    Vec2 centre{};
    float radius = 0.0f;
};

// What the pointer may grab, as the game last left it. Virtual-screen units, y upwards.
struct AimTarget {
    // The ship rests on its planet and the attempt is not over.
    bool aiming = false;
    Vec2 ship{};
    Vec2 centre{};
    float restDistance = 0.0f;
    AimPoint aim{};
    std::vector<PickDisc> discs;
};

// How the player set the mouse up (settings mouse.aim, mouse.snap and mouse.release).
struct MouseAim {
    bool enabled = true;
    // Tenths while dragging and whole steps with Shift, instead of the other way round.
    bool tenthsFirst = false;
    // Letting go of a drag launches the shot as well as setting it.
    bool releaseLaunches = false;
};

// A press this close to the ship, outside every body the pick would take, grabs it.
inline constexpr float aimGrabRadius = 26.0f;
// Drag length beyond the ship for one whole step of the HUD's speed: the whole range, 1 to
// 7, lies within 240 units, which fits between the start planet and the screen's edge.
inline constexpr float dragUnitsPerSpeed = 40.0f;
// A press let go within this distance of where it went down is a click on the ship.
inline constexpr float clickSlop = 4.0f;

// The aim's direction as a unit vector, as the ship is placed along it.
Vec2 aimDirection(std::int32_t aimTenths);
// A press at the point grabs the ship.
bool grabsShip(const AimTarget& target, Vec2 point);
// The aim a pointer at the point gives: whole degrees and whole speeds, or tenths of both.
// A pointer on the planet's very centre keeps the target's direction.
AimPoint aimAtPointer(const AimTarget& target, Vec2 point, bool tenths);
// Where a drag to that aim ends: the point the drag line is drawn to.
Vec2 dragEnd(const AimTarget& target, AimPoint aim);

// One drag of the ship, from the press to the release or the cancel.
class AimDrag {
  public:
    // The left button went down at the point; true when it grabbed the ship.
    bool press(const AimTarget& target, Vec2 point);
    // The pointer is at the point: the aim to set, when the drag gives a new one.
    std::optional<AimPoint> move(const AimTarget& target, Vec2 point, bool tenths);

    struct Release {
        std::optional<AimPoint> set;
        bool launch = false;
    };
    // The button came up at the point: the shot to set, and whether to launch it (a click
    // on the ship, or a drag when `releaseLaunches`).
    Release release(const AimTarget& target, Vec2 point, bool tenths, bool releaseLaunches);
    // The right button or Escape: the aim from before the drag, when the drag had moved it.
    std::optional<AimPoint> cancel();
    // Forgets the drag without setting anything (a replay took over the ship).
    void drop() { stage = Stage::Idle; }

    // The button went down on the ship and is still down.
    bool active() const { return stage != Stage::Idle; }
    // The shot the drag sets, once the pointer has left the click's reach.
    std::optional<AimPoint> dragged() const;

  private:
    enum class Stage : std::uint8_t { Idle, Held, Dragging };
    Stage stage = Stage::Idle;
    Vec2 start{};
    AimPoint before{};
    AimPoint current{};
};

}  // namespace velmora
