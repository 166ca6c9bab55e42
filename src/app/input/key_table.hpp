// The game's table of actions and the other input events, as changes to the InputState.
#pragma once

#include <cstdint>

#include "app/input/action_event.hpp"
#include "app/input/window_actions.hpp"
#include "rules/input_state.hpp"

namespace velmora {

inline constexpr float minTimeScale = 0.25f;
inline constexpr float maxTimeScale = 4.0f;
// Seconds (FPS updates) the speed line stays up after a change of the time scale.
inline constexpr std::int32_t speedIndicatorDuration = 2;

// One action of the game; repeats change nothing. Actions of other places do nothing here.
// `covered`: a list covers the game, and a press of the pick grabs no ship.
void handleAction(InputState& input, WindowActions& window, const ActionEvent& event,
                  bool covered = false);

// The window moved; remembered only while windowed, so the switches to and from
// fullscreen cannot overwrite the position the window returns to.
void handleWindowPos(InputState& input, std::int32_t x, std::int32_t y);

// A left click at a cursor position in window coordinates, in a window of width x height
// screen coordinates: stored in virtual-screen units (y still from the top edge), through
// the playfield's fit to the window; a click on a dark band lies outside the screen.
void recordClick(InputState& input, double cursorX, double cursorY, int width, int height);
// The same for a pointer read from the window, its framebuffer's pixels included.
void recordClick(InputState& input, const PointerPlace& at);

}  // namespace velmora
