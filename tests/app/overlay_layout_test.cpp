// The keys list, the level select, the settings and the endless lines at every text size,
// measured with the game's own font: at size 1 each stands where it always has; larger,
// nothing leaves the screen or its panel, no text covers another, and the chosen row is
// always among those shown.
#include "app/hud/overlay_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/hud/guide_text.hpp"
#include "app/play/endless_guide.hpp"
#include "settings/key_bindings.hpp"
#include "support/font_measure.hpp"

namespace velmora {
namespace {

using test_font::measure;

constexpr float textSizes[] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
// The virtual screen the layouts are computed for. Here y grows upwards, so a rectangle's y is its
// lower edge and later lines have smaller values.
constexpr Rect wholeScreen{0, 0, 1280, 720};

// The comparisons are strict, so boxes that merely share an edge do not meet: one ending at x 100
// and one starting there are still apart.
bool boxesMeet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Here edges may coincide, since a grown panel can be the whole screen itself and must still count
// as inside it.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string describe(const PlacedText& t, const Rect& box) {
    return "'" + t.text + "' at " + std::to_string(box.x) + ", " + std::to_string(box.y) + ", " +
           std::to_string(box.width) + " x " + std::to_string(box.height);
}

// The panel on the screen, every text on the panel, no two texts on each other. Names
// are cut to `nameWidth` when drawn, records to `valueWidth`.
void expectTidy(const OverlayLayout& layout, float nameWidth = 1e9f, float valueWidth = 1e9f) {
    EXPECT_TRUE(holds(wholeScreen, layout.panel))
        << layout.panel.x << ", " << layout.panel.y << ", " << layout.panel.width << " x "
        << layout.panel.height;
    // One box is added for each line in the same order, so boxes[i] belongs to layout.lines[i] in
    // the failure message. Checking a line against the boxes before it covers each pair once.
    std::vector<Rect> boxes;
    for (const OverlayLine& line : layout.lines) {
        Rect box = textBox(line.text, measure);
        // textBox measures the full text; without the same cut as in drawing, a long name would be
        // reported as running into the value beside it.
        if (line.part == OverlayPart::Name) {
            box.width = std::min(box.width, nameWidth);
        }
        if (line.part == OverlayPart::Value) {
            box.width = std::min(box.width, valueWidth);
        }
        EXPECT_TRUE(holds(layout.panel, box)) << describe(line.text, box);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(boxesMeet(box, boxes[i]))
                << describe(line.text, box) << " and '" << layout.lines[i].text.text << "'";
        }
        boxes.push_back(box);
    }
}

// A row counts as shown when its marker, name and value are all placed under the same row number.
// The marker stands at the chosen row, so this is a question to ask of the cursor's row.
bool showsRow(const OverlayLayout& layout, std::size_t row) {
    const auto has = [&](OverlayPart part) {
        return std::ranges::any_of(layout.lines, [&](const OverlayLine& line) {
            return line.part == part && line.row == row;
        });
    };
    return has(OverlayPart::Marker) && has(OverlayPart::Name) && has(OverlayPart::Value);
}

std::vector<KeyRow> keyList() {
    return keyRows(KeyBindings{});
}

