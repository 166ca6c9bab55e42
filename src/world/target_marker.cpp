/*
 * Derives the marker's angle from the given time instead of adding steps, so skipped calls cause
 * no drift: time 10 gives 0.6.
 */
#include "world/target_marker.hpp"

namespace velmora {

TargetMarker::TargetMarker(const Planet& target, double time) {
    bind(target);
    follow(time);
}

void TargetMarker::bind(const Planet& target) {
    planet = &target;
    position = target.position;
}

void TargetMarker::follow(double time) {
    position = planet->position;
    angle = 1.6f - 0.1f * static_cast<float>(time);
}

}  // namespace velmora
