#include "app/hud/overlay_layout.hpp"
#include "app/hud/overlay_look.hpp"
#include "world/units.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using overlay_look::lineScale;
using overlay_look::smallScale;
constexpr float tallestLetter = 38.0f;
// The widest an overlay grows, so its text keeps clear of the screen's edges.
constexpr float widestPanel = screenWidth - 40.0f;
// How near the screen's foot a grown overlay may reach.
constexpr float lowestPanelFoot = 5.0f;

float panelWidth(float plainWidth, float size) {
    return std::min(plainWidth * size, widestPanel);
}

// Grown, the HUD grows too, and a panel's edge would cut through its lines, leaving halves
// of letters beside the panel. A grown panel spans the screen's width; a grown list, tall
// enough to reach the HUD's lines at the top and foot, covers the whole screen.
enum class Grown { Wide, WholeScreen };
Rect backdrop(float x, float y, float width, float height, float size, Grown grown) {
    if (size == 1.0f) {
        return {x, y, width, height};
    }
    if (grown == Grown::WholeScreen) {
        return {0.0f, 0.0f, screenWidth, screenHeight};
    }
    return {0.0f, y, screenWidth, height};
}

PlacedText centred(std::string text, float y, float scale, const TextMeasure& measure) {
    const float x = (screenWidth - measure(text, scale)) / 2.0f;
    return {std::move(text), x, y, scale};
}

// At size 1 a line stays whole, as it always has; larger, it wraps to the panel.
std::vector<std::string> linesOf(const std::string& text, float width, float scale, float size,
                                 const TextMeasure& measure) {
    if (size == 1.0f) {
        return {text};
    }
    return wrapText(text, width, scale, measure);
}

std::string moreText(std::size_t above, std::size_t below) {
    std::string text;
    if (above > 0) {
        text = std::to_string(above) + " more above";
    }
    if (below > 0) {
        text += (text.empty() ? "" : "   ") + std::to_string(below) + " more below";
    }
    return text;
}

// The most lines of `rowHeight` that fit above `fixedHeight` in a panel from `panelTop`
// down to the foot of the screen; at least one, so the cursor always shows.
std::size_t linesThatFit(float panelTop, float fixedHeight, float rowHeight) {
    const float room = panelTop - lowestPanelFoot - fixedHeight;
    return static_cast<std::size_t>(std::max(1.0f, std::floor(room / rowHeight)));
}

}  // namespace

LineWindow linesAround(std::size_t count, std::size_t cursor, std::size_t shown) {
    const std::size_t first = cursor < shown ? 0 : cursor + 1 - shown;
    return {std::min(first, count), std::min(count, first + shown)};
}

namespace {

// The keys list: its foot stays at the same height, clear of the lines under it, and it
// grows upwards to the screen's top.
constexpr float keysFoot = 60.0f;

// Every row of the game's keys fits one page at the smallest text.
float keyRowHeight(float size) {
    return 23.5f * size;
}

float keysFixedHeight(float size) {
    return 85.0f * size;
}

std::size_t keysPerPage(std::size_t rows, float size) {
    const float room = screenHeight - keysFoot;
    const float step = keyRowHeight(size);
    if (step * static_cast<float>(rows) + keysFixedHeight(size) <= room) {
        return std::max<std::size_t>(rows, 1);
    }
    // A line under the rows tells of the other pages.
    const float forRows = room - keysFixedHeight(size) - step;
    return static_cast<std::size_t>(std::max(1.0f, std::floor(forRows / step)));
}

}  // namespace

std::size_t keyPageCount(std::size_t rows, float size) {
    const std::size_t perPage = keysPerPage(rows, size);
    return std::max<std::size_t>(1, (rows + perPage - 1) / perPage);
}

