/*
 * Checks that changing a setting leaves the rest of the player's file alone. rewriteSettings works
 * on text: it edits the line in force or appends a new one, and the result is fed back through
 * readSettings to show that the next read sees the new value. The tests on disk do the same
 * through saveSettings and loadSettings, including files that must be refused rather than
 * replaced.
 */
#include <gtest/gtest.h>

#include "settings/settings_file.hpp"
#include "settings/settings_reader.hpp"
#include "support/storage_fixture.hpp"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(SettingsWriter, ChangesTheValueInPlaceAndKeepsEverythingElse) {
    const std::string player =
        "# my own notes\n"
        "key.restart = K   # R is too near T\n"
        "\n"
        "ui.scale=1.25 # big screen\n"
        "ui.scale = 2\n"
        "colour = blue\n";
    // The first ui.scale line is the one in force, so it changes, keeping its missing spaces and
    // its comment. The second is a duplicate the reader ignores and stays. motion.reduced has no
    // line yet and is appended.
    const std::string written =
        rewriteSettings(player, {{"ui.scale", "1.5"}, {"motion.reduced", "yes"}});
    EXPECT_EQ(written,
              "# my own notes\n"
              "key.restart = K   # R is too near T\n"
              "\n"
              "ui.scale=1.5 # big screen\n"
              "ui.scale = 2\n"
              "colour = blue\n"
              "motion.reduced = yes\n");
    std::vector<std::string> messages;
    const Settings read = readSettings(written, messages);
    EXPECT_FLOAT_EQ(read.display.uiScale, 1.5f);
    EXPECT_TRUE(read.display.reducedMotion);
}

TEST(SettingsWriter, AValueAfterAnIgnoredLineCountsAndAFileWithoutNewlineGrows) {
    std::vector<std::string> messages;
    // 7 is out of range, so the second line, 1.25, is in force before the change. The check is on
    // the value read back, 2.0, not on which line was edited.
    const std::string fixed =
        rewriteSettings("ui.scale = 7\nui.scale = 1.25", {{"ui.scale", "2.0"}});
    EXPECT_FLOAT_EQ(readSettings(fixed, messages).display.uiScale, 2.0f);
    // A newline has to go in before the appended line, or the setting would become part of the
    // comment.
    EXPECT_EQ(rewriteSettings("# x", {{"motion.reduced", "no"}}), "# x\nmotion.reduced = no\n");
}

TEST(SettingsWriter, AnEmptyFileStartsDocumented) {
    const std::string written = rewriteSettings("", {{"field.palette", "cividis"}});
    EXPECT_TRUE(written.starts_with(settingsFileHeader()));
    EXPECT_TRUE(written.ends_with("\nfield.palette = cividis\n"));
    std::vector<std::string> messages;
    EXPECT_EQ(readSettings(written, messages).display.fieldPalette, FieldPalette::Cividis);
    // The header must not cause any report of its own. front() is evaluated only when the check
    // fails, that is, when there is a message.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST(SettingsWriter, ValueTextsReadBack) {
    for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
        DisplaySettings display;
        display.uiScale = scale;
        // The text must keep enough digits to give the same number back: 1.25 cut to one decimal
        // would read as another size.
        const std::string text = "ui.scale = " + settingValueText(display, "ui.scale");
        std::vector<std::string> messages;
        EXPECT_FLOAT_EQ(readSettings(text, messages).display.uiScale, scale) << text;
    }
    EXPECT_EQ(settingValueText(DisplaySettings{1.5f}, "ui.scale"), "1.5");
    EXPECT_EQ(settingValueText(DisplaySettings{}, "ui.scale"), "1.0");
}

// An empty subclass gives these tests a suite name of their own on top of the shared fixture.
class SettingsOnDisk : public StorageFolder {};

TEST_F(SettingsOnDisk, SavedInPlaceAndLoadedAgain) {
    const auto file = root / "velmora" / std::string(settingsFileName);
    // Nothing has been written yet: a missing file means defaults and is not worth a message.
    EXPECT_EQ(loadSettings(file).settings, Settings{});
    EXPECT_TRUE(loadSettings(file).messages.empty());

    write(file, "# mine\nmotion.reduced = no  # for now\nbad line\n");
    LoadedSettings loaded = loadSettings(file);
    ASSERT_EQ(loaded.messages.size(), 1u);
    EXPECT_NE(loaded.messages[0].find("line 3"), std::string::npos);

    // saveSettings returns a failure or nothing, so an empty result means success.
    ASSERT_FALSE(saveSettings(file, {{"motion.reduced", "yes"}}));
    // Even the line that was reported as bad survives, as do the two spaces before the comment.
    EXPECT_EQ(contents(file), "# mine\nmotion.reduced = yes  # for now\nbad line\n");
    EXPECT_TRUE(loadSettings(file).settings.display.reducedMotion);

    // A file that cannot be read whole is never replaced: the player's lines stay theirs.
    fs::permissions(file, fs::perms::none);
    if (!std::ifstream(file)) {  // not as root, who reads everything
        const auto refused = saveSettings(file, {{"ui.scale", "2.0"}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->place, file);
        EXPECT_EQ(names(file.parent_path()).size(), 2u);  // the file and its lock
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

// A file larger than the limit: the bindings of its whole lines within the limit are in
// force, the line cut by the limit and the rest are not read, and a change in the game
// leaves the file byte for byte as it was, with a line that says why.
TEST_F(SettingsOnDisk, AFileTooLargeKeepsEveryLineAndItsBindings) {
    const auto file = root / "velmora" / std::string(settingsFileName);
    std::string text = "key.restart = K\nmotion.reduced = yes\n";
    // The loop ends with at least the limit less 10 bytes, so the 24 bytes of the palette line
    // cannot fit whole within the limit.
    while (text.size() < largestSettingsFile - 10) {
        text += "# a long note the player keeps\n";
    }
    text += "field.palette = cividis\n";  // cut by the limit
    text += "ui.scale = 2.0\n";
    write(file, text);
    const LoadedSettings loaded = loadSettings(file);
    // The cut line gets no message of its own; only the size is reported.
    ASSERT_EQ(loaded.messages.size(), 1u);
    EXPECT_EQ(loaded.messages[0], "Settings file " + file.string() + " is larger than " +
                                      std::to_string(largestSettingsFile) +
                                      " bytes: only the lines within that are read");
    EXPECT_TRUE(loaded.settings.display.reducedMotion);
    EXPECT_EQ(loaded.settings.display.fieldPalette, FieldPalette::Standard);
    EXPECT_FLOAT_EQ(loaded.settings.display.uiScale, 1.0f);
    // Restart on K is the only difference from the defaults, so the comparison also shows that no
    // other binding changed.
    Settings expected;
    expected.keys.bind(KeyAction::Restart, keyControl(KeyCode::K));
    EXPECT_EQ(loaded.settings.keys, expected.keys);

    const auto refused = saveSettings(file, {{"ui.scale", "1.5"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, "the file is larger than " + std::to_string(largestSettingsFile) +
                                   " bytes; it is left as it is (change the setting there)");
    EXPECT_EQ(contents(file), text);
    EXPECT_EQ(names(file.parent_path()).size(), 2u);  // the file and its lock, nothing aside
}

}  // namespace
}  // namespace velmora
