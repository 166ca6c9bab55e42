// Controls by the names the game prints and the settings file writes ("K", "Space", "F1",
// "Left", "Ctrl+Z", "Left click", and for a pad "A", "Start", "D-pad left"), so the
// settings file can be read and checked without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/control.hpp"

namespace velmora {

// The key of a key name, case ignored ("space", "SPACE"); nothing for a name no key has.
std::optional<KeyCode> keyCodeNamed(std::string_view name);
// A key (with "Ctrl+" and "Shift+" before it for the editor's shortcuts) or a mouse button
// ("Left click"), case ignored; nothing for a name no control has.
std::optional<Control> controlNamed(std::string_view name);
// A pad button by its name, case ignored.
std::optional<PadButton> padButtonNamed(std::string_view name);
// A pad button, or one pressed with the right trigger held: "RT+A".
std::optional<Control> padControlNamed(std::string_view name);
inline constexpr std::string_view padLayerPrefix = "RT+";

// The printed name of a key; "?" for a key without one.
std::string keyName(KeyCode key);
// "Ctrl+Shift+Z", "Left click", "Start".
std::string controlName(const Control& control);

// Keys whose printed symbol depends on the keyboard layout (letters, digits, punctuation):
// they are looked up by that symbol when a window is there.
bool keyPrintsSymbol(KeyCode key);

}  // namespace velmora
