// The browser build has no x86 vector engines: lanePathSupported says so, and the aim search
// plays the scalar lanes, so these are never called.
#include <cstdlib>

#include "analysis/lane_paths.hpp"

namespace velmora {

void playLanesAvx2(const AttemptRunner&, std::uint32_t, const StopRequest*, Strays, AimFeed&,
                   LaneUse&) {
    std::abort();
}

void playLanesAvx512(const AttemptRunner&, std::uint32_t, const StopRequest*, Strays, AimFeed&,
                     LaneUse&) {
    std::abort();
}

}  // namespace velmora
