// The window system's events and state for a window that someone other than the game
// listens to (the editor): keys, characters, buttons, the pointer and the wheel as the
// game's own values, so that the listener needs no window system of its own.
#pragma once

#include "app/input/action_event.hpp"
#include "settings/control.hpp"
#include "settings/key_code.hpp"

struct GLFWwindow;

namespace velmora {

class WindowListener {
  public:
    virtual ~WindowListener() = default;
    virtual void key(KeyCode key, Phase phase) = 0;
    // A character typed, without Ctrl or Alt held.
    virtual void character(char32_t codepoint) = 0;
    virtual void mouseButton(MouseButton button, Phase phase) = 0;
    // The pointer's place in window coordinates, y downwards.
    virtual void pointerMoved(double x, double y) = 0;
    // The wheel's turn, positive away from the user.
    virtual void wheelTurned(double notches) = 0;
    virtual void windowMoved(int x, int y) = 0;
};

// The window's events go to `listener` (the playfield kept letterboxed as the game keeps
// it), until stopListening.
void listenToWindow(GLFWwindow* window, WindowListener& listener);
// No listener any more; the character, pointer and wheel events go nowhere. The caller
// installs its own key, button, size and position callbacks again.
void stopListening(GLFWwindow* window);

struct HeldModifiers {
    bool ctrl = false;
    bool shift = false;
};
// Ctrl and Shift, on either side, as the keyboard holds them now.
HeldModifiers heldModifiers(GLFWwindow* window);

struct WindowSize {
    int width = 1;
    int height = 1;
};
WindowSize windowSize(GLFWwindow* window);

// A close asked for (the window's button) is withdrawn: the editor asks first.
void keepWindowOpen(GLFWwindow* window);

}  // namespace velmora
