// The texts over the game at every text size, measured with the game's own font: at size 1
// each stands where it always has; at every size up to 2 none covers another and none
// leaves the screen.
#include "app/hud/screen_layout.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/hud/guide_text.hpp"
#include "app/hud/overlay_layout.hpp"
#include "app/play/endless_guide.hpp"
#include "rules/hud_boxes.hpp"
#include "settings/key_bindings.hpp"
#include "support/font_measure.hpp"

namespace velmora {
namespace {

using test_font::measure;

// Lays out the on-screen texts with the real layout functions and checks the resulting boxes
// against each other, the screen and fixed positions. busyMoments collects the texts visible
// together into one of these per moment, and the first test compares them pair by pair at five
// text sizes. Later tests pin the exact places at size 1, the range of the size and the wrapping
// of long lines. The last one checks that the core's table of HUD boxes encloses what the HUD lays
// out.
struct Shown {
    std::vector<PlacedText> texts;
};

void add(Shown& shown, const std::vector<PlacedText>& texts) {
    shown.texts.insert(shown.texts.end(), texts.begin(), texts.end());
}

// Everything the HUD and the guide show at once in three busy moments: aiming for the first
// time with every optional line up, after a lost attempt with the hint offered, and after
// the campaign's last win; progress cannot be saved in any of them.
std::vector<Shown> busyMoments(float size) {
    const KeyBindings keys;
    // The note is fitted to the bottom line's width, so it is measured at 0.4 times the size; the
    // long folder name puts that fitting under strain.
    const std::string saveNote =
        saveNoteText("/home/a-player-with-a-long-name/.local/share/velmora", bottomLineWidth(size),
                     [size](std::string_view text) { return measure(text, 0.4f * size); });
    // The closing 12 is the length of the level name "15-last-gate", given beside the finished
    // text.
    const HudTexts hud{launchAngleText(6.2f),
                       launchSpeedText(3.95f),
                       levelText("15-last-gate"),
                       scoreText(1000),
                       fpsText(120),
                       "Speed: 0.25x",
                       true,
                       true,
                       12};
    const CountersLayout counters =
        layoutCounters(attemptText(123), supplyText(false, 0), size, measure);

    std::vector<Shown> moments(3);
    // The HUD, the counters and the sound mark stand in all three moments; what follows adds only
    // what sets each moment apart.
    for (Shown& shown : moments) {
        add(shown, layoutHud(hud, size).lines);
        add(shown, counters.lines);
        shown.texts.push_back(layoutSoundOff(soundOffMark, size, measure));
    }
    add(moments[0],
        layoutBottomLines({firstAimHintText(keys), pausedHintText(keys), saveNote}, size, measure));
    add(moments[0], layoutIdeaLine("endless-4294967295-5 Counter orbits: out past one moon, in "
                                   "past the other",
                                   size, measure)
                        .lines);
    moments[1].texts.push_back(layoutBanner({"Signal lost", 496.0f}, size, measure));
    add(moments[1], layoutUnderBanner({bannerHintText(keys)}, size, measure));
    add(moments[1],
        layoutBottomLines({hintLine("I", 2, false, true, 39), saveNote}, size, measure));
    moments[2].texts.push_back(layoutBanner({"You won", 528.0f}, size, measure));
    add(moments[2], layoutUnderBanner({bannerHintText(keys),
                                       "End of the campaign: 15 of 15 levels won, total score "
                                       "12300. N starts it again."},
                                      size, measure));
    add(moments[2], layoutBottomLines({saveNote}, size, measure));
    return moments;
}

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 100 and
// another starting at 100 are fine.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(ScreenLayout, AtEverySizeNoTextCoversAnotherOrLeavesTheScreen) {
    for (const float size : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
        SCOPED_TRACE("size " + std::to_string(size));
        for (const Shown& shown : busyMoments(size)) {
            for (std::size_t i = 0; i < shown.texts.size(); ++i) {
                const Rect a = textBox(shown.texts[i], measure);
                // The edges belong to the screen, so a text may end exactly at 1280 or 720.
                EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 1280 && a.y + a.height <= 720)
                    << "'" << shown.texts[i].text << "' at " << a.x << ", " << a.y << " is "
                    << a.width << " wide";
                // Starting at i + 1 checks each pair once and never a text against itself, which
                // is enough because overlap is symmetric.
                for (std::size_t j = i + 1; j < shown.texts.size(); ++j) {
                    EXPECT_FALSE(overlap(a, textBox(shown.texts[j], measure)))
                        << "'" << shown.texts[i].text << "' and '" << shown.texts[j].text << "'";
                }
            }
        }
    }
}

