// The one frame loop of every window the game shows (the game, a replay being watched, the
// editor and its test flight, the wait for a first generated sky): each frame updated,
// then drawn, shown, and the window's events taken, which is when the callbacks run.
#pragma once

struct GLFWwindow;

namespace velmora {

// What one kind of frame does at each step of the loop.
class FrameSteps {
  public:
    virtual ~FrameSteps() = default;
    // Before each frame: whether to run it. `closeAsked` tells that the window was asked to
    // close (its close button, or Escape in the game).
    virtual bool goOn(bool closeAsked) { return !closeAsked; }
    // The world moved on to this frame: the requests, the ticks. Draws nothing.
    virtual void update() = 0;
    // The picture of the frame, from what update left; changes nothing in the world.
    virtual void draw() = 0;
    // After the buffers were swapped and the window's events were taken.
    virtual void afterEvents() {}
    // Seconds to wait for an event at the end of a frame; 0 takes the events there are and
    // rests as the frame pacer says (the monitor's rate, or a few frames a second while
    // still).
    virtual double eventWait() const { return 0.0; }
    // Nothing in the picture moves by itself (the world paused or held by an overlay, a
    // watched replay paused, an editor without a test flight): drawn at a low rate until
    // the player does something.
    virtual bool still() const { return false; }
    // After afterEvents: the player did something the window's events do not show (the
    // gamepad, which is polled).
    virtual bool playerActed() const { return false; }
};

// Frames until `steps` ends them. Where the driver does not wait for the monitor in the
// buffer swap, the loop rests to the monitor's refresh rate itself; see FramePacer.
void runFrames(GLFWwindow* window, FrameSteps& steps);

// How much larger than usual text must be to read as usual on the window's screen (a screen
// of many pixels to the inch), as the window system says: 1 on most screens.
float windowContentScale(GLFWwindow* window);

// Seconds of the window system's clock, 0 when it was started.
double windowClock();

}  // namespace velmora
