// Key names as the game prints them ("K", "Space", "F1", "Left") and the key codes they
// stand for, numbered as the window system numbers keys (a US keyboard's keys), so the
// settings file can be read and checked without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The code of a key name, case ignored ("space", "SPACE"); nothing for a name no key has.
std::optional<int> keyCodeNamed(std::string_view name);
// The printed name of a key code; "?" for a code without one.
std::string keyName(int code);
// Keys whose printed symbol depends on the keyboard layout (letters, digits, punctuation):
// they are looked up by that symbol when a window is there.
bool keyPrintsSymbol(int code);

namespace key_code {
inline constexpr int space = 32;
inline constexpr int slash = 47;
inline constexpr int rightBracket = 93;
inline constexpr int escape = 256;
inline constexpr int enter = 257;
inline constexpr int right = 262;
inline constexpr int left = 263;
inline constexpr int down = 264;
inline constexpr int up = 265;
inline constexpr int f1 = 290;
inline constexpr int keypadEnter = 335;
inline constexpr int leftShift = 340;
inline constexpr int rightShift = 344;
constexpr int letter(char upper) {
    return static_cast<int>(upper);
}
}  // namespace key_code

}  // namespace velmora
