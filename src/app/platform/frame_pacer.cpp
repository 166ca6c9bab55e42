#include "app/platform/frame_pacer.hpp"

namespace velmora {

FramePacer::FramePacer(double refreshRate)
    : interval(1.0 / (refreshRate > 0.0 ? refreshRate : fallbackFramesPerSecond)) {}

void FramePacer::frameStarted(double now) {
    started = now;
}

void FramePacer::swapped(double start, double end) {
    // Half a frame spent in the swap is the driver waiting for the monitor (or a frame so
    // slow that no rest is due anyway).
    driverWaits = end - start >= 0.5 * interval;
}

void FramePacer::inputAt(double now) {
    lastInput = now;
}

std::optional<double> FramePacer::restUntil(double now, bool still) const {
    const bool resting = still && now - lastInput >= inputWakeSeconds;
    if (!resting && driverWaits) {
        return std::nullopt;
    }
    const double until = started + (resting ? 1.0 / stillFramesPerSecond : interval);
    if (until <= now) {
        return std::nullopt;
    }
    return until;
}

}  // namespace velmora
