// Where the texts over the game stand at a text size: the HUD's corners, the counters, the
// lines at the bottom and under the banner. At size 1 every place is the game's own; larger,
// the panels grow with their text and long lines wrap, so no text covers another or leaves
// the screen. No drawing here: widths come from a measure of the font.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/hud/hud_text.hpp"

namespace velmora {

// The pen advance of a text at a scale, in virtual-screen units, as drawText lays it out.
using TextMeasure = std::function<float(std::string_view, float)>;

// The size of every text: the player's ui.scale times the window's content scale (a HiDPI
// screen), held within 1 and 2, the sizes the screen has room for.
float textSizeFor(float uiScale, float contentScale);

struct PlacedText {
    std::string text;
    float x = 0.0f;
    float y = 0.0f;  // the baseline
    float scale = 1.0f;
    // Which of the texts laid out together this line belongs to.
    std::size_t group = 0;
};

// The box the glyphs of a placed text may cover: from its pen to its advance, from the
// deepest descender to the top of the tallest letter (the font's 48-pixel glyphs reach 38
// above the baseline and 11 below).
Rect textBox(const PlacedText& text, const TextMeasure& measure);

struct HudLayout {
    Rect launchPanel;
    Rect levelPanel;
    // Angle, speed, level, score, the FPS line when shown and the status line.
    std::vector<PlacedText> lines;
};
struct HudTexts {
    std::string angle, speed, level, score, fps, status;
    bool showFps = false;
    bool statusShown = false;
    std::size_t levelNameLength = 0;
};
HudLayout layoutHud(const HudTexts& texts, float size);

// The end banner at its own place at size 1, centred when larger; the countdown digit too.
PlacedText layoutBanner(const Banner& banner, float size, const TextMeasure& measure);
PlacedText layoutCountdown(const Countdown& countdown, float size, const TextMeasure& measure);

// The attempt counter and supplies, top right, and their panel.
struct CountersLayout {
    Rect panel;
    std::vector<PlacedText> lines;
};
CountersLayout layoutCounters(const std::string& attempt, const std::string& supplies, float size,
                              const TextMeasure& measure);

// "Sound off", under the counters, right-aligned.
PlacedText layoutSoundOff(std::string_view mark, float size, const TextMeasure& measure);

// How wide the lines at the bottom may run.
float bottomLineWidth(float size);

// The lines at the bottom, right of the launch panel: `groups` from the bottom up (the
// first stands lowest), each wrapped at its runs of three spaces into lines that fit.
std::vector<PlacedText> layoutBottomLines(const std::vector<std::string>& groups, float size,
                                          const TextMeasure& measure);

// Under the end banner, centred: the keys to go on, and the closing words of a campaign,
// wrapped to the screen's width.
std::vector<PlacedText> layoutUnderBanner(const std::vector<std::string>& groups, float size,
                                          const TextMeasure& measure);

// Splits at the runs of three spaces into lines no wider than `width` at `scale`; a part
// wider on its own is split at single spaces.
std::vector<std::string> wrapText(const std::string& text, float width, float scale,
                                  const TextMeasure& measure);

}  // namespace velmora
