/*
 * Pins how a pressed control becomes an action. The table of default bindings is checked first,
 * then actionOf, which looks a control up together with a place, so one key can mean different
 * things in the game, the level select and the editor. Later tests change the bindings before
 * asking the same question: readSettings replaces defaults with the keys chosen in a file, and
 * onLayout moves letters to the keys that print them on another keyboard. The last test checks the
 * text that keyListRows makes from the bindings in force.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "settings/key_bindings.hpp"
#include "settings/key_list.hpp"
#include "settings/key_names.hpp"
#include "settings/settings_reader.hpp"

namespace velmora {
namespace {

Control key(KeyCode code, bool ctrl = false, bool shift = false) {
    return keyControl(code, ctrl, shift);
}

// A layout where each pair of keys prints the other's letter.
LayoutKeyFinder swapping(std::vector<std::pair<KeyCode, KeyCode>> pairs) {
    // The pairs are captured by value, so the finder stays usable after the argument of swapping
    // is gone.
    return [pairs](KeyCode printed) -> std::optional<KeyCode> {
        for (const auto& [a, b] : pairs) {
            // Both directions are tried, so one pair describes the whole swap: with {A, Q}, a
            // printed A is found on Q and a printed Q on A. The first pair that holds the key
            // decides.
            if (printed == a) {
                return b;
            }
            if (printed == b) {
                return a;
            }
        }
        // A key in no pair prints its own letter and maps to itself.
        return printed;
    };
}

TEST(KeyActions, EveryActionOnceWithControlsOfItsOwnInItsPlace) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < keyActions().size(); ++i) {
        const KeyActionInfo& info = keyActions()[i];
        // The row index must equal the enum value, so a new action has to go to the same position
        // in the enum and in the table.
        EXPECT_EQ(static_cast<std::size_t>(info.action), i) << info.name;
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_FALSE(info.defaults.empty()) << info.name;
        for (const KeyActionInfo& other : keyActions()) {
            // Only actions of the same place may not share a control. W, for example, is the
            // default of wireframe in the game and of watch in the level select.
            if (other.action == info.action || other.place != info.place) {
                continue;
            }
            for (const Control& control : info.defaults) {
                EXPECT_EQ(std::ranges::count(other.defaults, control), 0)
                    << info.name << " and " << other.name << " share " << controlName(control);
            }
        }
    }
}

TEST(KeyBindings, TheEditorsShortcutsNeedTheirModifiersAndTheGamesIgnoreThem) {
    const KeyBindings keys;
    using enum KeyAction;
    struct Case {
        Control pressed;
        KeyPlace place;
        std::optional<KeyAction> action;
    };
    // In the editor Ctrl+Z undoes, while Z alone does nothing and adding Shift makes it redo.
    // Shift is let through where the shifted key has no action of its own: Shift+1 still adds a
    // planet, but Shift+K steps the colour back. In the game Ctrl+Shift+R is still restart. The
    // second argument of padControl picks the button's second action, so A launches and A with it
    // previews.
    const Case cases[] = {
        {key(KeyCode::Z, true), KeyPlace::Editor, Undo},
        {key(KeyCode::Z, true, true), KeyPlace::Editor, Redo},
        {key(KeyCode::Y, true), KeyPlace::Editor, Redo},
        {key(KeyCode::S, true, true), KeyPlace::Editor, SaveAs},
        {key(KeyCode::K), KeyPlace::Editor, NextColour},
        {key(KeyCode::K, false, true), KeyPlace::Editor, PreviousColour},
        {key(KeyCode::Digit1, false, true), KeyPlace::Editor, AddPlanet},
        {key(KeyCode::Delete, false, true), KeyPlace::Editor, DeleteBody},
        {key(KeyCode::Digit1, true), KeyPlace::Editor, std::nullopt},
        {key(KeyCode::Z), KeyPlace::Editor, std::nullopt},
        {key(KeyCode::Escape), KeyPlace::Editor, Leave},
        {key(KeyCode::R, true, true), KeyPlace::Game, Restart},
        {key(KeyCode::RightShift), KeyPlace::Game, Fine},
        {key(KeyCode::Enter), KeyPlace::Game, std::nullopt},
        {key(KeyCode::Enter), KeyPlace::LevelSelect, Choose},
        {mouseControl(MouseButton::Left), KeyPlace::Game, Pick},
        {mouseControl(MouseButton::Right), KeyPlace::Game, CancelAim},
        {mouseControl(MouseButton::Middle), KeyPlace::Game, std::nullopt},
        {padControl(PadButton::X), KeyPlace::Game, SpeedUp},
        {padControl(PadButton::A), KeyPlace::LevelSelect, Choose},
        {padControl(PadButton::A), KeyPlace::Game, Launch},
        {padControl(PadButton::Guide), KeyPlace::Game, Keys},
        {padControl(PadButton::A, true), KeyPlace::Game, Preview},
        {padControl(PadButton::Guide, true), KeyPlace::Game, Quit},
        {padControl(PadButton::Y), KeyPlace::LevelSelect, Watch},
        // No second action of its own: the translation falls back to the plain button.
        {padControl(PadButton::DpadUp, true), KeyPlace::LevelSelect, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keys.actionOf(c.pressed, c.place), c.action) << controlName(c.pressed);
    }
}

TEST(KeyBindings, ChosenKeysAndTheEditorsLettersFollowTheLayoutTheGamesOwnKeysStay) {
    std::vector<std::string> messages;
    const KeyBindings chosen =
        readSettings("key.restart = K\nkey.wireframe = Q\nkey.launch = A\nkey.watch = X\n",
                     messages)
            .keys;
    // A refused line would leave a default key in force, and the cases below would then fail for a
    // reason that has nothing to do with the layout.
    ASSERT_TRUE(messages.empty());
    // The key reported as Q prints "a" and the one reported as A prints "q"; W and Z swap.
    const KeyBindings azerty =
        chosen.onLayout(swapping({{KeyCode::A, KeyCode::Q}, {KeyCode::W, KeyCode::Z}}));
    using enum KeyAction;
    struct Case {
        Control pressed;
        KeyPlace place;
        std::optional<KeyAction> action;
    };
    // Launch was chosen as A; the finder gives Q for a printed A, so the key reported as Q
    // launches, and by the same step wireframe lands on A. Space and R do nothing because a chosen
    // key replaces the default. N and F1 were not chosen and stay, and X is in no swapped pair.
    const Case cases[] = {
        {key(KeyCode::K), KeyPlace::Game, Restart},
        {key(KeyCode::R), KeyPlace::Game, std::nullopt},
        {key(KeyCode::Q), KeyPlace::Game, Launch},
        {key(KeyCode::A), KeyPlace::Game, Wireframe},
        {key(KeyCode::Space), KeyPlace::Game, std::nullopt},
        {key(KeyCode::W), KeyPlace::Game, std::nullopt},
        {key(KeyCode::X), KeyPlace::LevelSelect, Watch},
        {key(KeyCode::N), KeyPlace::Game, NextLevel},
        {key(KeyCode::F1), KeyPlace::Game, Keys},
        // Undo is Ctrl and the key marked Z, reported as W; the moon turns on the key marked Q.
        {key(KeyCode::W, true), KeyPlace::Editor, Undo},
        {key(KeyCode::Z, true), KeyPlace::Editor, std::nullopt},
        {key(KeyCode::A), KeyPlace::Editor, MoonTurn},
        {key(KeyCode::Digit1), KeyPlace::Editor, AddPlanet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(azerty.actionOf(c.pressed, c.place), c.action) << controlName(c.pressed);
    }
    // The names stay the player's.
    EXPECT_EQ(chosen.namesOf(Launch), "A");
    // A German layout swaps Y and Z: Ctrl+Z still undoes and Ctrl+Y redoes by their letters.
    const KeyBindings qwertz = KeyBindings{}.onLayout(swapping({{KeyCode::Y, KeyCode::Z}}));
    // Undo is bound to Ctrl+Z, and the finder gives Y for a printed Z, so the key reported as Y
    // undoes. Both shortcuts of redo move the same way, Ctrl+Y to Z and Ctrl+Shift+Z to Y.
    EXPECT_EQ(qwertz.actionOf(key(KeyCode::Y, true), KeyPlace::Editor), Undo);
    EXPECT_EQ(qwertz.actionOf(key(KeyCode::Z, true), KeyPlace::Editor), Redo);
    EXPECT_EQ(qwertz.actionOf(key(KeyCode::Y, true, true), KeyPlace::Editor), Redo);
    EXPECT_EQ(qwertz.actionOf(key(KeyCode::Z), KeyPlace::Game), std::nullopt);
}

TEST(KeyBindings, TheEditorsKeysAndTheMouseAreChosenInTheFileToo) {
    std::vector<std::string> messages;
    // The first four lines take effect; the last four are refused, with one message each in the
    // order of the file.
    const KeyBindings keys = readSettings(
                                 "key.undo = Ctrl+U\n"
                                 "key.save-as = F5\n"
                                 "key.pick = Right click\n"
                                 "key.test-flight = K\n"
                                 "key.restart = Ctrl+R\n"
                                 "key.undo = Ctrl+K\n"
                                 "key.leave = Left click\n"
                                 "key.delete = Ctrl+U\n",
                                 messages)
                                 .keys;
    using enum KeyAction;
    EXPECT_EQ(keys.actionOf(key(KeyCode::U, true), KeyPlace::Editor), Undo);
    EXPECT_EQ(keys.actionOf(key(KeyCode::Z, true), KeyPlace::Editor), std::nullopt);
    // F5 is reached by counting on from F1, which relies on the function keys having consecutive
    // codes.
    EXPECT_EQ(keys.actionOf(key(static_cast<KeyCode>(codeOf(KeyCode::F1) + 4)), KeyPlace::Editor),
              SaveAs);
    // Right click cancels the aim by default; choosing it for pick takes it over, and left click
    // is then free.
    EXPECT_EQ(keys.actionOf(mouseControl(MouseButton::Right), KeyPlace::Game), Pick);
    EXPECT_EQ(keys.actionOf(mouseControl(MouseButton::Left), KeyPlace::Game), std::nullopt);
    EXPECT_EQ(keys.actionOf(key(KeyCode::K), KeyPlace::Editor), TestFlight)
        << "taken from the colour, which keeps Shift+K";
    // An action whose only key was taken is not given another one, and its name list reads "none".
    EXPECT_EQ(keys.namesOf(NextColour), "none");
    EXPECT_EQ(keys.actionOf(key(KeyCode::K), KeyPlace::Game), std::nullopt)
        << "the game's places are apart";
    ASSERT_EQ(messages.size(), 4u);
    // Modifiers are ignored in the game, so a combination cannot be bound to one of its actions.
    EXPECT_NE(messages[0].find("line 5: key.restart = Ctrl+R is not allowed"), std::string::npos)
        << messages[0];
    // The first good line for an action counts, so undo stays on Ctrl+U.
    EXPECT_NE(messages[1].find("line 6: key.undo"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("line 7: key.leave = Left click"), std::string::npos);
    EXPECT_NE(messages[3].find("Ctrl+U is already the key of undo"), std::string::npos)
        << messages[3];
}

TEST(KeyList, TheListsAreTheTablesRowsWithTheKeysInForce) {
    const std::vector<KeyRow> game = keyListRows(KeyBindings{}, KeyPlace::Game);
    // The checks below index the first three rows.
    ASSERT_GE(game.size(), 3u);
    // One row can cover several actions, whose controls are parted by " / ". Several controls of
    // one action are joined by "or", and "-" stands where an action has no control on that device.
    EXPECT_EQ(game[0].keys, "Left / Right / Tab");
    EXPECT_EQ(game[0].pad, "D-pad left / D-pad right / -");
    EXPECT_EQ(game[1].pad, "D-pad up or X / D-pad down");
    EXPECT_EQ(game[2].keys, "Space");
    const auto rowOf = [&game](std::string_view action) {
        // The projection compares the action text of each row. The text passed in must match a row
        // exactly, because the result is dereferenced at once.
        return *std::ranges::find(game, action, &KeyRow::action);
    };
    // Slash is itself one of the keys here, so the two are joined by "and" instead of " / ".
    EXPECT_EQ(rowOf("double / halve the game speed").keys, "] and /");
    EXPECT_EQ(rowOf("double / halve the game speed").pad, "RT+D-pad up / RT+D-pad down");
    EXPECT_EQ(rowOf("drag ship: aim; body: its influence (J: next)").keys, "Left click / J");
    EXPECT_EQ(rowOf("drag ship: aim; body: its influence (J: next)").pad, "- / RS");
    EXPECT_EQ(rowOf("this list (Left / Right: the pad's)").keys, "H or F1");
    EXPECT_EQ(rowOf("this list (Left / Right: the pad's)").pad, "Guide");

    const std::vector<KeyRow> editor = keyListRows(KeyBindings{}, KeyPlace::Editor);
    const auto editorRow = [&editor](std::string_view action) {
        return std::ranges::find(editor, action, &KeyRow::action)->keys;
    };
    EXPECT_EQ(editorRow("redo"), "Ctrl+Shift+Z or Ctrl+Y");
    EXPECT_EQ(editorRow("colour back"), "Shift+K");
    EXPECT_EQ(editorRow("delete"), "Delete or Backspace");
}

}  // namespace
}  // namespace velmora
