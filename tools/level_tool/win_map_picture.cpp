/*
 * Paints a win map into a Cairo image: background, caption and summary, then the cells, the axes,
 * the marks of the widest window if there is one, and the legend. The helpers draw on one shared
 * context and place things by WinMapLayout. Cells and the legend's loss entries both take their
 * colours from hitColor, so a swatch matches the cells it stands for. The cells have to be painted
 * before the window marks, which lie partly over neighbouring rows.
 */
#include "win_map_picture.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "tenths.hpp"
#include "win_map_text.hpp"

namespace velmora {
namespace {

using L = WinMapLayout;

constexpr Rgb windowMarkColor{0.1, 0.95, 1.0};
// Bodies named in the legend; the rest are summed up in one entry.
constexpr std::size_t legendBodies = 14;

// The same red serves a loss with no body recorded, an index beyond the level's list and a kind
// outside the enum, so a map that does not fit the level still gets a colour.
Rgb hitColor(const std::optional<BodyRef>& hit, const Level& level) {
    if (!hit)
        return {0.9, 0.2, 0.2};
    switch (hit->kind) {
        case BodyKind::Planet:
            return hit->index < level.planets.size() ? bodyColor(level.planets[hit->index].color)
                                                     : Rgb{0.9, 0.2, 0.2};
        case BodyKind::Moon:
            return hit->index < level.moons.size() ? bodyColor(level.moons[hit->index].color)
                                                   : Rgb{0.9, 0.2, 0.2};
        case BodyKind::BlackHole:
            return blackHoleColor;
        case BodyKind::PointMass:
            return pointMassColor;
    }
    return {0.9, 0.2, 0.2};
}

// `y` is the baseline of the label beside it: the square reaches from 12 pixels above to 2 below.
void swatch(cairo_t* cr, double x, double y, Rgb24 color) {
    cairo_rectangle(cr, x, y - 12, 14, 14);
    setColor(cr, color);
    // Keeps the rectangle as the current path so the grey outline can follow it; a plain fill
    // would clear it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void drawCells(cairo_t* cr, const WinMap& map, const Level& level) {
    // With smoothing off, no pixel blends two cells, so a colour read back is the one cellColor
    // gives.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        const int y = L::top + static_cast<int>(s - lowestSpeedTenths) * L::cellHeight;
        // Runs of one colour are filled at once.
        std::uint32_t first = 0;
        Rgb24 runColor = cellColor(map.at(0, s), level);
        // Goes one step past the last column to paint the run still open there; otherwise the
        // right end of each row would stay blank. A run from column 100 that changes colour at 130
        // becomes a rectangle at x = 170, 30 pixels wide.
        for (std::uint32_t a = 1; a <= angleSteps; ++a) {
            const Rgb24 color = a < angleSteps ? cellColor(map.at(a, s), level) : Rgb24{};
            if (a < angleSteps && color == runColor)
                continue;
            cairo_rectangle(cr, L::cellX(first), y, (a - first) * L::cellWidth, L::cellHeight);
            setColor(cr, runColor);
            cairo_fill(cr);
            first = a;
            runColor = color;
        }
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

void drawAxes(cairo_t* cr) {
    const int bottom = L::top + static_cast<int>(speedSteps) * L::cellHeight;
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 1.0);
    for (std::uint32_t degrees = 0; degrees <= 360; degrees += 15) {
        // Degrees times ten gives the column, and the half pixel centres the line on it: 15
        // degrees lands at 70 + 150 + 0.5 = 220.5.
        const double x = L::left + degrees * 10 * L::cellWidth + 0.5;
        cairo_move_to(cr, x, bottom);
        cairo_line_to(cr, x, bottom + (degrees % 90 == 0 ? 10 : 5));
    }
    cairo_stroke(cr);
    // Stops short of 360, which is the same direction as 0 and gets only a tick.
    for (std::uint32_t degrees = 0; degrees < 360; degrees += 30) {
        drawLabel(cr, L::left + degrees * 10 * L::cellWidth - 8, bottom + 24,
                  std::to_string(degrees), 13);
    }
    drawLabel(cr, L::left + 1600, bottom + 44, "angle in degrees (one column per tenth)", 14);
    // Ten tenths a step, so the labels are one full unit of speed apart. The ticks end a pixel
    // left of the cells.
    for (std::uint32_t speed = lowestSpeedTenths; speed <= highestSpeedTenths; speed += 10) {
        const int y = L::cellY(speed);
        cairo_move_to(cr, L::left - 6, y + 0.5);
        cairo_line_to(cr, L::left - 1, y + 0.5);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_stroke(cr);
        drawLabel(cr, L::left - 36, y + 5, tenths(speed), 13);
    }
    drawLabel(cr, 8, L::top - 10, "speed", 13);
}

// Lines just above and below the window's row, a pointer over its middle and its numbers.
void markWindow(cairo_t* cr, const Solution& window) {
    const int rowTop =
        L::top + static_cast<int>(window.speedTenths - lowestSpeedTenths) * L::cellHeight;
    // Adding angleSteps first keeps the unsigned subtraction from going below zero. With 3600
    // steps, a middle of 2 and a width of 7 give (2 + 3600 - 3) % 3600 = 3599. An even width has
    // its extra tenth on the right. The width must be at least 1, since it is reduced by one
    // unsigned.
    const std::uint32_t first =
        (window.angleTenths + angleSteps - (window.windowTenths - 1) / 2) % angleSteps;
    setColor(cr, windowMarkColor);
    cairo_set_line_width(cr, 1.0);
    const auto span = [&](std::uint32_t from, std::uint32_t count) {
        const double x0 = L::cellX(from);
        const double x1 = x0 + count * L::cellWidth;
        // Each line fills the edge pixels of the row next to the window's, so the window's own
        // cells and the middle pixels that cellY names stay uncovered.
        for (const double y : {rowTop - 0.5, rowTop + L::cellHeight + 0.5}) {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
        }
    };
    // A window across 0 degrees is drawn in two pieces: from 3599 with a width of 7, one column at
    // the right end and six from column 0.
    const std::uint32_t untilWrap = std::min(window.windowTenths, angleSteps - first);
    span(first, untilWrap);
    if (untilWrap < window.windowTenths)
        span(0, window.windowTenths - untilWrap);
    cairo_stroke(cr);

    const double x = L::cellX(window.angleTenths) + 0.5;
    cairo_move_to(cr, x, L::top - 3);
    cairo_line_to(cr, x - 6, L::top - 13);
    cairo_line_to(cr, x + 6, L::top - 13);
    cairo_close_path(cr);
    cairo_fill(cr);
    const std::string text = "widest window: " + tenths(window.windowTenths) +
                             " degrees at speed " + tenths(window.speedTenths) + ", middle " +
                             tenths(window.angleTenths);
    const double width = labelWidth(cr, text, 14);
    // The text moves to the pointer's left when it would run off the image: with the pointer at
    // 3600.5 in a picture 3700 wide, a text of 400 pixels starts at 3190.5.
    const double textX = x + 10 + width < L::width ? x + 10 : x - 10 - width;
    drawLabel(cr, textX, L::top - 6, text, 14, windowMarkColor);
}

// Counts the losses by body, ranks them, turns them into entries after the fixed ones, then lays
// the entries out in lines that wrap.
void drawLegend(cairo_t* cr, const WinMap& map, const Level& level) {
    // Aims lost on each body, so the legend names the bodies that matter most first.
    std::map<std::tuple<int, std::uint32_t, bool>, std::uint32_t> losses;
    bool notPlayed = false;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a) {
            const AimCell& cell = map.at(a, s);
            notPlayed = notPlayed || cell.state == AimState::NotPlayed;
            if (cell.state != AimState::Lost)
                continue;
            // Point masses and black holes share one colour each, so one entry each.
            const bool shared = cell.hit && (cell.hit->kind == BodyKind::PointMass ||
                                             cell.hit->kind == BodyKind::BlackHole);
            // The last part tells whether a body is known. Without it, losses with no body would
            // be counted together with those on index 0 of the kind whose value is 0.
            const auto key = cell.hit ? std::tuple{static_cast<int>(cell.hit->kind),
                                                   shared ? 0u : cell.hit->index, true}
                                      : std::tuple{0, 0u, false};
            ++losses[key];
        }
    }
    std::vector<std::pair<std::uint32_t, std::tuple<int, std::uint32_t, bool>>> ranked;
    for (const auto& [key, count] : losses) ranked.emplace_back(count, key);
    // The map hands over its keys in order and the stable sort keeps that order among equal
    // counts, so the same map gives the same legend.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });

