// The process-wide InputState and the four window callbacks that fill it.
#pragma once

#include "app/input/key_translation.hpp"
#include "app/input/overlay_keys.hpp"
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
};

// The key that prints `printed`'s symbol on the keyboard layout in use (needs the
// window system started).
std::optional<KeyCode> keyPrintingOnLayout(KeyCode printed);

// A key of the game's own (already translated), through the overlays and the key table,
// as the key callback hands it on; the gamepad's keys come this way too.
void routeGameKey(GLFWwindow* window, GameKeys& keys, int key, int action);

// A left click at the cursor's place, recorded for the game as the window shows it.
void recordCursorClick(GLFWwindow* window);

// Framebuffer size, window position, key and mouse button, in that order.
void installCallbacks(GLFWwindow* window);

}  // namespace velmora
