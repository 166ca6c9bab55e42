/*
 * Checks what the settings reader accepts, what it reports, and which bindings result.
 * readSettings always returns usable settings: a line it cannot use is skipped with one message
 * that gives its number, and the default or an earlier good line stays in force. The first test
 * covers the display settings with a table of small files, the second the names of keys and
 * buttons in both directions, and the rest the key lines, where an action may take a key from
 * another's default but not from another's choice.
 */
#include <gtest/gtest.h>

#include "settings/key_names.hpp"
#include "settings/settings_reader.hpp"

namespace velmora {
namespace {

// One file, one expectation: what it sets and which of its lines are reported.
struct ReaderCase {
    const char* what;
    const char* text;
    // Fields not given keep their defaults, so {} expects a file that changes nothing and {1.5f}
    // one that changes only the text size.
    DisplaySettings display;
    // Each reported line's number and the words its message must hold.
    std::vector<std::pair<int, std::string>> reported;
};

TEST(SettingsReader, ReadsGoodLinesAndReportsEveryOtherOnce) {
    // A value must be valid as a whole, so 1.5x is refused rather than read as 1.5, and a carriage
    // return before the newline is not part of it. Only a good line makes later ones duplicates:
    // after the refused 9, the line with 1.25 still counts.
    const std::vector<ReaderCase> cases{
        {"nothing", "", {}, {}},
        {"comments and blanks", "# my settings\n\n   # indented\n\t\n", {}, {}},
        {"each display setting, spaces and a trailing comment",
         "ui.scale = 1.5\nfield.palette=cividis   # easier\n  motion.reduced =  yes\r\n",
         {1.5f, FieldPalette::Cividis, true},
         {}},
        {"the ends of the scale", "ui.scale = 2\n", {2.0f}, {}},
        {"scale out of range",
         "ui.scale = 2.5\n",
         {},
         {{1, "ui.scale = 2.5 is not allowed; use a number from 1.0 to 2.0"}}},
        {"scale not a number",
         "ui.scale = big\nui.scale = nan\nui.scale = 1.5x\n",
         {},
         {{1, "ui.scale"}, {2, "ui.scale"}, {3, "ui.scale"}}},
        {"bad palette and yes/no",
         "field.palette = rainbow\nmotion.reduced = true\n",
         {},
         {{1, "use standard or cividis"}, {2, "use yes or no"}}},
        {"unknown name", "# fine\ncolour = red\n", {}, {{2, "colour is not a setting"}}},
        {"no equals sign", "ui.scale 1.5\n", {}, {{1, "ui.scale 1.5 is not a setting"}}},
        {"empty value", "ui.scale =\n", {}, {{1, "write name = value"}}},
        {"duplicate: the first counts",
         "motion.reduced = yes\nmotion.reduced = no\n",
         {1.0f, FieldPalette::Standard, true},
         {{2, "motion.reduced is set on an earlier line already"}}},
        {"a bad line does not block a later good one",
         "ui.scale = 9\nui.scale = 1.25\n",
         {1.25f},
         {{1, "ui.scale"}}},
        {"no newline at the end", "field.palette = cividis", {1.0f, FieldPalette::Cividis}, {}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> messages;
        const Settings settings = readSettings(c.text, messages);
        EXPECT_EQ(settings.display, c.display);
        // No case has a key line, so the bindings must equal the defaults throughout.
        EXPECT_EQ(settings.keys, KeyBindings{});
        // Equal counts are required before the loop uses the same index for both lists.
        ASSERT_EQ(messages.size(), c.reported.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_NE(messages[i].find("line " + std::to_string(c.reported[i].first) + ":"),
                      std::string::npos)
                << messages[i];
            EXPECT_NE(messages[i].find(c.reported[i].second), std::string::npos) << messages[i];
            EXPECT_NE(messages[i].find("(line ignored)"), std::string::npos) << messages[i];
            EXPECT_EQ(messages[i].find('\n'), std::string::npos);
        }
    }
}

TEST(SettingsReader, KeyNamesReadBackAsTheyPrint) {
    for (const char* name : {"K", "Space", "F1", "F12", "Left", "Enter", "Escape", "]", "/", "7",
                             "PageUp", "Keypad5", "LeftShift", "Keypad+"}) {
        const auto code = keyCodeNamed(name);
        ASSERT_TRUE(code) << name;
        EXPECT_EQ(keyName(*code), name);
    }
    // Letter case does not matter when a name is read, though each key prints in one form only.
    EXPECT_EQ(keyCodeNamed("k"), keyCodeNamed("K"));
    EXPECT_EQ(keyCodeNamed("space"), KeyCode::Space);
    // Function keys run from F1 to F12 and are written without a leading zero. A modifier alone is
    // not a key name.
    for (const char* name : {"", "KK", "F0", "F13", "F01", "Shift", "Ctrl", "é", "Keypad"}) {
        EXPECT_FALSE(keyCodeNamed(name)) << name;
    }
    // The editor's shortcuts and the mouse, as the lists print them.
    for (const char* name : {"Ctrl+Z", "Ctrl+Shift+S", "Shift+K", "Left click", "Keypad+"}) {
        const auto control = controlNamed(name);
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(controlName(*control), name);
    }
    EXPECT_EQ(controlNamed("ctrl+shift+z"), keyControl(KeyCode::Z, true, true));
    // A modifier needs a key after it, and the order is fixed: Ctrl+Shift+Z is read, Shift+Ctrl+Z
    // is not.
    for (const char* name : {"Ctrl+", "Ctrl+Ctrl", "Shift+Ctrl+Z", "Alt+X", "click"}) {
        EXPECT_FALSE(controlNamed(name)) << name;
    }
    EXPECT_EQ(padButtonNamed("d-pad LEFT"), PadButton::DpadLeft);
    EXPECT_EQ(controlName(padControl(PadButton::Start)), "Start");
}

TEST(SettingsReader, BindsKeysAndRefusesAKeyBoundTwice) {
    std::vector<std::string> messages;
    const Settings settings = readSettings(
        "key.restart = K\n"
        "key.launch = K          # K is restart's already\n"
        "key.jump = J\n"
        "key.pause = Shift\n"
        "key.mute = Enter\n"
        "key.keys = F2\n"
        "key.watch = X\n",
        messages);
    const KeyBindings& keys = settings.keys;
    // A key line replaces the keyboard's part of an action only, so button B still restarts.
    EXPECT_EQ(keys.controlsOf(KeyAction::Restart),
              (std::vector{keyControl(KeyCode::K), padControl(PadButton::B)}))
        << "the pad keeps its button";
    // A refused line leaves the action on its default key.
    EXPECT_EQ(keys.namesOf(KeyAction::Launch), "Space");
    // The one chosen key replaces both defaults, H and F1.
    EXPECT_EQ(keys.namesOf(KeyAction::Keys), "F2");
    EXPECT_EQ(keys.namesOf(KeyAction::Watch), "X");
    EXPECT_EQ(keys.actionOf(keyControl(KeyCode::R), KeyPlace::Game), std::nullopt);
    EXPECT_EQ(keys.actionOf(keyControl(KeyCode::K), KeyPlace::Game), KeyAction::Restart);
    // Watch moved from W to X in the level select, which does not touch W in the game.
    EXPECT_EQ(keys.actionOf(keyControl(KeyCode::W), KeyPlace::Game), KeyAction::Wireframe);
    // chosen tells whether the file set the action: restart's line was accepted, launch's was not.
    EXPECT_TRUE(keys.chosen(KeyAction::Restart));
    EXPECT_FALSE(keys.chosen(KeyAction::Launch));
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_NE(messages[0].find("line 2: key.launch = K is not allowed; K is already the key of "
                               "restart"),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[1].find("line 3: key.jump is not an action; the actions are aim-left"),
              std::string::npos)
        << messages[1];
    EXPECT_NE(messages[2].find("line 4: key.pause = Shift is not allowed"), std::string::npos);
    EXPECT_NE(messages[3].find("line 5: key.mute = Enter"), std::string::npos);
}

TEST(SettingsReader, TwoKeysSwappedOrAKeyTakenFromItsDefaultAction) {
    std::vector<std::string> messages;
    const KeyBindings swapped =
        readSettings("key.restart = N\nkey.next-level = R\n", messages).keys;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(swapped.actionOf(keyControl(KeyCode::N), KeyPlace::Game), KeyAction::Restart);
    EXPECT_EQ(swapped.actionOf(keyControl(KeyCode::R), KeyPlace::Game), KeyAction::NextLevel);

    // Wireframe's W may go elsewhere while the level select keeps W for watching.
    const KeyBindings taken = readSettings("key.launch = W\n", messages).keys;
    // The list is shared with the read above, so it being empty covers both files.
    EXPECT_TRUE(messages.empty());
    // Wireframe loses its only key and gets no substitute.
    EXPECT_EQ(taken.namesOf(KeyAction::Wireframe), "none");
    EXPECT_EQ(taken.actionOf(keyControl(KeyCode::W), KeyPlace::Game), KeyAction::Launch);
    EXPECT_EQ(taken.actionOf(keyControl(KeyCode::W), KeyPlace::LevelSelect), KeyAction::Watch);
    // Launch moved to W, which frees its default key.
    EXPECT_EQ(taken.actionOf(keyControl(KeyCode::Space), KeyPlace::Game), std::nullopt);
}

TEST(SettingsReader, DefaultsAreTheGamesOwnKeys) {
    const KeyBindings keys;
    const std::vector<std::pair<KeyAction, std::string>> expected{
        {KeyAction::AimLeft, "Left"}, {KeyAction::Launch, "Space"}, {KeyAction::Faster, "]"},
        {KeyAction::Slower, "/"},     {KeyAction::Keys, "H or F1"}, {KeyAction::Quit, "Escape"},
        {KeyAction::Settings, "S"},   {KeyAction::Editor, "E"},     {KeyAction::Watch, "W"},
    };
    for (const auto& [action, names] : expected) {
        EXPECT_EQ(keys.namesOf(action), names);
        EXPECT_FALSE(keys.chosen(action));
    }
    // Every action has its own keys where it works.
    for (const KeyActionInfo& info : keyActions()) {
        for (const Control& control : info.defaults) {
            // The lookup has to lead from each default control back to its own action, which fails
            // if two actions in one place share a control.
            EXPECT_EQ(keys.actionOf(control, info.place), info.action) << info.name;
        }
        // The names used after "key." in the file must lead back to the same action.
        EXPECT_EQ(keyActionNamed(info.name), info.action);
    }
}

}  // namespace
}  // namespace velmora