    struct Entry {
        Rgb24 color;
        std::string text;
    };
    std::vector<Entry> entries{{toRgb24(wonColor), "won"},
                               {toRgb24(signalLostColor), "left the screen"},
                               {toRgb24(flyingColor), "still flying after 10 s"}};
    if (notPlayed)
        entries.push_back({toRgb24(notPlayedColor), "not played (stopped at the time limit)"});
    for (std::size_t i = 0; i < ranked.size() && i < legendBodies; ++i) {
        const auto [kind, index, known] = ranked[i].second;
        const std::optional<BodyRef> hit =
            known ? std::optional<BodyRef>(BodyRef{static_cast<BodyKind>(kind), index})
                  : std::nullopt;
        // The general name comes first and is replaced for the two shared kinds, whose index is
        // only the 0 put into the key.
        std::string name = hit ? "lost on " + bodyName(*hit) : "lost";
        if (hit && hit->kind == BodyKind::PointMass)
            name = "lost on a point mass";
        if (hit && hit->kind == BodyKind::BlackHole)
            name = "lost on a black hole";
        if (hit && hit->kind == BodyKind::Planet && hit->index == 0)
            name += " (start)";
        if (hit && hit->kind == BodyKind::Planet && hit->index == 1)
            name += " (target)";
        entries.push_back({toRgb24(hitColor(hit, level)), name});
    }
    // With 17 ranked entries, 14 are named and this line says 3 more.
    if (ranked.size() > legendBodies) {
        entries.push_back(
            {toRgb24({0.5, 0.5, 0.5}), "(" + std::to_string(ranked.size() - legendBodies) +
                                           " more bodies in their colours)"});
    }
    double x = L::left;
    double y = L::top + speedSteps * L::cellHeight + 80;
    for (const Entry& entry : entries) {
        // 24 pixels for the swatch and its gap, 28 to keep the next entry apart.
        const double width = 24 + labelWidth(cr, entry.text, 14) + 28;
        if (x + width > L::width - 10) {
            x = L::left;
            y += 24;
        }
        swatch(cr, x, y, entry.color);
        drawLabel(cr, x + 22, y, entry.text, 14);
        x += width;
    }
}

}  // namespace

// The legend's fixed entries repeat these colours by hand, so a new state or a changed colour has
// to be entered in both places.
Rgb24 cellColor(const AimCell& cell, const Level& level) {
    switch (cell.state) {
        case AimState::Won:
            return toRgb24(wonColor);
        case AimState::Lost:
            return toRgb24(hitColor(cell.hit, level));
        case AimState::SignalLost:
            return toRgb24(signalLostColor);
        case AimState::Flying:
            return toRgb24(flyingColor);
        case AimState::NotPlayed:
            return toRgb24(notPlayedColor);
    }
    return toRgb24(notPlayedColor);
}

CairoSurface drawWinMapPicture(const WinMap& map, const WinMapSummary& summary, const Level& level,
                               const std::string& caption) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, L::width, L::height));
    const CairoContext context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    setColor(cr, spaceColor);
    cairo_paint(cr);
    drawLabel(cr, 8, 22, caption, 16);
    drawLabel(cr, 8, 42, summaryLine(map, summary), 14);
    drawCells(cr, map, level);
    drawAxes(cr);
    if (summary.widest)
        markWindow(cr, *summary.widest);
    drawLegend(cr, map, level);
    // Finishes pending drawing, so the caller may read the surface's pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace velmora
