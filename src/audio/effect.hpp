// Effect: the game's short sounds, one per event the player should hear.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

enum class Effect {
    Launch,
    Boost,
    BoxDrop,
    BoxStuck,
    LandingWon,
    LandingLost,
    SignalLost,
    CountdownTick,
};

inline constexpr std::array allEffects = {
    Effect::Launch,     Effect::Boost,       Effect::BoxDrop,    Effect::BoxStuck,
    Effect::LandingWon, Effect::LandingLost, Effect::SignalLost, Effect::CountdownTick,
};

// allEffects lists them in the order of their values, so an effect indexes arrays.
constexpr bool effectsInValueOrder() {
    for (std::size_t i = 0; i < allEffects.size(); ++i) {
        if (static_cast<std::size_t>(allEffects[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(effectsInValueOrder());

std::string_view effectName(Effect effect);

}  // namespace velmora