OverlayLayout layoutKeysOverlay(const std::vector<KeyRow>& rows, int page,
                                const std::string& pageKeys, float size, const TextMeasure& measure,
                                std::string_view title) {
    const float s = size;
    const float step = keyRowHeight(s);
    const float scale = smallScale * s;
    const std::size_t perPage = keysPerPage(rows.size(), s);
    const auto pages = static_cast<int>(keyPageCount(rows.size(), s));
    const int shownPage = ((page % pages) + pages) % pages;
    const bool paged = pages > 1;

    const float width = panelWidth(680.0f, s);
    const float x = (screenWidth - width) / 2.0f;
    // Paged, the list takes the screen's whole height, so nothing of the HUD shows above.
    const float height =
        paged ? screenHeight - keysFoot : step * static_cast<float>(perPage) + keysFixedHeight(s);
    const float top = keysFoot + height - 60.0f * s;
    OverlayLayout layout;
    layout.panel = backdrop(x, keysFoot, width, height, s, Grown::WholeScreen);
    layout.lines.push_back({centred(std::string(title), top + 15.0f * s, lineScale * s, measure)});

    const float keysX = x + 30.0f * s;
    float actionX = keysX + 170.0f * s;
    if (s != 1.0f || title != "Keys") {
        // Keys the player named at length push the actions right rather than under them.
        for (const KeyRow& row : rows) {
            actionX = std::max(actionX, keysX + measure(row.keys, scale) + 20.0f * s);
        }
    }
    const std::size_t first = static_cast<std::size_t>(shownPage) * perPage;
    const std::size_t last = std::min(rows.size(), first + perPage);
    float y = top - 20.0f * s;
    for (std::size_t i = first; i < last; ++i) {
        layout.lines.push_back({{rows[i].keys, keysX, y, scale}, OverlayPart::Name, i});
        layout.lines.push_back(
            {{std::string(rows[i].action), actionX, y, scale}, OverlayPart::Value, i});
        y -= step;
    }
    if (paged) {
        const float moreY = top - 20.0f * s - step * static_cast<float>(perPage);
        const std::string more = "Page " + std::to_string(shownPage + 1) + " of " +
                                 std::to_string(pages) + "   " + pageKeys + ": more keys";
        layout.lines.push_back({centred(more, moreY, scale, measure), OverlayPart::More});
    }
    return layout;
}