// Fixed numbers guard the layout at size 1, so a change made for larger sizes cannot shift it
// unnoticed. Heights count from the bottom of the screen: the bottom lines stand at 14 and 40, the
// level panel at 593.
TEST(ScreenLayout, AtSizeOneEveryTextAndPanelStandsWhereItAlwaysHas) {
    const HudLayout hud =
        layoutHud({"a", "s", "Level: 0123456789", "c", "f", "t", true, true, 10}, 1.0f);
    EXPECT_EQ(hud.launchPanel, (Rect{5, 3, 258, 60}));
    EXPECT_EQ(hud.levelPanel, (Rect{5, 593, 232, 120}));
    std::vector<std::pair<float, float>> places;
    for (const PlacedText& line : hud.lines) {
        EXPECT_EQ(line.scale, 0.5f);
        places.emplace_back(line.x, line.y);
    }
    EXPECT_EQ(places, (std::vector<std::pair<float, float>>{
                          {10, 10}, {10, 40}, {10, 690}, {10, 660}, {10, 630}, {10, 600}}));

    const PlacedText banner = layoutBanner({"You won", 528.0f}, 1.0f, measure);
    EXPECT_EQ(banner.x, 528.0f);
    EXPECT_EQ(banner.y, 345.0f);
    EXPECT_EQ(layoutCountdown({1, 10}, 1.0f, measure).x, 636.0f);

    const KeyBindings keys;
    const std::vector<PlacedText> bottom =
        layoutBottomLines({firstAimHintText(keys), pausedHintText(keys)}, 1.0f, measure);
    // An ASSERT, because the lines below index into the result. A wrapped hint would add an entry
    // and fail here first.
    ASSERT_EQ(bottom.size(), 2u) << "no line wraps at size 1";
    EXPECT_EQ(bottom[0].text, firstAimHintText(keys));
    EXPECT_EQ((std::pair{bottom[0].x, bottom[0].y}), (std::pair{285.0f, 14.0f}));
    EXPECT_EQ((std::pair{bottom[1].x, bottom[1].y}), (std::pair{285.0f, 40.0f}));

    const std::vector<PlacedText> under =
        layoutUnderBanner({bannerHintText(keys), "closing words"}, 1.0f, measure);
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0].y, 300.0f);
    // Centred: the width left over on the 1280 screen is split evenly between both sides.
    EXPECT_EQ(under[0].x, (1280.0f - measure(bannerHintText(keys), 0.5f)) / 2.0f);
    EXPECT_EQ(under[1].y, 265.0f);

    const CountersLayout counters = layoutCounters("Attempt 3", "Boost 1   Boxes 3", 1.0f, measure);
    const float width = measure("Boost 1   Boxes 3", 0.5f);
    // The panel is as wide as the longer of the two lines plus 15, and its right edge lands at
    // 1280 - 5 = 1275 whatever the text measures.
    EXPECT_EQ(counters.panel, (Rect{1280.0f - 5.0f - width - 15.0f, 653, width + 15.0f, 60}));
    EXPECT_EQ(counters.lines[0].y, 690.0f);
    EXPECT_EQ(counters.lines[1].y, 660.0f);
    // One more step of 30 below the two counter lines at 690 and 660.
    EXPECT_EQ(layoutSoundOff("Sound off", 1.0f, measure).y, 630.0f);
}

