/*
 * Finds a place for the bottom lines where none of their boxes meets a disc to be kept clear.
 * layoutBottomLinesClear returns the usual layout when that is clear already. Otherwise linesIn
 * wraps the same groups into other places, and firstMet and onScreen judge these in order of
 * preference. The y axis grows upward, so a lift is a larger y.
 */
#include "app/hud/clear_lines.hpp"

#include <algorithm>

#include "app/hud/overlay_look.hpp"

namespace velmora {
namespace {

// The ship is drawn about 25 units long round its position.
constexpr float shipReach = 22.0f;
// Room left between the discs and lines moved beside or above them.
constexpr float gap = 12.0f;

// Lines are stacked upward from firstBaseline, so the first group lies lowest. Each group's
// wrapped lines are reversed before stacking; otherwise a wrapped sentence would read from bottom
// to top.
std::vector<PlacedText> linesIn(const std::vector<std::string>& groups, float size, float x,
                                float width, float firstBaseline, const TextMeasure& measure) {
    const float scale = overlay_look::smallScale * size;
    std::vector<PlacedText> placed;
    float y = firstBaseline;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::string> lines = wrapText(groups[g], width, scale, measure);
        std::reverse(lines.begin(), lines.end());
        for (const std::string& line : lines) {
            placed.push_back({line, x, y, scale, g});
            y += 26.0f * size;
        }
    }
    return placed;
}

// The first disc a line's box meets; nothing when they all stand clear.
const BodyDisc* firstMet(std::span<const PlacedText> lines, std::span<const BodyDisc> avoid,
                         const TextMeasure& measure) {
    for (const PlacedText& line : lines) {
        const Rect box = textBox(line, measure);
        for (const BodyDisc& disc : avoid) {
            if (box.overlapsDisc(disc.x, disc.y, disc.radius)) {
                return &disc;
            }
        }
    }
    return nullptr;
}

bool onScreen(std::span<const PlacedText> lines, const TextMeasure& measure) {
    return std::ranges::all_of(lines, [&measure](const PlacedText& line) {
        const Rect box = textBox(line, measure);
        return box.x >= 0.0f && box.x + box.width <= screenWidth && box.y >= 0.0f &&
               box.y + box.height <= screenHeight;
    });
}

}  // namespace

// A planet of radius 40 gets a disc of radius 48: 44 from the factor and 4 more units on top.
BodyDisc startDisc(float x, float y, float radius) {
    return {x, y, radius * 1.1f + 4.0f};
}

BodyDisc shipDisc(float x, float y) {
    return {x, y, shipReach};
}

std::vector<PlacedText> layoutBottomLinesClear(const std::vector<std::string>& groups, float size,
                                               std::span<const BodyDisc> avoid,
                                               const TextMeasure& measure) {
    std::vector<PlacedText> standing = layoutBottomLines(groups, size, measure);
    if (firstMet(standing, avoid, measure) == nullptr) {
        return standing;
    }
    // Beside or above all the discs together: the planet and its ship stand side by side.
    float leftmost = screenWidth;
    // These starting values give way to the discs' own edges. There is at least one disc here,
    // since firstMet has just found one.
    float rightmost = 0.0f;
    float highest = 0.0f;
    for (const BodyDisc& disc : avoid) {
        leftmost = std::min(leftmost, disc.x - disc.radius);
        rightmost = std::max(rightmost, disc.x + disc.radius);
        highest = std::max(highest, disc.y + disc.radius);
    }
    const float left = standing.empty() ? 0.0f : standing.front().x;
    const float right = screenWidth - 10.0f;
    const float first = 14.0f * size;
    // Narrower than this a line holds too few words to read as one.
    const float narrowest = 220.0f * size;
    std::vector<std::vector<PlacedText>> tries;
    const float besideRight = rightmost + gap;
    // The room on the right runs from the gap beside the discs to 10 units short of the screen's
    // edge. It has to hold 220 units at size 1 and 330 at size 1.5, or this place is not tried.
    if (right - besideRight >= narrowest) {
        tries.push_back(linesIn(groups, size, besideRight, right - besideRight, first, measure));
    }
    const float besideLeft = leftmost - gap;
    if (besideLeft - left >= narrowest) {
        tries.push_back(linesIn(groups, size, left, besideLeft - left, first, measure));
    }
    // Lines are placed by their baseline, so the lift also adds room for the part of the glyphs
    // below it; without that the lowest line would reach into the gap.
    const float glyphBelow = 11.0f * overlay_look::smallScale * size;
    tries.push_back(linesIn(groups, size, left, right - left, highest + gap + glyphBelow, measure));
    // A narrow column wraps into more lines, which may run off the top of the screen, so each
    // place is measured again before it is taken.
    for (const std::vector<PlacedText>& placed : tries) {
        if (firstMet(placed, avoid, measure) == nullptr && onScreen(placed, measure)) {
            return placed;
        }
    }
    return standing;
}

Span verticalSpan(std::span<const PlacedText> lines, const TextMeasure& measure) {
    if (lines.empty()) {
        return {};
    }
    // The span starts inside out, bottom at the screen's top and top at 0, so that the boxes pull
    // both ends into place. Empty input has to return earlier, or this inverted span would be the
    // answer.
    Span span{screenHeight, 0.0f};
    for (const PlacedText& line : lines) {
        const Rect box = textBox(line, measure);
        span.bottom = std::min(span.bottom, box.y);
        span.top = std::max(span.top, box.y + box.height);
    }
    return span;
}

}  // namespace velmora
