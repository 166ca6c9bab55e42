// Where the texts of the full-screen overlays stand at a text size: the keys list, the
// level select, the settings, and the endless-play lines. At size 1 every place is the
// game's own; larger, the text grows, and rows that no longer fit the screen are shown
// page by page (the keys) or scrolled with the cursor (the lists one chooses from), with
// a line saying that more rows exist. No drawing here: widths come from a measure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/hud/guide_text.hpp"
#include "app/hud/screen_layout.hpp"

namespace velmora {

// What a text of an overlay is, so the drawing can give it its colour.
enum class OverlayPart {
    Title,
    Marker,   // ">" before the chosen row
    Name,     // a row's first column
    Value,    // a row's second column
    Medals,   // a row's medals, at the right
    Heading,  // a line among the rows that is no row
    Summary,  // under the rows, in the text's colour
    Help,     // under the rows, dimmed
    More,     // that more rows exist, and how to reach them
};

struct OverlayLine {
    PlacedText text;
    OverlayPart part = OverlayPart::Title;
    // The row the line belongs to (Marker, Name, Value).
    std::size_t row = 0;

    bool ofRow() const {
        return part == OverlayPart::Marker || part == OverlayPart::Name ||
               part == OverlayPart::Value || part == OverlayPart::Medals;
    }
};

struct OverlayLayout {
    Rect panel;
    std::vector<OverlayLine> lines;
};

// The lines [first, last) of a list that a window of `shown` lines holds: from the top
// while the cursor's line is among the first `shown`, else with the cursor at the foot.
struct LineWindow {
    std::size_t first = 0;
    std::size_t last = 0;
};
LineWindow linesAround(std::size_t count, std::size_t cursor, std::size_t shown);

// A row of an overlay: its first column (the keys, the level, the setting) and its second
// (the action, the record, the value).
struct OverlayRow {
    std::string name;
    std::string value;
};
// How many pages the keys list takes at the size.
std::size_t keyPageCount(std::size_t rows, float size);
// The keys list at one of its pages; any page number is taken round the pages.
// `pageKeys` names the keys that turn them ("Up/Down").
// `title` heads it: the pad's buttons are listed in the same places as the keys.
OverlayLayout layoutKeysOverlay(const std::vector<KeyRow>& rows, int page,
                                const std::string& pageKeys, float size, const TextMeasure& measure,
                                std::string_view title = "Keys");

struct LevelSelectTexts {
    std::vector<OverlayRow> rows;
    // Beside each row, right-aligned: its medals ("2/4 medals"); empty, or missing, for none.
    std::vector<std::string> medals;
    // The catalogue's rows; the player's own levels after them stand under `heading`.
    std::size_t campaignRows = 0;
    std::string heading;
    // Always shown under the list, never scrolled away: the endless row.
    OverlayRow lastRow;
    // About the cursor's level (its medals and the goals still open), wrapped to the panel.
    std::string detail;
    std::string summary;
    std::string help;
};
// The level select with the cursor's row shown (rows.size() is the last row). Names are
// cut to their column by the drawing, at the returned Name line's width.
struct LevelSelectLayout {
    OverlayLayout overlay;
    float nameWidth = 0.0f;
    // Records are cut to this width, clear of the medals beside them.
    float valueWidth = 0.0f;
};
LevelSelectLayout layoutLevelSelect(const LevelSelectTexts& texts, std::size_t cursor, float size,
                                    const TextMeasure& measure);

struct SettingsTexts {
    std::vector<OverlayRow> rows;
    std::vector<std::string> help;
};
OverlayLayout layoutSettingsOverlay(const SettingsTexts& texts, std::size_t cursor, float size,
                                    const TextMeasure& measure);

// The endless run's line, top right under the counters and "Sound off", clear of the panel
// `clearOf` (the level's, top left): wrapped at its gaps where it would reach it.
struct EndlessLineLayout {
    Rect panel;
    std::vector<PlacedText> lines;
};
EndlessLineLayout layoutEndlessLine(const std::string& text, float size, const Rect& clearOf,
                                    const TextMeasure& measure);

// The line that tells a sky is being charted, centred: `steady` is its text without the
// moving dots. Under the lines under the banner when those stand at its height.
// The level's idea when it starts ("05 Slingshot: swing round the heavy planet"), centred in
// the upper middle of the screen where no other text stands, wrapped at spaces to the
// screen's width, with the panel behind it.
struct IdeaLineLayout {
    Rect panel;
    std::vector<PlacedText> lines;
};
IdeaLineLayout layoutIdeaLine(const std::string& text, float size, const TextMeasure& measure);

PlacedText layoutChartingLine(const std::string& steady, float size,
                              const std::vector<PlacedText>& underBanner,
                              const TextMeasure& measure);

}  // namespace velmora
