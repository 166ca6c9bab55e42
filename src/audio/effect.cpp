/*
 * Gives each effect fixed words; the views point at string literals, so they stay valid for the
 * whole run.
 */
#include "audio/effect.hpp"

namespace velmora {

std::string_view effectName(Effect effect) {
    switch (effect) {
        case Effect::Launch:
            return "launch";
        case Effect::Boost:
            return "boost";
        case Effect::BoxDrop:
            return "box drop";
        case Effect::BoxStuck:
            return "box stuck";
        case Effect::LandingWon:
            return "landing won";
        case Effect::LandingLost:
            return "landing lost";
        case Effect::SignalLost:
            return "signal lost";
        case Effect::CountdownTick:
            return "countdown tick";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "unknown";
}

}  // namespace velmora