LevelSelectLayout layoutLevelSelect(const LevelSelectTexts& texts, std::size_t cursor, float size,
                                    const TextMeasure& measure) {
    const float s = size;
    const float step = 26.0f * s;
    const float scale = smallScale * s;
    const float width = panelWidth(800.0f, s);
    const float x = (screenWidth - width) / 2.0f;
    const float top = 625.0f - 15.0f * s;
    const float panelTop = top + 60.0f * s;
    const float textWidth = width - 40.0f * s;

    const std::vector<std::string> summary = linesOf(texts.summary, textWidth, scale, s, measure);
    const std::vector<std::string> help = linesOf(texts.help, textWidth, scale, s, measure);
    // Long at any size: wrapped always.
    const std::vector<std::string> detail = texts.detail.empty()
                                                ? std::vector<std::string>{}
                                                : wrapText(texts.detail, textWidth, scale, measure);
    const float wrapped =
        step * static_cast<float>(detail.size() + summary.size() + help.size() - 2);

    // The player's own levels stand under a heading line of their own.
    const std::size_t campaign = texts.campaignRows;
    const std::size_t rows = texts.rows.size();
    const auto lineOf = [campaign](std::size_t row) { return row < campaign ? row : row + 1; };
    const std::size_t lines = rows > campaign ? rows + 1 : rows;
    constexpr std::size_t plainShown = 18;
    // Under the rows: the last row, the gap, the summary and the help.
    const float fixed = step + 140.0f * s + wrapped;
    std::size_t shown = plainShown;
    bool paged = false;
    if (s != 1.0f) {
        shown = std::min(plainShown, linesThatFit(panelTop, fixed, step));
        if (lines > shown) {
            paged = true;
            shown = std::min(plainShown, linesThatFit(panelTop, fixed + step, step));
        }
    } else {
        // The goals' lines take the room of rows; the line that tells of the rows out of
        // sight takes the last row's place, so the panel keeps its height and 2,000 own
        // levels no longer look like two.
        const std::size_t room =
            detail.empty() ? plainShown : std::min(plainShown, linesThatFit(panelTop, fixed, step));
        shown = room;
        if (lines > room) {
            paged = true;
            shown = std::max<std::size_t>(room - 1, 1);
        }
    }
    const LineWindow window = linesAround(lines, lineOf(cursor), shown);

    const float height =
        step * static_cast<float>(window.last - window.first) + fixed + (paged ? step : 0.0f);
    LevelSelectLayout result;
    OverlayLayout& layout = result.overlay;
    layout.panel = backdrop(x, panelTop - height, width, height, s, Grown::WholeScreen);
    layout.lines.push_back({centred("Levels", top + 15.0f * s, lineScale * s, measure)});

    const float markerX = x + 15.0f * s;
    const float nameX = x + 40.0f * s;
    float recordX = x + 360.0f * s;
    if (s != 1.0f) {
        // Long records take room from the names rather than leave the panel.
        float widest = measure(texts.lastRow.value, scale);
        for (const OverlayRow& row : texts.rows) {
            widest = std::max(widest, measure(row.value, scale));
        }
        recordX = std::min(recordX, x + width - 20.0f * s - widest);
    }
    result.nameWidth = recordX - nameX - 10.0f * s;
    const float medalsRight = x + width - 20.0f * s;
    float widestMedals = 0.0f;
    for (const std::string& medals : texts.medals) {
        widestMedals = std::max(widestMedals, measure(medals, scale));
    }
    result.valueWidth =
        medalsRight - recordX - (widestMedals > 0.0f ? widestMedals + 15.0f * s : 0.0f);

    const auto addRow = [&](const OverlayRow& row, std::size_t index, float y) {
        if (index == cursor) {
            layout.lines.push_back({{">", markerX, y, scale}, OverlayPart::Marker, index});
        }
        layout.lines.push_back({{row.name, nameX, y, scale}, OverlayPart::Name, index});
        layout.lines.push_back({{row.value, recordX, y, scale}, OverlayPart::Value, index});
        if (index < texts.medals.size() && !texts.medals[index].empty()) {
            const std::string& medals = texts.medals[index];
            const float medalsX = medalsRight - measure(medals, scale);
            layout.lines.push_back({{medals, medalsX, y, scale}, OverlayPart::Medals, index});
        }
    };
    float y = top - 20.0f * s;
    for (std::size_t line = window.first; line < window.last; ++line) {
        if (line == campaign) {
            layout.lines.push_back({{texts.heading, nameX, y, scale}, OverlayPart::Heading});
        } else {
            const std::size_t i = line < campaign ? line : line - 1;
            addRow(texts.rows[i], i, y);
        }
        y -= step;
    }
    if (paged) {
        // Rows are told of, not lines: the heading is none.
        const std::size_t headingAbove = lines > campaign && window.first > campaign ? 1 : 0;
        const std::size_t headingBelow = lines > campaign && window.last <= campaign ? 1 : 0;
        const std::string more =
            moreText(window.first - headingAbove, lines - window.last - headingBelow);
        if (!more.empty()) {
            layout.lines.push_back({centred(more, y, scale, measure), OverlayPart::More});
        }
        y -= step;
    }
    addRow(texts.lastRow, rows, y);
    y -= step + 12.0f * s;
    for (const std::string& line : detail) {
        layout.lines.push_back({centred(line, y, scale, measure), OverlayPart::Summary});
        y -= step;
    }
    for (const std::string& line : summary) {
        layout.lines.push_back({centred(line, y, scale, measure), OverlayPart::Summary});
        y -= step;
    }
    for (const std::string& line : help) {
        layout.lines.push_back({centred(line, y, scale, measure), OverlayPart::Help});
        y -= step;
    }
    return result;
}

