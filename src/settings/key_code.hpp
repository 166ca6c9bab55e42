// The keys of a keyboard by name, numbered as the window system numbers them: the key
// positions of a US keyboard, whatever the layout prints on them. The core names keys
// without the window system; the code that talks to it checks every number below.
#pragma once

#include <cstdint>

namespace velmora {

// A key may carry a number no name below has (a key of another keyboard): it is still a
// key, only one the game gives no action by default.
enum class KeyCode : std::int32_t {
    Space = 32,
    Apostrophe = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Digit0 = 48,
    Digit1 = 49,
    Digit2 = 50,
    Digit3 = 51,
    Digit4 = 52,
    Digit9 = 57,
    Semicolon = 59,
    Equal = 61,
    A = 65,
    B = 66,
    C = 67,
    D = 68,
    E = 69,
    F = 70,
    G = 71,
    H = 72,
    I = 73,
    J = 74,
    K = 75,
    L = 76,
    M = 77,
    N = 78,
    O = 79,
    P = 80,
    Q = 81,
    R = 82,
    S = 83,
    T = 84,
    U = 85,
    V = 86,
    W = 87,
    X = 88,
    Y = 89,
    Z = 90,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    GraveAccent = 96,
    World1 = 161,
    World2 = 162,
    Escape = 256,
    Enter = 257,
    Tab = 258,
    Backspace = 259,
    Insert = 260,
    Delete = 261,
    Right = 262,
    Left = 263,
    Down = 264,
    Up = 265,
    PageUp = 266,
    PageDown = 267,
    Home = 268,
    End = 269,
    F1 = 290,
    F12 = 301,
    Keypad0 = 320,
    Keypad9 = 329,
    KeypadDecimal = 330,
    KeypadDivide = 331,
    KeypadMultiply = 332,
    KeypadSubtract = 333,
    KeypadAdd = 334,
    KeypadEnter = 335,
    LeftShift = 340,
    LeftControl = 341,
    LeftAlt = 342,
    RightShift = 344,
    RightControl = 345,
    RightAlt = 346,
};

constexpr std::int32_t codeOf(KeyCode key) {
    return static_cast<std::int32_t>(key);
}

// The key of a letter A to Z or a digit 0 to 9 (the same numbers as their characters).
constexpr KeyCode letterKey(char upper) {
    return static_cast<KeyCode>(upper);
}

}  // namespace velmora
