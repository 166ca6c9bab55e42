/*
 * Turns the GLFW events of the game window into changes of the one inputState or into controls for
 * the game. Keys, mouse buttons and wheel notches meet in routeEvent, which chooses by the
 * window's user pointer: with a GameKeys they go on to routeGameControl, without one a default
 * translation acts on inputState. Typed characters are dropped without a GameKeys, while pointer
 * and window moves need none. The pointer is cast unchecked, so while these callbacks are
 * installed it must be null or point to a GameKeys whenever events are processed.
 */
#include "app/platform/input_callbacks.hpp"

#include "app/input/aim_field.hpp"
#include "app/input/key_routing.hpp"
#include "app/input/key_table.hpp"
#include "app/input/mouse_aim.hpp"
#include "app/input/overlay_keys.hpp"
#include "app/platform/glfw_window_actions.hpp"
#include "levels/level_catalog.hpp"
#include "render/gl.hpp"
#include "render/letterbox.hpp"
#include "settings/key_names.hpp"

#include <array>
#include <cctype>
#include <string>

#include <GLFW/glfw3.h>

namespace velmora {

// The core names keys, buttons and their numbers without the window system: they are the
// window system's own.
static_assert(codeOf(KeyCode::Space) == GLFW_KEY_SPACE);
// onKey casts GLFW's key number straight to KeyCode, so a number that differed would make a key
// act as another with no error at run time. The runs of digits, letters, function keys and keypad
// digits are checked at their ends and at a few places between, not key by key.
static_assert(codeOf(KeyCode::Apostrophe) == GLFW_KEY_APOSTROPHE);
static_assert(codeOf(KeyCode::Comma) == GLFW_KEY_COMMA);
static_assert(codeOf(KeyCode::Minus) == GLFW_KEY_MINUS);
static_assert(codeOf(KeyCode::Period) == GLFW_KEY_PERIOD);
static_assert(codeOf(KeyCode::Slash) == GLFW_KEY_SLASH);
static_assert(codeOf(KeyCode::Digit0) == GLFW_KEY_0);
static_assert(codeOf(KeyCode::Digit1) == GLFW_KEY_1);
static_assert(codeOf(KeyCode::Digit4) == GLFW_KEY_4);
static_assert(codeOf(KeyCode::Digit9) == GLFW_KEY_9);
static_assert(codeOf(KeyCode::Semicolon) == GLFW_KEY_SEMICOLON);
static_assert(codeOf(KeyCode::Equal) == GLFW_KEY_EQUAL);
static_assert(codeOf(KeyCode::A) == GLFW_KEY_A);
static_assert(codeOf(KeyCode::K) == GLFW_KEY_K);
static_assert(codeOf(KeyCode::Z) == GLFW_KEY_Z);
static_assert(codeOf(KeyCode::LeftBracket) == GLFW_KEY_LEFT_BRACKET);
static_assert(codeOf(KeyCode::Backslash) == GLFW_KEY_BACKSLASH);
static_assert(codeOf(KeyCode::RightBracket) == GLFW_KEY_RIGHT_BRACKET);
static_assert(codeOf(KeyCode::GraveAccent) == GLFW_KEY_GRAVE_ACCENT);
static_assert(codeOf(KeyCode::World1) == GLFW_KEY_WORLD_1);
static_assert(codeOf(KeyCode::World2) == GLFW_KEY_WORLD_2);
static_assert(codeOf(KeyCode::Escape) == GLFW_KEY_ESCAPE);
static_assert(codeOf(KeyCode::Enter) == GLFW_KEY_ENTER);
static_assert(codeOf(KeyCode::Tab) == GLFW_KEY_TAB);
static_assert(codeOf(KeyCode::Backspace) == GLFW_KEY_BACKSPACE);
static_assert(codeOf(KeyCode::Insert) == GLFW_KEY_INSERT);
static_assert(codeOf(KeyCode::Delete) == GLFW_KEY_DELETE);
static_assert(codeOf(KeyCode::Right) == GLFW_KEY_RIGHT);
static_assert(codeOf(KeyCode::Left) == GLFW_KEY_LEFT);
static_assert(codeOf(KeyCode::Down) == GLFW_KEY_DOWN);
static_assert(codeOf(KeyCode::Up) == GLFW_KEY_UP);
static_assert(codeOf(KeyCode::PageUp) == GLFW_KEY_PAGE_UP);
static_assert(codeOf(KeyCode::PageDown) == GLFW_KEY_PAGE_DOWN);
static_assert(codeOf(KeyCode::Home) == GLFW_KEY_HOME);
static_assert(codeOf(KeyCode::End) == GLFW_KEY_END);
static_assert(codeOf(KeyCode::F1) == GLFW_KEY_F1);
static_assert(codeOf(KeyCode::F12) == GLFW_KEY_F12);
static_assert(codeOf(KeyCode::Keypad0) == GLFW_KEY_KP_0);
static_assert(codeOf(KeyCode::Keypad9) == GLFW_KEY_KP_9);
static_assert(codeOf(KeyCode::KeypadDecimal) == GLFW_KEY_KP_DECIMAL);
static_assert(codeOf(KeyCode::KeypadDivide) == GLFW_KEY_KP_DIVIDE);
static_assert(codeOf(KeyCode::KeypadMultiply) == GLFW_KEY_KP_MULTIPLY);
static_assert(codeOf(KeyCode::KeypadSubtract) == GLFW_KEY_KP_SUBTRACT);
static_assert(codeOf(KeyCode::KeypadAdd) == GLFW_KEY_KP_ADD);
static_assert(codeOf(KeyCode::KeypadEnter) == GLFW_KEY_KP_ENTER);
static_assert(codeOf(KeyCode::LeftShift) == GLFW_KEY_LEFT_SHIFT);
static_assert(codeOf(KeyCode::LeftControl) == GLFW_KEY_LEFT_CONTROL);
static_assert(codeOf(KeyCode::LeftAlt) == GLFW_KEY_LEFT_ALT);
static_assert(codeOf(KeyCode::RightShift) == GLFW_KEY_RIGHT_SHIFT);
static_assert(codeOf(KeyCode::RightControl) == GLFW_KEY_RIGHT_CONTROL);
static_assert(codeOf(KeyCode::RightAlt) == GLFW_KEY_RIGHT_ALT);
// onMouseButton casts in the same way.
static_assert(static_cast<int>(MouseButton::Left) == GLFW_MOUSE_BUTTON_LEFT);
static_assert(static_cast<int>(MouseButton::Right) == GLFW_MOUSE_BUTTON_RIGHT);
static_assert(static_cast<int>(MouseButton::Middle) == GLFW_MOUSE_BUTTON_MIDDLE);
// The wheel's two ways are named after every button the window system numbers.
static_assert(static_cast<int>(MouseButton::WheelUp) > GLFW_MOUSE_BUTTON_LAST);
// Wheel turns and real buttons share mouseControl, so an equal number would make the two
// indistinguishable.
static_assert(static_cast<int>(MouseButton::WheelDown) > GLFW_MOUSE_BUTTON_LAST);

// A global, because GLFW callbacks are plain functions whose only data of their own is the
// window's user pointer, and that holds the GameKeys.
InputState inputState;

namespace {

void onFramebufferSize(GLFWwindow* /*window*/, int width, int height) {
    // The playfield keeps its proportions, centred; the frame's clear darkens the rest.
    const Playfield field = fitPlayfield(width, height);
    // GLAD fills in glViewport when the functions are loaded, so no events may be processed
    // between installing the callbacks and loadGraphicsFunctions.
    glViewport(field.x, field.y, field.width, field.height);
}

void onWindowPos(GLFWwindow* /*window*/, int x, int y) {
    handleWindowPos(inputState, x, y);
}

// Every event of a game window, with its keys in force; before the game is there to take
// them (a first sky being charted), the game's own keys.
void routeEvent(GLFWwindow* window, const Control& control, Phase phase) {
    if (auto* const keys = static_cast<GameKeys*>(glfwGetWindowUserPointer(window))) {
        routeGameControl(window, *keys, control, phase);
        return;
    }
    // Built anew for each event, so nothing carries over from a press to its release; a control
    // without a meaning here is dropped.
    KeyTranslation own;
    if (const auto event = own.translate(control, phase, gamePlace)) {
        GlfwWindowActions actions(window);
        handleAction(inputState, actions, *event);
    }
}

void onKey(GLFWwindow* window, int key, int /*scancode*/, int action, int mods) {
    // Ctrl tells Ctrl+C (a code to the clipboard) from C; the game's other keys answer
    // with or without it.
    routeEvent(window,
               keyControl(static_cast<KeyCode>(key), (mods & GLFW_MOD_CONTROL) != 0,
                          (mods & GLFW_MOD_SHIFT) != 0),
               phaseOf(action));
}

void onMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    routeEvent(window, mouseControl(static_cast<MouseButton>(button)), phaseOf(action));
}

void onCursorPos(GLFWwindow* window, double x, double y) {
    // Supplies the sizes and the time; the position is then replaced by the event's own, since the
    // cursor may have moved on by now.
    PointerPlace at = GlfwWindowActions(window).pointer();
    at.x = x;
    at.y = y;
    movePointer(inputState, at);
}

void onScroll(GLFWwindow* window, double /*x*/, double y) {
    turnWheel(window, y);
}

// GLFW sends text as Unicode code points, with layout and shift applied, apart from the key event
// of the same press. A key typed into the aim field therefore passes through onKey as well.
void onCharacter(GLFWwindow* window, unsigned int character) {
    if (auto* const keys = static_cast<GameKeys*>(glfwGetWindowUserPointer(window))) {
        typeIntoAimField(keys->overlays, static_cast<char32_t>(character));
    }
}

}  // namespace

