// Whether an action may take a key, a mouse button or a pad button: the same checks for a
// line of the settings file and for a key pressed in the settings overlay.
#pragma once

#include <optional>
#include <string>

#include "settings/key_bindings.hpp"

namespace velmora {

// Where a binding comes from. In the file a control is taken only when an earlier line
// gave it to another action (the game's own keys give way); pressed in the game, a control
// any other action has is taken, and said, never silently moved.
enum class BindingFrom { File, Press };

// Why the action may not have this key or mouse button; nothing when it may.
std::optional<std::string> keyBindingRefusal(const KeyBindings& keys, KeyAction action,
                                             const Control& control, BindingFrom from);
// The same for a pad button (with the right trigger's layer or without).
std::optional<std::string> padBindingRefusal(const KeyBindings& keys, KeyAction action,
                                             const Control& button, BindingFrom from);

}  // namespace velmora