OverlayLayout layoutSettingsOverlay(const SettingsTexts& texts, std::size_t cursor, float size,
                                    const TextMeasure& measure) {
    const float s = size;
    const float step = 30.0f * s;
    const float scale = smallScale * s;
    const float width = panelWidth(680.0f, s);
    const float x = (screenWidth - width) / 2.0f;
    constexpr float top = 520.0f;
    const float panelTop = top + 60.0f * s;

    std::vector<std::string> help;
    for (const std::string& line : texts.help) {
        for (std::string& part : linesOf(line, width - 40.0f * s, scale, s, measure)) {
            help.push_back(std::move(part));
        }
    }
    // The help's first two lines are in the panel's own height.
    const float wrapped = step * (static_cast<float>(help.size()) - 2.0f);
    const float fixed = 150.0f * s + wrapped;
    const std::size_t rows = texts.rows.size();
    std::size_t shown = rows;
    bool paged = false;
    // Pages at any size once its rows outgrow the screen (every action has a row).
    if (linesThatFit(panelTop, fixed, step) < rows) {
        paged = true;
        shown = linesThatFit(panelTop, fixed + step, step);
    }
    const LineWindow window = linesAround(rows, cursor, shown);

    const float height =
        step * static_cast<float>(window.last - window.first) + fixed + (paged ? step : 0.0f);
    OverlayLayout layout;
    layout.panel = backdrop(x, panelTop - height, width, height, s, Grown::Wide);
    layout.lines.push_back({centred("Settings", top + 15.0f * s, lineScale * s, measure)});
    float y = top - 25.0f * s;
    for (std::size_t i = window.first; i < window.last; ++i) {
        if (i == cursor) {
            layout.lines.push_back({{">", x + 15.0f * s, y, scale}, OverlayPart::Marker, i});
        }
        layout.lines.push_back(
            {{texts.rows[i].name, x + 40.0f * s, y, scale}, OverlayPart::Name, i});
        layout.lines.push_back(
            {{texts.rows[i].value, x + 350.0f * s, y, scale}, OverlayPart::Value, i});
        y -= step;
    }
    if (paged) {
        layout.lines.push_back(
            {centred(moreText(window.first, rows - window.last), y, scale, measure),
             OverlayPart::More});
        y -= step;
    }
    y -= 10.0f * s;
    for (const std::string& line : help) {
        layout.lines.push_back({centred(line, y, scale, measure), OverlayPart::Help});
        y -= step;
    }
    return layout;
}

EndlessLineLayout layoutEndlessLine(const std::string& text, float size, const Rect& clearOf,
                                    const TextMeasure& measure) {
    const float s = size;
    const float scale = lineScale * s;
    const float right = screenWidth - 5.0f;
    std::vector<std::string> lines{text};
    if (s != 1.0f) {
        const float room = right - 15.0f * s - (clearOf.x + clearOf.width + 10.0f * s);
        lines = wrapText(text, room, scale, measure);
    }
    float width = 0.0f;
    for (const std::string& line : lines) {
        width = std::max(width, measure(line, scale));
    }
    // Under the counters and "Sound off", as far below the screen's top as at size 1.
    const float step = hud_box::lineStep * s;
    EndlessLineLayout layout;
    layout.panel = hudEndlessPanel(width, lines.size(), s);
    float y = screenHeight - hud_box::endlessTopGap * s - 23.0f * s;
    for (const std::string& line : lines) {
        layout.lines.push_back({line, layout.panel.x + 8.0f * s, y, scale});
        y -= step;
    }
    return layout;
}

IdeaLineLayout layoutIdeaLine(const std::string& text, float size, const TextMeasure& measure) {
    const float scale = lineScale * size;
    const std::vector<std::string> wrapped =
        wrapText(text, screenWidth - 80.0f * size, scale, measure);
    IdeaLineLayout layout;
    // Below the level panel with both its optional lines at the largest size, above the
    // banner's place.
    constexpr float firstBaseline = 420.0f;
    float y = firstBaseline;
    float left = screenWidth;
    float right = 0.0f;
    for (const std::string& line : wrapped) {
        layout.lines.push_back(centred(line, y, scale, measure));
        left = std::min(left, layout.lines.back().x);
        right = std::max(right, layout.lines.back().x + measure(line, scale));
        y -= 30.0f * size;
    }
    const float top = firstBaseline + tallestLetter * scale + 8.0f * size;
    const float bottom = y + 30.0f * size - 11.0f * scale - 8.0f * size;
    layout.panel = {left - 12.0f * size, bottom, right - left + 24.0f * size, top - bottom};
    return layout;
}

PlacedText layoutChartingLine(const std::string& steady, float size,
                              const std::vector<PlacedText>& underBanner,
                              const TextMeasure& measure) {
    const float scale = smallScale * size;
    PlacedText line = centred(steady, 230.0f, scale, measure);
    if (size == 1.0f) {
        return line;
    }
    for (const PlacedText& above : underBanner) {
        const float foot = textBox(above, measure).y;
        line.y = std::min(line.y, foot - 10.0f * size - tallestLetter * scale);
    }
    return line;
}

}  // namespace velmora