Phase phaseOf(int windowAction) {
    switch (windowAction) {
        case GLFW_PRESS:
            return Phase::Press;
        case GLFW_REPEAT:
            return Phase::Repeat;
        // GLFW_RELEASE lands here, and so would an unknown value, which then ends a hold instead
        // of starting one.
        default:
            return Phase::Release;
    }
}

void routeGameControl(GLFWwindow* window, GameKeys& keys, const Control& control, Phase phase) {
    GlfwWindowActions actions(window);
    // The level select's rows: the catalogue's, then the player's own levels, then endless
    // play.
    const Overlays& overlays = keys.overlays;
    const std::size_t campaign = keys.campaign.size();
    // With 20 campaign levels and 3 own ones, rows 0 to 19 are the campaign, 20 to 22 the player's
    // own, and 23 is endless play, which makes 24 rows in all.
    const auto endlessRow = static_cast<std::uint32_t>(campaign + overlays.ownLevels);
    // Endless play wins over an own level, and that over the campaign index. ownPlayed counts
    // within the own levels, so 1 becomes row 21 in the example above.
    const auto played = overlays.endlessPlaying ? endlessRow
                        : overlays.ownPlayed
                            ? static_cast<std::uint32_t>(campaign) + *overlays.ownPlayed
                            : keys.campaignIndex;
    routeControl(keys.translation, keys.overlays, inputState, actions, control, phase,
                 {played, endlessRow + 1u});
}

