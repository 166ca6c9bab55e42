/*
 * Paints a level and, if one is given, a flight into a Cairo image surface. drawLevelPicture
 * creates the surface and calls the helpers from back to front, so later shapes cover earlier
 * ones. Game positions pass through onPicture, which flips y and bounds the values before Cairo
 * sees them. The helpers share one cairo_t, whose colour, line width, dash and current path carry
 * over from one call to the next, so a helper has to set what it relies on.
 */
#include "level_picture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "picture_style.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr double tau = 2.0 * std::numbers::pi;
// Where the game's flag stands on the target at the start, in radians.
constexpr double flagAngle = 1.6;

// The game's y grows upwards, the picture's downwards.
struct Point {
    double x;
    double y;
};
// Cairo's fixed-point coordinates hold far less than a float; a level's far-flung bodies
// are drawn at the edge of what it holds, well outside the picture.
constexpr double farAway = 100000.0;

// Infinity of either sign and NaN become +farAway, as clamping alone would let NaN through. Finite
// values are cut to the range: 250000 becomes 100000 and -250000 becomes -100000.
double held(double value) {
    return std::isfinite(value) ? std::clamp(value, -farAway, farAway) : farAway;
}

// A body at y 0 lands on the picture's bottom edge, and one at y equal to levelPictureHeight on
// its top edge.
Point onPicture(Vec2 p) {
    return {held(p.x), held(levelPictureHeight - static_cast<double>(p.y))};
}

// Leaves a full circle as the current path for the caller to fill or stroke. Without the new path,
// cairo_arc would join an existing current point to the circle with a line. A negative radius
// becomes 0, and an infinite or NaN one farAway.
void disc(cairo_t* cr, Point centre, double radius) {
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, std::clamp(held(radius), 0.0, farAway), 0.0, tau);
}

void drawInfluence(cairo_t* cr, const PointMass& body) {
    const Point c = onPicture(body.position);
    disc(cr, c, body.influenceRadius);
    setColor(cr, pointMassColor, 0.12);
    // Keeping the path lets the same circle be stroked as a rim; a plain fill would clear it and
    // leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    setColor(cr, pointMassColor, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The attractor itself has no extent: a small cross marks it.
    setColor(cr, pointMassColor);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, c.x - 4, c.y);
    cairo_line_to(cr, c.x + 4, c.y);
    cairo_move_to(cr, c.x, c.y - 4);
    cairo_line_to(cr, c.x, c.y + 4);
    cairo_stroke(cr);
}