// The campaign of fifteen with every kind of record and medals beside it, a name too long
// for its column, and `own` levels of the player's own after it; a long line on the
// chosen level's goals; progress cannot be saved.
LevelSelectTexts levelSelect(std::size_t own) {
    // Indexes divisible by 3 get the longest record, so the overlong name at index 3 has the
    // widest value beside it.
    const std::string records[] = {"won with hints   best 12345   in 12 attempts",
                                   "tried, not won yet", "not tried"};
    LevelSelectTexts texts;
    for (std::size_t i = 0; i < 15; ++i) {
        const std::string name = i == 3 ? "a-level-whose-name-runs-on-and-on-and-on-and-on"
                                        : std::to_string(i + 1) + "-gate";
        texts.rows.push_back({name, records[i % 3]});
        // The even indexes 0 to 14 get medals, eight in all, and the empty entries must place no
        // text.
        texts.medals.push_back(i % 2 == 0 ? "4/4 medals" : "");
    }
    // Taken before the player's own levels are added, so it stays 15 and marks where their heading
    // goes. The own rows add no medals entry, which leaves that list shorter than the rows.
    texts.campaignRows = texts.rows.size();
    for (std::size_t i = 0; i < own; ++i) {
        texts.rows.push_back({"mine-" + std::to_string(i), records[i % 3]});
    }
    texts.heading = ownLevelsHeading;
    // Endless play is kept apart from the rows: a cursor equal to rows.size() means this one. The
    // ten-digit numbers stretch its record.
    texts.lastRow = {std::string(endlessRowName), endlessRowRecord({4000000000u, 4000000000u})};
    texts.detail =
        "Medals: Landed   Still open: Quick: land within 1234 ticks; Swift: land within "
        "987 ticks; Harvest: land with a score of 12345";
    texts.summary = campaignText({15, 15, 1234567, 45, 60});
    texts.help = "Progress cannot be saved   " + levelSelectHelpText(KeyBindings{});
    return texts;
}

// The same without medals and goals, as it was before them.
LevelSelectTexts plainSelect(std::size_t own) {
    // Clearing two fields of the full texts keeps everything else equal, so a difference between
    // the two layouts comes from the medals and goals alone.
    LevelSelectTexts texts = levelSelect(own);
    texts.detail.clear();
    texts.medals.clear();
    return texts;
}

SettingsTexts settings(std::size_t rows) {
    SettingsTexts texts;
    for (std::size_t i = 0; i < rows; ++i) {
        texts.rows.push_back({"Setting number " + std::to_string(i), "1.75"});
    }
    texts.help = {settingsHelpText(KeyBindings{}), "Keys: key.ACTION = KEY lines in settings.conf"};
    return texts;
}

// Gives the positions of one kind of line in the order they were placed. Its size also serves as a
// count, and a part that must be absent gives an empty list.
std::vector<std::pair<float, float>> placesOf(const OverlayLayout& layout, OverlayPart part) {
    std::vector<std::pair<float, float>> places;
    for (const OverlayLine& line : layout.lines) {
        if (line.part == part) {
            places.emplace_back(line.text.x, line.text.y);
        }
    }
    return places;
}

TEST(OverlayLayout, AtEverySizeTheOverlaysStayOnScreenAndTheChosenRowShows) {
    const std::vector<KeyRow> keys = keyList();
    for (const float size : textSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        for (std::size_t page = 0; page < keyPageCount(keys.size(), size); ++page) {
            SCOPED_TRACE("keys, page " + std::to_string(page));
            expectTidy(layoutKeysOverlay(keys, static_cast<int>(page), "Up/Down", size, measure));
        }
        for (const std::size_t own : {0u, 8u}) {
            const LevelSelectTexts texts = levelSelect(own);
            // The first and last rows, the heading's neighbours and the endless row.
            for (const std::size_t cursor : {0u, 3u, 14u, 15u, 19u, 22u, 23u}) {
                // A cursor equal to the row count is the endless row and is tried. Without own
                // levels that is 15, and 19, 22 and 23 are skipped; with eight of them it is 23.
                if (cursor > texts.rows.size()) {
                    continue;
                }
                SCOPED_TRACE("level select, " + std::to_string(own) + " own, cursor " +
                             std::to_string(cursor));
                const LevelSelectLayout layout = layoutLevelSelect(texts, cursor, size, measure);
                // The drawing cuts names and records to the widths the layout hands out, so it is
                // the cut texts that have to keep apart.
                expectTidy(layout.overlay, layout.nameWidth, layout.valueWidth);
                EXPECT_TRUE(showsRow(layout.overlay, cursor));
                EXPECT_TRUE(std::ranges::any_of(layout.overlay.lines, [&](const OverlayLine& l) {
                    return l.part == OverlayPart::Name && l.row == texts.rows.size();
                })) << "the endless row stays";
            }
        }
        // The game's rows, and more than the screen holds at size 2.
        for (const std::size_t rows : {3u, 14u}) {
            for (std::size_t cursor = 0; cursor < rows; ++cursor) {
                SCOPED_TRACE("settings, " + std::to_string(rows) + " rows, cursor " +
                             std::to_string(cursor));
                const OverlayLayout layout =
                    layoutSettingsOverlay(settings(rows), cursor, size, measure);
                expectTidy(layout);
                EXPECT_TRUE(showsRow(layout, cursor));
            }
        }
    }
}