// Asks GLFW what each key prints and returns the first match among digits, then letters, then
// punctuation. On a German layout the key numbered GLFW_KEY_Y prints z, so looking for "Z" returns
// that key. Nothing is returned when no key matches.
std::optional<KeyCode> keyPrintingOnLayout(KeyCode printed) {
    const std::string wanted = keyName(printed);
    // Only keys the window system knows, so asking for a name raises no error.
    constexpr std::array printable{
        GLFW_KEY_APOSTROPHE, GLFW_KEY_COMMA,         GLFW_KEY_MINUS,        GLFW_KEY_PERIOD,
        GLFW_KEY_SLASH,      GLFW_KEY_SEMICOLON,     GLFW_KEY_EQUAL,        GLFW_KEY_LEFT_BRACKET,
        GLFW_KEY_BACKSLASH,  GLFW_KEY_RIGHT_BRACKET, GLFW_KEY_GRAVE_ACCENT, GLFW_KEY_WORLD_1,
        GLFW_KEY_WORLD_2};
    // Only one-byte names can match, so a letter that takes several bytes in UTF-8 never does.
    // Just the layout's name is put in capitals, so `wanted` must already be. The cast to unsigned
    // char matters because toupper is undefined for negative values.
    const auto prints = [&wanted](int key) {
        const char* const name = glfwGetKeyName(key, 0);
        return name != nullptr && name[0] != '\0' && name[1] == '\0' &&
               std::toupper(static_cast<unsigned char>(name[0])) ==
                   static_cast<unsigned char>(wanted[0]) &&
               wanted.size() == 1;
    };
    // The digit row is searched for symbols too: a French layout prints a minus on the 6 key
    // without shift.
    for (int key = GLFW_KEY_0; key <= GLFW_KEY_9; ++key) {
        if (prints(key)) {
            return static_cast<KeyCode>(key);
        }
    }
    for (int key = GLFW_KEY_A; key <= GLFW_KEY_Z; ++key) {
        if (prints(key)) {
            return static_cast<KeyCode>(key);
        }
    }
    for (const int key : printable) {
        if (prints(key)) {
            return static_cast<KeyCode>(key);
        }
    }
    return std::nullopt;
}

void turnWheel(GLFWwindow* window, double notches) {
    // A purely sideways scroll arrives with 0 here and would otherwise count as WheelDown.
    if (notches == 0.0) {
        return;
    }
    // A notch is a press and its release at once: nothing stays held.
    const Control wheel =
        mouseControl(notches > 0.0 ? MouseButton::WheelUp : MouseButton::WheelDown);
    // The size of the turn is not used: 0.25 and 3.0 each give one notch.
    routeEvent(window, wheel, Phase::Press);
    routeEvent(window, wheel, Phase::Release);
}

// Each call replaces the callback set before, so this may be repeated to take the window back from
// listenToWindow, which sets the same seven. The user pointer is not touched: it must be changed
// before events are next processed, because the two sets cast it to different types.
void installCallbacks(GLFWwindow* window) {
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetWindowPosCallback(window, onWindowPos);
    glfwSetKeyCallback(window, onKey);
    glfwSetMouseButtonCallback(window, onMouseButton);
    glfwSetCursorPosCallback(window, onCursorPos);
    glfwSetScrollCallback(window, onScroll);
    glfwSetCharCallback(window, onCharacter);
}

}  // namespace velmora
