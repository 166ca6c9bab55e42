/*
 * Steps one setting at a time from a table of cases, comparing both the returned flag and the
 * whole settings value. Each result is then printed as a settings line and read again, so
 * stepping, printing and reading must agree on what is allowed.
 */
#include <gtest/gtest.h>

#include "settings/setting_rows.hpp"
#include "settings/settings_reader.hpp"

namespace velmora {
namespace {

TEST(SettingRows, StepsStayWithinWhatTheFileAllows) {
    struct Step {
        std::size_t row;
        int steps;
        DisplaySettings before;
        DisplaySettings after;
        bool changed;
    };
    // The flag compares start and end, not the steps asked for: three steps up from 1.75 stop at
    // 2.0 and count as a change, while two steps through the two palettes come back to the start
    // and do not. Row 3 is past the last row and changes nothing.
    const std::vector<Step> steps{
        {0, 1, {}, {1.25f}, true},
        {0, -1, {}, {}, false},
        {0, 3, {1.75f}, {2.0f}, true},
        {0, -1, {1.3f}, {1.0f}, true},  // 1.3 is on no mark: its nearest, one down
        {1, 1, {}, {1.0f, FieldPalette::Cividis}, true},
        {1, -1, {1.0f, FieldPalette::Cividis}, {}, true},
        {1, 2, {}, {}, false},
        {2, 1, {}, {1.0f, FieldPalette::Standard, true}, true},
        {3, 1, {}, {}, false},
    };
    for (const Step& step : steps) {
        DisplaySettings display = step.before;
        EXPECT_EQ(stepSetting(display, step.row, step.steps), step.changed) << step.row;
        EXPECT_EQ(display, step.after) << step.row << ' ' << step.steps;
        // Whatever a step makes, the file reads back the same.
        const std::string name(settingRows()[std::min<std::size_t>(step.row, 2)].name);
        std::vector<std::string> messages;
        const Settings read =
            readSettings(name + " = " + settingValueText(display, name), messages);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(settingValueText(read.display, name), settingValueText(display, name));
    }
}

}  // namespace
}  // namespace velmora