TEST(OverlayLayout, LargerTextIsLargerAndHiddenRowsAreToldOf) {
    const std::vector<KeyRow> keys = keyList();
    // Gives the line that tells of hidden rows, or an empty string when the layout placed none.
    const auto more = [](const OverlayLayout& layout) {
        std::string text;
        for (const OverlayLine& line : layout.lines) {
            if (line.part == OverlayPart::More) {
                text = line.text.text;
            }
        }
        return text;
    };
    const auto rowScale = [](const OverlayLayout& layout) {
        return std::ranges::find(layout.lines, OverlayPart::Name, &OverlayLine::part)->text.scale;
    };

    // Every key once over the pages, in order; a page past either end comes round.
    const std::size_t pages = keyPageCount(keys.size(), 2.0f);
    // With a single page the loop below could not show that the rows are split correctly, so the
    // test stops here.
    ASSERT_GT(pages, 1u);
    std::vector<std::string> seen;
    for (std::size_t page = 0; page < pages; ++page) {
        const OverlayLayout layout =
            layoutKeysOverlay(keys, static_cast<int>(page), "Up/Down", 2.0f, measure);
        EXPECT_EQ(rowScale(layout), 0.8f);
        EXPECT_EQ(more(layout), "Page " + std::to_string(page + 1) + " of " +
                                    std::to_string(pages) + "   Up/Down: more keys");
        for (const OverlayLine& line : layout.lines) {
            if (line.part == OverlayPart::Name) {
                seen.push_back(line.text.text);
            }
        }
    }
    std::vector<std::string> all;
    for (const KeyRow& row : keys) {
        all.push_back(row.keys);
    }
    // Comparing the whole sequences catches a row that is lost at a page break, shown on two pages
    // or out of order.
    EXPECT_EQ(seen, all);
    // Page -1 must equal the last page. This is what lets the key handling count pages up and down
    // without knowing how many there are.
    EXPECT_EQ(more(layoutKeysOverlay(keys, -1, "Up/Down", 2.0f, measure)),
              more(layoutKeysOverlay(keys, static_cast<int>(pages) - 1, "Up/Down", 2.0f, measure)));
    EXPECT_EQ(keyPageCount(keys.size(), 1.0f), 1u);

    // Fifteen campaign levels and eight own ones make 23 rows, so cursor 23 is the endless row,
    // and from there the hidden rows are all above.
    const LevelSelectLayout levels = layoutLevelSelect(levelSelect(8), 23, 2.0f, measure);
    EXPECT_EQ(rowScale(levels.overlay), 0.8f);
    // The rows told of and the rows shown are all the rows; the heading is no row.
    const std::size_t shownRows = placesOf(levels.overlay, OverlayPart::Name).size() - 1;
    EXPECT_EQ(more(levels.overlay), std::to_string(23 - shownRows) + " more above");
    // At size 1 too: the list scrolls as it always has, and says what it hides.
    EXPECT_EQ(more(layoutLevelSelect(plainSelect(8), 23, 1.0f, measure).overlay), "8 more above");
    // Beyond 18 lines, the heading among them, one place goes to the line about hidden rows and 17
    // remain. At the top these hold 15 campaign levels, the heading and one own level, so 23 - 16
    // = 7 are hidden. With the cursor on the endless row the window shows one line fewer, hence
    // the 8 above.
    EXPECT_EQ(more(layoutLevelSelect(plainSelect(8), 0, 1.0f, measure).overlay), "7 more below");
    EXPECT_EQ(more(layoutLevelSelect(plainSelect(2), 0, 1.0f, measure).overlay), "")
        << "18 lines fit without a word";
    EXPECT_EQ(more(layoutLevelSelect(plainSelect(2000), 0, 1.0f, measure).overlay),
              "1999 more below");
    EXPECT_EQ(more(layoutSettingsOverlay(settings(3), 0, 2.0f, measure)), "");
    EXPECT_EQ(more(layoutSettingsOverlay(settings(14), 0, 2.0f, measure)).find("above"),
              std::string::npos);
    EXPECT_NE(more(layoutSettingsOverlay(settings(14), 0, 2.0f, measure)).find(" more below"),
              std::string::npos);
}

