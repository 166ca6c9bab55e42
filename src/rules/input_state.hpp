// InputState: what the keyboard and mouse asked for, read by the game once per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/request_press.hpp"
#include "world/units.hpp"

namespace velmora {

inline constexpr float baseTickRate = static_cast<float>(ticksPerSecond);

// Presses of an arrow key that have not turned the aim yet. A tap may be pressed and
// released between two ticks; it still owes its one step, with the fine flag of the press.
struct PendingTurns {
    std::int32_t presses = 0;
    bool fine = false;
};

struct InputState {
    bool wireframe = false;
    bool hudVisible = true;
    bool paused = true;
    bool windowed = true;
    std::int32_t windowX = 0;
    std::int32_t windowY = 0;
    float timeScale = 1.0f;
    float tickRate = baseTickRate;
    float tickInterval = 1.0f / baseTickRate;
    std::int32_t speedIndicatorSeconds = 0;
    bool showTrajectory = false;
    bool showCenterOfMass = false;
    bool showField = false;
    bool showFps = false;
    // M: the game's sound effects off or on.
    bool muted = false;
    bool rotateLeftHeld = false;
    bool rotateRightHeld = false;
    PendingTurns leftTurns;
    PendingTurns rightTurns;
    // How long an aim key is held before it turns the aim in every tick (seconds of the
    // time source), and how far it then turns each tick, in tenths of a degree; the
    // player's settings may change both.
    double holdDelay = 0.2;
    std::int32_t heldTurnTenths = 10;
    // Number of Shift keys held; fine steps while it is not 0.
    std::int32_t fineAdjust = 0;
    // Every press of a request key since the game last looked, oldest first. A slow
    // frame carries many ticks and may fall between several presses: each one counts.
    std::vector<RequestPress> presses;
    // One-shot requests, cleared by the game once acted on: one press each, with the
    // Shift state of the frame, acted on before the frame's `presses`. For whatever drives
    // the game without a keyboard (the level tool, tests, the level select).
    bool spacePressed = false;
    bool upPressed = false;
    bool downPressed = false;
    bool levelChangeRequested = false;
    bool restartRequested = false;
    bool clickPending = false;
    // Presses of the key or pad button that shows the next body's influence disc.
    std::uint32_t nextDiscPresses = 0;
    // Virtual-screen units, y from the top edge.
    double clickX = 0.0;
    double clickY = 0.0;
    // Where the pointer was last seen, in the same units; outside the screen until then.
    double pointerX = -1.0;
    double pointerY = -1.0;
    bool pointerSeen = false;
    // Aiming with the mouse: the player's choices, the drag under way, and what the game
    // last said the pointer may grab.
    MouseAim mouse;
    AimDrag aimDrag;
    AimTarget aimTarget;

    bool fine() const { return fineAdjust != 0; }
    // A request key went down: counted with the Shift state of this moment.
    void press(Request request) { presses.push_back({request, fine()}); }
};

}  // namespace velmora