void drawOrbit(cairo_t* cr, const Moon& moon) {
    if (moon.parent == nullptr)
        return;
    const Point c = onPicture(moon.parent->position);
    // The radius is the moon's distance from its parent at the start, so the circle runs through
    // the moon's own centre.
    disc(cr, c, length(moon.position - moon.parent->position));
    const double dashes[] = {4.0, 4.0};
    cairo_set_dash(cr, dashes, 2, 0.0);
    setColor(cr, bodyColor(moon.color), 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The dash stays set in the shared context: without this reset the drift arrows and the flight
    // line would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

// The tip of the head is at to. With (ux, uy) as the unit direction, (-uy, ux) is at right angles
// to it, so the head's back corners lie 10 behind the tip and 5 to each side: an arrow from (0, 0)
// to (20, 0) has them at (10, 5) and (10, -5). The shaft ends 6 short of the tip, inside the head,
// so its blunt end does not show.
void drawArrow(cairo_t* cr, Point from, Point to, Rgb color) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double size = std::hypot(dx, dy);
    // Written as a negation so that NaN returns as well as zero; both would spoil the divisions
    // below.
    if (!(size > 0.0))
        return;
    const double ux = dx / size;
    const double uy = dy / size;
    setColor(cr, color);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x - ux * 6, to.y - uy * 6);
    cairo_stroke(cr);
    cairo_move_to(cr, to.x, to.y);
    cairo_line_to(cr, to.x - ux * 10 - uy * 5, to.y - uy * 10 + ux * 5);
    cairo_line_to(cr, to.x - ux * 10 + uy * 5, to.y - uy * 10 - ux * 5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A drifting planet's arrow: from its rim, as far as it drifts in one second.
void drawDrift(cairo_t* cr, const Planet& planet) {
    const double speed = length(planet.velocity);
    if (!(speed > 0.0) || !std::isfinite(speed))
        return;
    const Point c = onPicture(planet.position);
    const double ux = planet.velocity.x / speed;
    // Negated because the picture's y runs the other way from the game's.
    const double uy = -planet.velocity.y / speed;
    // Velocity counts units per tick, hence the factor. The minimum keeps slow planets' arrows
    // longer than their own head: a drift of 5 units a second is still drawn 16 long.
    const double reach = std::max(speed * ticksPerSecond, 16.0);
    const Point from{c.x + ux * planet.radius, c.y + uy * planet.radius};
    drawArrow(cr, from, {from.x + ux * reach, from.y + uy * reach}, {0.75, 0.85, 1.0});
}

void drawBody(cairo_t* cr, const Planet& body) {
    disc(cr, onPicture(body.position), body.radius);
    setColor(cr, bodyColor(body.color));
    cairo_fill(cr);
}

void drawBlackHole(cairo_t* cr, const BlackHole& hole) {
    const Point c = onPicture(hole.position);
    // The ring is 3 wide around radius + 3, so it covers radius + 1.5 to radius + 4.5 and leaves a
    // gap of 1.5 around the black disc.
    disc(cr, c, hole.radius + 3.0);
    setColor(cr, blackHoleColor, 0.6);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    disc(cr, c, hole.radius);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_fill(cr);
}

void drawFlag(cairo_t* cr, const Planet& target) {
    const Point c = onPicture(target.position);
    const double ux = std::cos(flagAngle);
    const double uy = -std::sin(flagAngle);
    const Point foot{c.x + ux * target.radius, c.y + uy * target.radius};
    const Point top{foot.x + ux * 22, foot.y + uy * 22};
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, foot.x, foot.y);
    cairo_line_to(cr, top.x, top.y);
    cairo_stroke(cr);
    // The cloth hangs to the right of the pole, whichever way it leans.
    cairo_set_source_rgb(cr, 0.95, 0.25, 0.25);
    cairo_move_to(cr, top.x, top.y);
    // With the pole almost upright, ux is near 0 and uy near -1, so this corner lies about 12
    // right of the top and 4 below it, and the next one 8 down the pole.
    cairo_line_to(cr, top.x - uy * 12 - ux * 4, top.y + ux * 12 - uy * 4);
    cairo_line_to(cr, top.x - ux * 8, top.y - uy * 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Moves a point outside the picture to the nearest place inside, so that an event beyond the edge
// still gets a visible mark. The margin leaves room for the mark's own size.
Point withinPicture(Point p, double margin) {
    return {std::clamp(p.x, margin, levelPictureWidth - margin),
            std::clamp(p.y, margin, levelPictureHeight - margin)};
}

// A label beside a mark, kept inside the picture.
void labelBeside(cairo_t* cr, Point mark, const std::string& text, Rgb color) {
    constexpr double size = 15.0;
    const double width = labelWidth(cr, text, size);
    double x = mark.x + 12;
    // A label that would come closer than 6 to the right edge goes to the left of its mark
    // instead. One 100 wide stays on the right while mark.x is at most levelPictureWidth - 118.
    if (x + width > levelPictureWidth - 6)
        x = mark.x - 12 - width;
    const double y = std::clamp(mark.y + 5, 20.0, levelPictureHeight - 8.0);
    drawLabel(cr, x, y, text, size, color);
}

std::string endText(const AttemptResult& result) {
    const std::string ticks = std::to_string(result.ticks) + " ticks";
    switch (result.outcome) {
        case Outcome::Won:
            return "won in " + ticks;
        case Outcome::Lost:
            // A loss may come without a recorded body, so hit is tested before it is followed.
            return "lost on " + (result.hit ? bodyName(*result.hit) : std::string("a body")) +
                   " after " + ticks;
        case Outcome::SignalLost:
            return "signal lost after " + ticks;
        case Outcome::Flying:
            return "still flying after " + ticks;
    }
    return "";
}

void drawFlight(cairo_t* cr, const FlightTrace& flight) {
    if (flight.path.empty())
        return;
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, flightColor);
    // With no current point, the first cairo_line_to acts as a move, so the loop needs no special
    // case for the launch point.
    cairo_new_path(cr);
    for (Vec2 p : flight.path) {
        const Point q = onPicture(p);
        // Far beyond the screen the points only stretch the path.
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_stroke(cr);

    int box = 0;
    for (const FlightEvent& event : flight.boxes) {
        // The square reaches 5 from its centre and its outline 1 more, so a margin of 6 just keeps
        // it whole.
        const Point p = withinPicture(onPicture(event.position), 6);
        cairo_rectangle(cr, p.x - 5, p.y - 5, 10, 10);
        cairo_set_source_rgb(cr, 0.55, 0.95, 0.95);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        labelBeside(cr, p, "box " + std::to_string(++box) + ", tick " + std::to_string(event.frame),
                    {0.55, 0.95, 0.95});
    }
    for (const FlightEvent& event : flight.boosts) {
        const Point p = withinPicture(onPicture(event.position), 6);
        cairo_new_path(cr);
        cairo_move_to(cr, p.x, p.y - 7);
        cairo_line_to(cr, p.x + 6, p.y + 5);
        cairo_line_to(cr, p.x - 6, p.y + 5);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 0.45, 0.2);
        cairo_fill(cr);
        labelBeside(cr, p, "boost, tick " + std::to_string(event.frame), {1.0, 0.45, 0.2});
    }

    // The ring's radius of 7 and half its line width of 2 make up the margin of 8.
    const Point end = withinPicture(onPicture(flight.path.back()), 8);
    const Rgb endColor = flight.result.outcome == Outcome::Won ? wonColor : Rgb{1.0, 0.35, 0.3};
    disc(cr, end, 7.0);
    setColor(cr, endColor);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    labelBeside(cr, end, endText(flight.result), endColor);
}

}  // namespace

CairoSurface drawLevelPicture(const Level& level, const FlightTrace* flight,
                              const std::string& caption) {
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, levelPictureWidth, levelPictureHeight));
    const CairoContext context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    setColor(cr, spaceColor);
    cairo_paint(cr);

    // Influence discs are translucent and can be large; painted after the bodies they would tint
    // them.
    for (const PointMass& body : level.pointMasses) drawInfluence(cr, body);
    for (const Moon& moon : level.moons) drawOrbit(cr, moon);
    for (const Planet& planet : level.planets) drawDrift(cr, planet);
    for (const Planet& planet : level.planets) drawBody(cr, planet);
    for (const BlackHole& hole : level.blackHoles) drawBlackHole(cr, hole);
    for (const Moon& moon : level.moons) drawBody(cr, moon);
    // The planet at index 1 is the target; a level with fewer than two has none to carry a flag.
    if (level.planets.size() >= 2)
        drawFlag(cr, level.planets[1]);
    if (flight != nullptr)
        drawFlight(cr, *flight);
    drawLabel(cr, 12, 24, caption, 16);
    // Finishes pending drawing, so the caller can read the surface's pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace velmora
