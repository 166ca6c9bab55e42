// What the player should hear, read from what the game told of each step.
//
// The rules know nothing of sound: the loop hands the events of each request and each tick
// over, and each that matters (the ship launched, the boost, a box dropped or stuck, the
// attempt ended, a new second of the countdown) becomes an effect.
#pragma once

#include <optional>
#include <vector>

#include "audio/effect.hpp"
#include "rules/game_event.hpp"

namespace velmora {

// The effect of one event; none for an event that makes no sound.
std::optional<Effect> soundCue(const GameEvent& event);

// The effects of a step's events, in the order they happened.
std::vector<Effect> soundCues(const GameEvents& events);

}  // namespace velmora
