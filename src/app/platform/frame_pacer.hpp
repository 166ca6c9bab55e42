// FramePacer: when the next frame may start. A driver without vertical sync (a software
// renderer, a virtual screen) returns from the buffer swap at once, and a loop that only
// swaps and polls then draws as fast as the processor allows, hundreds of frames a second
// that nobody sees. The game's own rest keeps it to the monitor's refresh rate, and to a
// few frames a second while nothing moves and nobody touches anything. Ticks are counted
// from the time source, never from frames, so the rest changes no attempt.
#pragma once

#include <optional>

namespace velmora {

// Where the monitor does not say its rate (a virtual screen says 0).
inline constexpr double fallbackFramesPerSecond = 60.0;
// While nothing moves: enough for the stars' twinkle, next to nothing for the processor.
inline constexpr double stillFramesPerSecond = 10.0;
// How long after the last input the game still draws at the full rate.
inline constexpr double inputWakeSeconds = 1.0;

class FramePacer {
  public:
    // The monitor's refresh rate, in frames a second; 0 or less when unknown.
    explicit FramePacer(double refreshRate);

    // The frame starting at `now` (seconds of the time source).
    void frameStarted(double now);
    // The buffer swap ran from `start` to `end`: a driver that waits for the monitor there
    // needs no rest of the game's.
    void swapped(double start, double end);
    // Something the player did (a key, the mouse, the gamepad) at `now`.
    void inputAt(double now);

    // The time to rest until after a frame, at `now`; nothing when the next frame may start
    // at once. `still`: nothing in the picture moves by itself (the world paused or held
    // by an overlay, a watched replay paused).
    std::optional<double> restUntil(double now, bool still) const;

    double framesPerSecond() const { return 1.0 / interval; }

  private:
    double interval;
    double started = 0.0;
    double lastInput = -1e300;
    bool driverWaits = false;
};

}  // namespace velmora
