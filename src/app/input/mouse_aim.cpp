/*
 * Turns the pointer, the pick button and the wheel into aims. The drag kept in the input state
 * decides what a point means for the current target; the functions here give it points with y
 * counted from the bottom and queue each aim it returns as a SetAim request. A drag starts with a
 * press, follows moves and changes of the fine key, and ends with a release or a cancel.
 */
#include "app/input/mouse_aim.hpp"

#include "render/letterbox.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

// True when exactly one of the two holds, so the fine key switches to the other step whichever
// comes first in the settings.
bool inTenths(const InputState& input) {
    return input.fine() != input.mouse.tenthsFirst;
}

void setShot(InputState& input, const AimPoint& aim) {
    input.presses.push_back({Request::SetAim, false, aim});
    // Until the game's next step says so itself, later events see the shot just set.
    input.aimTarget.aim = aim;
}

// The stored pointer counts y from the top edge: a pointerY of 0 becomes screenHeight here.
Vec2 lastPointer(const InputState& input) {
    return {static_cast<float>(input.pointerX),
            static_cast<float>(static_cast<double>(screenHeight) - input.pointerY)};
}

}  // namespace

MouseAim mouseAimOf(const MouseSettings& settings) {
    return {settings.aim, settings.tenthsFirst, settings.releaseLaunches};
}

Vec2 worldPointOf(const PointerPlace& at) {
    const ScreenPoint point =
        pointerPoint(at.x, at.y, at.width, at.height, at.pixelWidth, at.pixelHeight);
    return {static_cast<float>(point.x),
            static_cast<float>(static_cast<double>(screenHeight) - point.y)};
}

void movePointer(InputState& input, const PointerPlace& at) {
    const ScreenPoint point =
        pointerPoint(at.x, at.y, at.width, at.height, at.pixelWidth, at.pixelHeight);
    input.pointerX = point.x;
    input.pointerY = point.y;
    input.pointerSeen = true;
    if (const auto aim = input.aimDrag.move(input.aimTarget, worldPointOf(at), inTenths(input))) {
        setShot(input, *aim);
    }
}

Vec2 buttonPoint(InputState& input, const PointerPlace& at) {
    // Before the first move the stored pointer is no real place, so `at` fills it in. Afterwards
    // `at` is ignored and the last recorded move counts.
    if (!input.pointerSeen) {
        movePointer(input, at);
    }
    return lastPointer(input);
}

void pressAim(InputState& input, const PointerPlace& at) {
    const Vec2 point = buttonPoint(input, at);
    if (input.mouse.enabled) {
        input.aimDrag.press(input.aimTarget, point);
    }
}

void releaseAim(InputState& input, const PointerPlace& at) {
    if (!input.aimDrag.active()) {
        return;
    }
    const AimDrag::Release release = input.aimDrag.release(
        input.aimTarget, buttonPoint(input, at), inTenths(input), input.mouse.releaseLaunches);
    // The aim is set before the launch is asked for, so the launch comes after the shot it belongs
    // to.
    if (release.set) {
        setShot(input, *release.set);
    }
    if (release.launch) {
        input.press(Request::LaunchOrFire);
    }
}

// The result tells whether a drag was ended, even if there was no earlier aim to put back; the
// quit action closes the window only on false.
bool cancelAim(InputState& input) {
    if (!input.aimDrag.active()) {
        return false;
    }
    if (const auto before = input.aimDrag.cancel()) {
        setShot(input, *before);
    }
    return true;
}

void refineAim(InputState& input) {
    if (const auto aim = input.aimDrag.move(input.aimTarget, lastPointer(input), inTenths(input))) {
        setShot(input, *aim);
    }
}

void wheelSpeed(InputState& input, const PointerPlace& at, bool up) {
    // Called for its side effect: it makes sure a pointer place is recorded before the bounds are
    // tested. A place on a dark band, such as a pointerX below 0, fails that test.
    buttonPoint(input, at);
    const bool overPlayfield = input.pointerX >= 0.0 && input.pointerX <= screenWidth &&
                               input.pointerY >= 0.0 && input.pointerY <= screenHeight;
    if (!input.mouse.enabled || !input.aimTarget.aiming || !overPlayfield ||
        input.aimDrag.active()) {
        return;
    }
    // The wheel's steps follow the drag's: tenths where the drag snaps to tenths.
    input.presses.push_back({up ? Request::AimSpeedUp : Request::AimSpeedDown, inTenths(input)});
}

}  // namespace velmora
