/*
 * Checks the comfort settings on their way in from the settings file, through the overlay's steps
 * and back into the file's text. The first test reads single lines and expects either the changed
 * value or a message with the defaults kept. The second steps a row, takes its value as text and
 * reads that text again, so the overlay and the reader must agree on spelling and limits. The last
 * edits a whole file's text and compares it exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/setting_rows.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_reader.hpp"

namespace velmora {
namespace {

ComfortSettings comfortOf(const std::string& text, std::vector<std::string>& messages) {
    return readSettings(text, messages).comfort;
}

TEST(ComfortSettings, EachLineIsTakenOrToldWithWhatIsAllowed) {
    struct Case {
        std::string line;
        // Empty: taken.
        std::string told;
        // Compared whole, so a line that also changed another comfort setting fails. An empty {}
        // means the defaults: refused lines leave them, and "green" and a turn rate of 1 name
        // them.
        ComfortSettings after;
    };
    ComfortSettings white;
    white.textColour = TextColour::White;
    ComfortSettings yellow;
    yellow.textColour = TextColour::Yellow;
    ComfortSettings opaque;
    opaque.panelOpacity = 100;
    ComfortSettings clear;
    clear.panelOpacity = 0;
    ComfortSettings quiet;
    quiet.volume = 35;
    ComfortSettings muted;
    muted.muted = true;
    ComfortSettings slowHold;
    // Delays and turn rates are held in whole tenths, so "1.5" becomes 15 and "0.25" has no place
    // to go.
    slowHold.holdDelayTenths = 15;
    ComfortSettings slowTurn;
    slowTurn.turnTenths = 3;
    const std::vector<Case> cases{
        {"ui.text-colour = white", "", white},
        {"ui.text-colour = yellow", "", yellow},
        {"ui.text-colour = green", "", {}},
        {"ui.text-colour = red", "use green, white or yellow", {}},
        {"ui.text-colour = White", "use green, white or yellow", {}},
        {"ui.panel-opacity = 100", "", opaque},
        {"ui.panel-opacity = 0", "", clear},
        {"ui.panel-opacity = 101", "from 0 to 100", {}},
        {"ui.panel-opacity = -1", "from 0 to 100", {}},
        {"ui.panel-opacity = 50%", "from 0 to 100", {}},
        {"sound.volume = 35", "", quiet},
        {"sound.volume = 35.5", "from 0 to 100", {}},
        {"sound.volume = loud", "from 0 to 100", {}},
        {"sound.muted = yes", "", muted},
        {"sound.muted = on", "use yes or no", {}},
        {"aim.hold-delay = 1.5", "", slowHold},
        {"aim.hold-delay = 0.0", "from 0.1 to 2.0", {}},
        {"aim.hold-delay = 2.1", "from 0.1 to 2.0", {}},
        {"aim.hold-delay = 0.25", "from 0.1 to 2.0", {}},
        {"aim.hold-delay = .5", "from 0.1 to 2.0", {}},
        {"aim.turn-rate = 0.3", "", slowTurn},
        {"aim.turn-rate = 1", "", {}},
        {"aim.turn-rate = 1.1", "from 0.1 to 1.0", {}},
        {"aim.turn-rate = fast", "from 0.1 to 1.0", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        EXPECT_EQ(comfortOf(c.line + "\n", messages), c.after) << c.line;
        if (c.told.empty()) {
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(messages.empty()) << c.line << ": " << messages.front();
        } else {
            // An assert, since the lines below index messages[0].
            ASSERT_EQ(messages.size(), 1u) << c.line;
            EXPECT_NE(messages[0].find(c.told), std::string::npos) << messages[0];
            EXPECT_NE(messages[0].find("(line ignored)"), std::string::npos) << messages[0];
        }
    }
}

TEST(ComfortSettings, TheOverlayStepsEveryRowWithinWhatTheFileReadsBack) {
    struct Step {
        std::string_view name;
        int steps;
        std::string value;
    };
    // Colours and yes/no rows wrap round: three steps from green come back to green. Number rows
    // stop at their ends: four steps down in hold delay stay at 0.1.
    const std::vector<Step> steps{
        {"ui.text-colour", 1, "white"},   {"ui.text-colour", 2, "yellow"},
        {"ui.text-colour", -1, "yellow"}, {"ui.text-colour", 3, "green"},
        {"ui.panel-opacity", 1, "40"},    {"ui.panel-opacity", -5, "0"},
        {"ui.panel-opacity", 9, "100"},   {"sound.volume", 1, "100"},
        {"sound.volume", -3, "70"},       {"sound.muted", 1, "yes"},
        {"sound.muted", 2, "no"},         {"aim.hold-delay", 3, "0.5"},
        {"aim.hold-delay", -4, "0.1"},    {"aim.turn-rate", -7, "0.3"},
        {"aim.turn-rate", 1, "1.0"},      {"ui.shapes", 1, "yes"},
        {"ui.shapes", 2, "no"},
    };
    const auto& rows = settingRows();
    for (const Step& step : steps) {
        const auto row = std::ranges::find(rows, step.name, &SettingRow::name);
        // Stops before an unknown name's end iterator is turned into a row index.
        ASSERT_NE(row, rows.end()) << step.name;
        // Fresh defaults for each step, so the expected values count from the defaults and not
        // from the row before.
        Settings settings;
        stepSetting(settings, static_cast<std::size_t>(row - rows.begin()), step.steps);
        EXPECT_EQ(settingValueText(settings, step.name), step.value)
            << step.name << " " << step.steps;
        std::vector<std::string> messages;
        const Settings read =
            readSettings(std::string(step.name) + " = " + step.value + "\n", messages);
        EXPECT_TRUE(messages.empty()) << step.name;
        EXPECT_EQ(read.comfort, settings.comfort) << step.name;
        EXPECT_EQ(read.display, settings.display) << step.name;
    }
}

TEST(ComfortSettings, AChangedValueKeepsThePlayersOtherLines) {
    const std::string mine = "# mine\nsound.volume = 20   # quiet at night\nkey.restart = K\n";
    // The volume is replaced where it stands, with its spacing and remark kept. The muted line is
    // not there yet, so it goes at the end although it is listed first.
    EXPECT_EQ(rewriteSettings(mine, {{"sound.muted", "yes"}, {"sound.volume", "30"}}),
              "# mine\nsound.volume = 30   # quiet at night\nkey.restart = K\nsound.muted = yes\n");
}

}  // namespace
}  // namespace velmora
