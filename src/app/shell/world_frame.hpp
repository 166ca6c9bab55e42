// The world's part of a frame: the ticks that are due, unless an overlay covers the game.
#pragma once

#include "app/input/overlay_keys.hpp"
#include "rules/game.hpp"

namespace velmora {

// Every due tick, each followed by the observer; with the keys list or the level select
// open, none: the world, the attempt's clock and the off-screen count wait for the player
// and go on as they were once it closes. Returns the number of ticks run.
unsigned advanceWorld(Game& game, const Overlays& overlays, const StepObserver& afterEachTick = {});

}  // namespace velmora