// The HUD grows with the text too: a grown overlay's edge must not run through its lines,
// leaving halves of letters beside or above the overlay.
TEST(OverlayLayout, GrownOverlaysLeaveNoCutLinesOfTheHudBeside) {
    const std::vector<KeyRow> keys = keyList();
    for (const float size : {1.25f, 1.5f, 2.0f}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(layoutKeysOverlay(keys, 0, "Up/Down", size, measure).panel, wholeScreen);
        EXPECT_EQ(layoutLevelSelect(levelSelect(8), 0, size, measure).overlay.panel, wholeScreen);
        // The settings are held to the full width alone; their height may stay below the screen's,
        // so it is not checked.
        const Rect settingsPanel = layoutSettingsOverlay(settings(3), 0, size, measure).panel;
        EXPECT_EQ(settingsPanel.x, 0.0f);
        EXPECT_EQ(settingsPanel.width, wholeScreen.width);
    }
}

TEST(OverlayLayout, AtSizeOneEveryOverlayStandsWhereItAlwaysHas) {
    const std::vector<KeyRow> keys = keyList();
    const OverlayLayout list = layoutKeysOverlay(keys, 3, "Up/Down", 1.0f, measure);
    // Every row on one page, 23.5 apart, E's among them.
    ASSERT_EQ(keys.size(), 24u);
    // 24 rows of 23.5 plus 85 make a height of 649, so the panel reaches from 60 to 709. One more
    // row at this spacing would end at 732.5, past the screen's 720.
    EXPECT_EQ(list.panel, (Rect{300, 60, 680, 24 * 23.5f + 85}));
    EXPECT_EQ(list.lines[0].text.y, 664.0f);
    EXPECT_EQ(list.lines[0].text.x, (1280.0f - measure("Keys", 0.5f)) / 2.0f);
    const auto names = placesOf(list, OverlayPart::Name);
    const auto actions = placesOf(list, OverlayPart::Value);
    ASSERT_EQ(names.size(), keys.size());
    EXPECT_EQ(names.front(), (std::pair{330.0f, 629.0f}));
    EXPECT_EQ(actions.back(), (std::pair{500.0f, 629.0f - 23.5f * 23}));
    EXPECT_TRUE(placesOf(list, OverlayPart::More).empty());

    const LevelSelectLayout levels = layoutLevelSelect(plainSelect(0), 2, 1.0f, measure);
    // The top stays at 670 and the panel grows downwards with its lines: 15 levels and the endless
    // row make 16, which gives a height of 556 and a lower edge at 114.
    EXPECT_EQ(levels.overlay.panel,
              (Rect{240, 670.0f - (26.0f * 16 + 140), 800, 26.0f * 16 + 140}));
    EXPECT_EQ(levels.nameWidth, 310.0f);
    EXPECT_EQ(levels.overlay.lines[0].text.y, 625.0f);
    EXPECT_EQ(placesOf(levels.overlay, OverlayPart::Marker),
              (std::vector<std::pair<float, float>>{{255.0f, 590.0f - 26 * 2}}));
    const auto records = placesOf(levels.overlay, OverlayPart::Value);
    ASSERT_EQ(records.size(), 16u);
    EXPECT_EQ(records.front(), (std::pair{600.0f, 590.0f}));
    EXPECT_EQ(records.back(), (std::pair{600.0f, 590.0f - 26 * 15}));
    // Sixteen lines of 26 and a gap of 12 below the first row put the summary at 162, and the help
    // follows one line lower at 136.
    EXPECT_EQ(placesOf(levels.overlay, OverlayPart::Summary)[0].second, 590.0f - 26 * 16 - 12);
    EXPECT_EQ(placesOf(levels.overlay, OverlayPart::Help)[0].second, 590.0f - 26 * 17 - 12);
    // Past 18 lines the list follows the cursor: the last own level at the foot, the line
    // that tells of the rows above in the place of the eighteenth.
    const LevelSelectLayout scrolled = layoutLevelSelect(plainSelect(8), 22, 1.0f, measure);
    const auto rows = placesOf(scrolled.overlay, OverlayPart::Name);
    ASSERT_EQ(rows.size(), 17u) << "16 rows and the endless row, beside the heading";
    EXPECT_EQ(scrolled.overlay.lines[1].text.text, "8-gate");
    const auto moreLine = placesOf(scrolled.overlay, OverlayPart::More);
    ASSERT_EQ(moreLine.size(), 1u);
    EXPECT_EQ(moreLine[0].second, 590.0f - 26 * 17);
    // The goals' lines, wrapped, stand between the rows and the summary; the medals at the
    // right.
    const LevelSelectLayout withGoals = layoutLevelSelect(levelSelect(0), 2, 1.0f, measure);
    // The goals' lines carry the same part as the campaign's total, so this list holds both, with
    // the total last. With three entries the last would stand at 590 - 26 * 18 - 12 = 110.
    const auto summary = placesOf(withGoals.overlay, OverlayPart::Summary);
    ASSERT_GE(summary.size(), 3u) << "the goals' line is longer than the panel is wide";
    EXPECT_EQ(summary[0].second, 590.0f - 26 * 16 - 12);
    EXPECT_EQ(summary.back().second, 590.0f - 26 * static_cast<float>(15 + summary.size()) - 12);
    const auto medals = placesOf(withGoals.overlay, OverlayPart::Medals);
    ASSERT_EQ(medals.size(), 8u);
    // Medals are aligned by their right ends, 20 in from the panel's edge at 1040, so the measured
    // width has to be added to their x.
    EXPECT_EQ(medals.front().first + measure("4/4 medals", 0.4f), 1020.0f);
    EXPECT_LT(withGoals.valueWidth, levels.valueWidth);

    const OverlayLayout options = layoutSettingsOverlay(settings(3), 1, 1.0f, measure);
    EXPECT_EQ(options.panel, (Rect{300, 340, 680, 240}));
    EXPECT_EQ(options.lines[0].text.y, 535.0f);
    EXPECT_EQ(placesOf(options, OverlayPart::Name),
              (std::vector<std::pair<float, float>>{{340, 495}, {340, 465}, {340, 435}}));
    // Cursor 1 is the second row, 30 below the first at 495, so the marker shares that row's 465.
    EXPECT_EQ(placesOf(options, OverlayPart::Marker),
              (std::vector<std::pair<float, float>>{{315, 465}}));
    EXPECT_EQ(placesOf(options, OverlayPart::Value)[0].first, 650.0f);
    const auto help = placesOf(options, OverlayPart::Help);
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].second, 395.0f);
    EXPECT_EQ(help[1].second, 365.0f);

    const std::string line = endlessHudText(7, 2, 3);
    const EndlessLineLayout endless = layoutEndlessLine(line, 1.0f, {5, 593, 900, 120}, measure);
    const float width = measure(line, 0.5f);
    // The panel ends 5 before the right edge of the screen and is 15 wider than its text, which
    // starts 8 inside it.
    EXPECT_EQ(endless.panel, (Rect{1280.0f - 5.0f - width - 15.0f, 590, width + 15.0f, 32}));
    ASSERT_EQ(endless.lines.size(), 1u) << "no wrap at size 1";
    EXPECT_EQ((std::pair{endless.lines[0].x, endless.lines[0].y}),
              (std::pair{endless.panel.x + 8.0f, 599.0f}));
    const std::string charting = chartingText(12, 0.0);
    const PlacedText under{"under the banner", 500, 240, 0.5f};
    const PlacedText chart = layoutChartingLine(charting, 1.0f, {under}, measure);
    EXPECT_EQ((std::tuple{chart.x, chart.y, chart.scale}),
              (std::tuple{(1280.0f - measure(charting, 0.4f)) / 2.0f, 230.0f, 0.4f}));
}

