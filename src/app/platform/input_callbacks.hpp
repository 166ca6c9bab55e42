// The process-wide InputState and the four window callbacks that fill it: each key, mouse
// button and pad button event leaves the window system here as a control of the one table.
#pragma once

#include <optional>

#include "app/input/key_routing.hpp"
#include "app/input/key_translation.hpp"
#include "app/input/overlay_keys.hpp"
#include "levels/level_catalog.hpp"
#include "rules/input_state.hpp"

struct GLFWwindow;

namespace velmora {

// Written by the callbacks inside the event poll, read by the game once per frame.
extern InputState inputState;

// What the key callback needs besides the InputState; the window's user pointer while the
// game runs.
struct GameKeys {
    Overlays& overlays;
    KeyTranslation translation;
    // The campaign's levels and the index of the one being played: the level select's
    // first rows, and where its cursor starts.
    const LevelCatalog& campaign;
    const std::uint32_t& campaignIndex;
};

// The key that prints `printed`'s symbol on the keyboard layout in use (needs the
// window system started).
std::optional<KeyCode> keyPrintingOnLayout(KeyCode printed);

// The phase of the window system's key or button action (press, repeat, release).
Phase phaseOf(int windowAction);

// One event of a key, a mouse button or a pad button of the game, from the edge through
// the overlays to the game's table, as the callbacks and the gamepad hand it on.
void routeGameControl(GLFWwindow* window, GameKeys& keys, const Control& control, Phase phase);

// A turn of the wheel (positive away from the player), as the notch's control of the
// table: the wheel's actions in the game.
void turnWheel(GLFWwindow* window, double notches);

// Framebuffer size, window position, key, mouse button, pointer and wheel, in that order.
void installCallbacks(GLFWwindow* window);

}  // namespace velmora