TEST(ScreenLayout, TheSizeFollowsTheSettingAndTheScreenWithinItsRange) {
    const struct {
        float ui, content, size;
    } cases[] = {{1, 1, 1}, {1.5f, 1, 1.5f}, {1, 2, 2},   {2, 2, 2}, {1.25f, 1.5f, 1.875f},
                 {1, 0, 1}, {1, NAN, 1},     {0.5f, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(textSizeFor(c.ui, c.content), c.size) << c.ui << " x " << c.content;
    }
}

TEST(ScreenLayout, LongLinesWrapAtTheirGapsThenAtSpaces) {
    // Counts one unit per character and ignores the scale, so the widths below can be checked by
    // counting letters.
    const auto chars = [](std::string_view text, float) { return static_cast<float>(text.size()); };
    // The whole text is 12 wide, over the limit of 8, so it breaks at the second wide gap. The gap
    // at the break is dropped, while the one inside the first line keeps its three spaces.
    EXPECT_EQ(wrapText("aa   bb   cc", 8, 1, chars), (std::vector<std::string>{"aa   bb", "cc"}));
    // "one two three" is 13 wide with no wide gap inside, so it breaks at a single space. The
    // rest, "three   x", is exactly 9 wide and still fits, so the limit itself is allowed.
    EXPECT_EQ(wrapText("one two three   x", 9, 1, chars),
              (std::vector<std::string>{"one two", "three   x"}));
    EXPECT_EQ(wrapText("fits whole", 20, 1, chars), (std::vector<std::string>{"fits whole"}));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Shared edges count as inside, so a box may fill its outer box exactly.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The table of the HUD's boxes in the core, which a generated sky keeps clear of, holds what
// the HUD really draws with the widest texts it shows, measured with the font, at every size.
TEST(HudBoxes, HoldWhatTheHudDrawsWithItsWidestTexts) {
    for (const float size : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
        SCOPED_TRACE(size);
        const std::vector<Rect> keepOut = hudKeepOut(hud_box::longestGeneratedName, true, size);
        // The checks below rely on the order of the boxes: launch panel, level panel, counters,
        // sound mark, endless line.
        ASSERT_EQ(keepOut.size(), 5u);
        const HudTexts hud{launchAngleText(6.2f),
                           launchSpeedText(3.95f),
                           levelText("endless-4294967295-5"),
                           scoreText(99999),
                           fpsText(120),
                           "Speed: 0.25x",
                           true,
                           true,
                           hud_box::longestGeneratedName};
        const HudLayout layout = layoutHud(hud, size);
        EXPECT_TRUE(inside(layout.launchPanel, keepOut[0]));
        EXPECT_TRUE(inside(layout.levelPanel, keepOut[1]));
        for (const PlacedText& line : layout.lines) {
            SCOPED_TRACE(line.text);
            const Rect box = textBox(line, measure);
            // A line must lie wholly in one of the two boxes; one that straddles both would fail.
            EXPECT_TRUE(inside(box, keepOut[0]) || inside(box, keepOut[1]));
        }
        // Both kinds of supply text are tried, so the check does not depend on which of them is
        // wider.
        for (const std::string& supplies : {supplyText(false, 0), supplyText(true, 3)}) {
            const CountersLayout counters =
                layoutCounters(attemptText(99999), supplies, size, measure);
            EXPECT_TRUE(inside(counters.panel, keepOut[2]));
        }
        const PlacedText mark = layoutSoundOff(soundOffMark, size, measure);
        EXPECT_TRUE(inside(textBox(mark, measure), keepOut[3]));
        // Laid out against the level panel just computed, so its place follows that panel at each
        // size. 4294967295 is the largest 32-bit unsigned number, which gives the longest run of
        // digits.
        const EndlessLineLayout endless = layoutEndlessLine(endlessHudText(4294967295u, 5, 999),
                                                            size, layout.levelPanel, measure);
        EXPECT_TRUE(inside(endless.panel, keepOut[4]));
    }
}

}  // namespace
}  // namespace velmora
