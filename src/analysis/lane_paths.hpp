// The lane engine at each vector width, each compiled for its own instructions; call one
// only where lanePathSupported says the machine runs it.
#pragma once

#include <cstdint>

#include "analysis/aim_lanes.hpp"

namespace velmora {

void playLanesAvx2(const AttemptRunner& runner, std::uint32_t lastFrame, const StopRequest* stop,
                   Strays strays, AimFeed& feed, LaneUse& use);
void playLanesAvx512(const AttemptRunner& runner, std::uint32_t lastFrame, const StopRequest* stop,
                     Strays strays, AimFeed& feed, LaneUse& use);

}  // namespace velmora
