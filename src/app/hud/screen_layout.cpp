/*
 * Turns the texts over the game, a size and a font measure into baselines, scales and panel boxes
 * on a screen whose y grows upward. The functions keep no state: the size goes into every layout,
 * as a factor on text scales, gaps and line steps. Panels come from the hud box helpers, while
 * long text goes through wrapText, which cuts it with split and packs it again with fill. Banner,
 * countdown and the lines under them hang on one shared height, so moving that constant moves them
 * all.
 */
#include "app/hud/screen_layout.hpp"
#include "app/hud/overlay_look.hpp"
#include "world/units.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using overlay_look::lineScale;
using overlay_look::smallScale;
constexpr float bannerY = 345.0f;
constexpr float glyphTop = 38.0f;
constexpr float glyphBottom = 11.0f;
// Between the screen's edge and text that runs the width of the screen.
constexpr float sideMargin = 20.0f;

// Splits at every occurrence of `separator`.
std::vector<std::string> split(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    // Neighbouring separators give an empty part between them, and an empty text gives one empty
    // part, so the result is never empty.
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// Joins parts greedily with the separator into lines that fit.
void fill(const std::vector<std::string>& parts, std::string_view separator, float width,
          float scale, const TextMeasure& measure, std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& part : parts) {
        const std::string longer = line.empty() ? part : line + std::string(separator) + part;
        // A part that opens a line is taken whatever its width. A single word wider than the limit
        // therefore gets a line of its own and overruns it, and no blank line is pushed before it.
        if (line.empty() || measure(longer, scale) <= width) {
            line = longer;
        } else {
            lines.push_back(line);
            line = part;
        }
    }
    // Empty text leaves no line at all, so an empty group takes no height in layoutBottomLines.
    if (!line.empty()) {
        lines.push_back(line);
    }
}

}  // namespace

float textSizeFor(float uiScale, float contentScale) {
    // The test below is negated because every comparison with NaN is false. Products under 1 take
    // the same branch: 0.8 x 1 gives 1, while 1.5 x 2 = 3 is held to 2.
    const float size = uiScale * contentScale;
    // A window system that reports no scale (0, or not a number) means the plain size.
    if (!(size >= 1.0f)) {
        return 1.0f;
    }
    return std::min(size, 2.0f);
}

Rect textBox(const PlacedText& text, const TextMeasure& measure) {
    // y is the baseline, so the box starts below it: at scale 0.5 and y 345 it runs from 339.5 up
    // to 364.
    const float bottom = text.y - glyphBottom * text.scale;
    return {text.x, bottom, measure(text.text, text.scale), (glyphTop + glyphBottom) * text.scale};
}

HudLayout layoutHud(const HudTexts& texts, float size) {
    const float s = size;
    HudLayout layout;
    layout.launchPanel = hudLaunchPanel(s);
    // The two flags add up to 0, 1 or 2 optional lines for the panel to hold.
    layout.levelPanel = hudLevelPanel(
        texts.levelNameLength, std::size_t{texts.showFps} + std::size_t{texts.statusShown}, s);
    const float x = 10.0f;
    const float scale = lineScale * s;
    const float step = 30.0f * s;
    layout.lines = {{texts.angle, x, 10.0f * s, scale},
                    {texts.speed, x, 40.0f * s, scale},
                    {texts.level, x, screenHeight - step, scale},
                    {texts.score, x, screenHeight - 2.0f * step, scale}};
    if (texts.showFps) {
        layout.lines.push_back({texts.fps, x, screenHeight - 3.0f * step, scale});
    }
    // The status line is placed even when statusShown is false, and is always the last entry. At
    // size 1 it stands at 630, or at 600 when the FPS line takes that place.
    layout.lines.push_back(
        {texts.status, x, screenHeight - (texts.showFps ? 4.0f : 3.0f) * step, scale});
    return layout;
}

PlacedText layoutBanner(const Banner& banner, float size, const TextMeasure& measure) {
    const std::string text(banner.text);
    // The exact comparison works because textSizeFor returns exactly 1 for everything not above 1.
    if (size == 1.0f) {
        return {text, banner.x, bannerY, 1.0f};
    }
    return {text, (screenWidth - measure(text, size)) / 2.0f, bannerY, size};
}