TEST(OverlayLayout, TheEndlessLinesKeepClearOfTheTextsAroundThem) {
    const KeyBindings keys;
    const std::string line = endlessHudText(highestSeed, 99, 999);
    const std::string charting = chartingText(999, 0.0);
    for (const float size : textSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const HudLayout hud = layoutHud(
            {"a", "s", levelText("endless-4294967295-99"), "c", "f", "t", true, true, 21}, size);
        // Needs the level panel from the HUD laid out just before at the same size, with a long
        // endless level name in it, because the line has to find its place around that panel.
        const EndlessLineLayout endless = layoutEndlessLine(line, size, hud.levelPanel, measure);
        const CountersLayout counters =
            layoutCounters(attemptText(123), supplyText(false, 0), size, measure);
        const Rect mark = textBox(layoutSoundOff(soundOffMark, size, measure), measure);
        EXPECT_TRUE(holds(wholeScreen, endless.panel));
        for (const Rect& other : {hud.levelPanel, counters.panel, mark}) {
            EXPECT_FALSE(boxesMeet(endless.panel, other))
                << other.x << ", " << other.y << ", " << other.width << " x " << other.height;
        }
        for (const PlacedText& text : endless.lines) {
            EXPECT_TRUE(holds(endless.panel, textBox(text, measure))) << text.text;
        }

        // Alone on the screen while a run's first sky is charted, it grows with the size.
        EXPECT_LE(measure(chartingText(999999, 0.0), 0.5f * size), 1280.0f - 40.0f);

        // After a win the next sky is charted under the banner and its keys.
        const std::vector<PlacedText> under =
            layoutUnderBanner({bannerHintText(keys)}, size, measure);
        // The charting line is placed by the texts already under the banner, so those must be laid
        // out first; they are then what it has to keep clear of.
        const Rect chart = textBox(layoutChartingLine(charting, size, under, measure), measure);
        EXPECT_TRUE(holds(wholeScreen, chart));
        for (const PlacedText& text : under) {
            EXPECT_FALSE(boxesMeet(chart, textBox(text, measure))) << text.text;
        }
    }
}

TEST(OverlayLayout, AWindowOfLinesKeepsTheCursorIn) {
    const struct {
        std::size_t count, cursor, shown, first, last;
    } cases[] = {
        {5, 0, 8, 0, 5},     {5, 4, 8, 0, 5},     {20, 7, 8, 0, 8}, {20, 8, 8, 1, 9},
        {20, 19, 8, 12, 20}, {20, 20, 8, 13, 20}, {0, 0, 8, 0, 0},
    };
    for (const auto& c : cases) {
        // The window runs from first up to but not including last. With 20 lines and 8 shown,
        // cursor 7 still fits in 0 to 8, and cursor 8 becomes the last line shown, so first is 8 -
        // 8 + 1 = 1. A cursor of 20 lies one past the lines, as on the endless row: a place is
        // kept for it, and 13 to 20 holds just seven lines. A count of 0 gives an empty window.
        const LineWindow window = linesAround(c.count, c.cursor, c.shown);
        EXPECT_EQ((std::pair{window.first, window.last}), (std::pair{c.first, c.last}))
            << c.count << " lines, cursor " << c.cursor << ", " << c.shown << " shown";
    }
}

}  // namespace
}  // namespace velmora