PlacedText layoutCountdown(const Countdown& countdown, float size, const TextMeasure& measure) {
    const std::string text = std::to_string(countdown.digit);
    if (size == 1.0f) {
        return {text, 626.0f + static_cast<float>(countdown.offset), bannerY, 1.0f};
    }
    return {text, (screenWidth - measure(text, size)) / 2.0f, bannerY, size};
}

CountersLayout layoutCounters(const std::string& attempt, const std::string& supplies, float size,
                              const TextMeasure& measure) {
    const float s = size;
    const float scale = lineScale * s;
    // Both lines start at the same x, so the wider one sets the panel's width.
    const float width = std::max(measure(attempt, scale), measure(supplies, scale));
    CountersLayout layout;
    layout.panel = hudCountersPanel(width, s);
    const float x = layout.panel.x + 8.0f * s;
    layout.lines = {{attempt, x, screenHeight - 30.0f * s, scale},
                    {supplies, x, screenHeight - 60.0f * s, scale}};
    return layout;
}

PlacedText layoutSoundOff(std::string_view mark, float size, const TextMeasure& measure) {
    const float scale = smallScale * size;
    const Rect box = hudSoundOffBox(measure(mark, scale), size);
    return {std::string(mark), box.x, screenHeight - hud_box::soundOffBaselineGap * size, scale};
}

std::vector<std::string> wrapText(const std::string& text, float width, float scale,
                                  const TextMeasure& measure) {
    std::vector<std::string> lines;
    // Works in two passes: each part first becomes one or more lines, then neighbours are joined
    // again. With one unit per character and width 10, "ab   cd   efghijkl" gives "ab   cd" and
    // "efghijkl".
    for (const std::string& part : split(text, "   ")) {
        if (measure(part, scale) <= width) {
            fill({part}, "   ", width, scale, measure, lines);
        } else {
            fill(split(part, " "), " ", width, scale, measure, lines);
        }
    }
    // The parts that fit are joined again where they share a line.
    std::vector<std::string> joined;
    // The last piece of a part split at single spaces may share its line with the part after it.
    fill(lines, "   ", width, scale, measure, joined);
    return joined;
}

float bottomLineWidth(float size) {
    // Must stay equal to the width worked out in layoutBottomLines: 985 at size 1, 727 at size 2.
    return screenWidth - 10.0f - (27.0f + 258.0f * size);
}

std::vector<PlacedText> layoutBottomLines(const std::vector<std::string>& groups, float size,
                                          const TextMeasure& measure) {
    const float s = size;
    const float scale = smallScale * s;
    // Right of the launch panel, as far as at size 1.
    const float x = 27.0f + 258.0f * s;
    const float width = screenWidth - 10.0f - x;
    std::vector<PlacedText> placed;
    float y = 14.0f * s;
    // y climbs on from group to group. At size 1 a first group of two lines takes 14 and 40, and
    // the next group starts at 66.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::string> lines = wrapText(groups[g], width, scale, measure);
        // The group's first line stands highest, so it reads top to bottom.
        std::reverse(lines.begin(), lines.end());
        for (const std::string& line : lines) {
            placed.push_back({line, x, y, scale, g});
            y += 26.0f * s;
        }
    }
    return placed;
}

std::vector<PlacedText> layoutUnderBanner(const std::vector<std::string>& groups, float size,
                                          const TextMeasure& measure) {
    const float s = size;
    std::vector<PlacedText> placed;
    float y = bannerY - 45.0f * s;
    // y moves down before a line is placed, not after. At size 1 two lines of the first group
    // stand at 300 and 270, and the second group starts at 235. A later group without text still
    // takes its 35.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const float scale = (g == 0 ? lineScale : smallScale) * s;
        if (g > 0) {
            y -= 35.0f * s;
        }
        const std::vector<std::string> lines =
            wrapText(groups[g], screenWidth - 2.0f * sideMargin, scale, measure);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                y -= (g == 0 ? 30.0f : 26.0f) * s;
            }
            placed.push_back(
                {lines[i], (screenWidth - measure(lines[i], scale)) / 2.0f, y, scale, g});
        }
    }
    return placed;
}

}  // namespace velmora
