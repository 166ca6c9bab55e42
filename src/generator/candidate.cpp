/*
 * Sketches a random level for a difficulty, a slot and an idea, and a second one without that
 * idea's bodies. Builder places start and target first, as later steps measure from the way
 * between them; then come the idea, perhaps a blocker, and extra ideas. Layout remembers claimed
 * discs, and place() tries drawn points until one is in view and clear of them. While marking is
 * set, added bodies are flagged, which withoutIdea() reads at the end. The draws share one
 * SkyRandom, so adding or reordering a draw alters those after it.
 */
#include "generator/candidate.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "rules/hud_boxes.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr double width = screenWidth;
constexpr double height = screenHeight;
// Free space kept between the surfaces of bodies placed side by side: room for a ship.
constexpr double passage = 40.0;
// A drifting body is watched this long for the screen and the HUD (the fair flight's time).
constexpr double driftWatchTicks = 1200.0;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double whole(double value) {
    return std::round(value);
}

// Velocities go through this before their drift is tested, so the path checked is the path stored.
// A part of 0.1278 becomes 0.13, which over 1200 ticks moves the end by more than 2 units.
double hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

// Wholly on the screen, and clear of every box of the HUD at its largest text size.
bool inView(Point p, double reach, bool visible) {
    // Touching an edge is still allowed: a body of reach 30 may stand at x = 30 but not at 29.
    if (p.x - reach < 0.0 || p.x + reach > width || p.y - reach < 0.0 || p.y + reach > height)
        return false;
    // place() is asked this way for point masses and black holes, which may therefore lie under a
    // box of the HUD.
    if (!visible)
        return true;
    // Worked out at the first call that needs it and kept from then on, as the arguments do not
    // change.
    static const std::vector<Rect> hud =
        hudKeepOut(hud_box::longestGeneratedName, true, largestTextSize);
    return std::none_of(hud.begin(), hud.end(), [&](const Rect& box) {
        return box.overlapsDisc(static_cast<float>(p.x), static_cast<float>(p.y),
                                static_cast<float>(reach));
    });
}

// Along a straight drift, at a few points of the watched ticks.
bool driftInView(Point p, Point velocity, double reach) {
    // Thirteen samples, one every 100 ticks with both ends included; at a speed of 0.3 they lie 30
    // units apart.
    for (int i = 0; i <= 12; ++i) {
        const double t = driftWatchTicks * i / 12.0;
        if (!inView({p.x + velocity.x * t, p.y + velocity.y * t}, reach, true))
            return false;
    }
    return true;
}

// A moon's whole ring round a planet standing at p.
bool ringInView(Point p, double distanceFromPlanet, double reach) {
    // Sampled at 24 points, 15 degrees apart, each with 3 units added to the moon's reach as a
    // margin.
    for (int i = 0; i < 24; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 24.0;
        if (!inView(
                {p.x + distanceFromPlanet * std::cos(a), p.y + distanceFromPlanet * std::sin(a)},
                reach + 3.0, true))
            return false;
    }
    return true;
}

// The space each placed body claims, so the next one keeps its distance.
class Layout {
  public:
    // Reaches of 30 and 45 need their centres at least 30 + 45 + 40 = 115 apart. With nothing
    // claimed yet, any point is clear.
    bool clear(Point at, double reach) const {
        return std::all_of(discs.begin(), discs.end(), [&](const Disc& d) {
            return distance(at, d.centre) >= reach + d.reach + passage;
        });
    }
    void claim(Point at, double reach) { discs.push_back({at, reach}); }

  private:
    struct Disc {
        Point centre;
        double reach;
    };
    std::vector<Disc> discs;
};

// The way from the start to the target: points along it and beside it.
struct Way {
    Point from;
    Point to;

    double length() const { return distance(from, to); }
    // `along` is a fraction of the way, `beside` a distance in units, positive a quarter turn
    // counter-clockwise from its direction. From (100, 100) to (500, 400) the length is 500, and
    // at(0.5, 50) is (300 - 30, 250 + 40) = (270, 290). The two ends must differ, since the length
    // divides.
    Point at(double along, double beside) const {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double l = std::hypot(dx, dy);
        return {from.x + dx * along - dy / l * beside, from.y + dy * along + dx / l * beside};
    }
};

Vec3 tint(SkyRandom& random, Vec3 base) {
    const auto jitter = [&](float c) {
        // Shifts a channel by at most 0.06 and keeps it within 0 to 1: a red of 0.38 comes out
        // between 0.32 and 0.44.
        return static_cast<float>(
            hundredths(std::clamp(c + random.between(-0.06, 0.06), 0.0, 1.0)));
    };
    return {jitter(base.r), jitter(base.g), jitter(base.b)};
}

Vec2 at(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

Point pointOf(Vec2 v) {
    return {v.x, v.y};
}

constexpr Vec3 startColour{0.38f, 0.60f, 0.84f};
constexpr Vec3 targetColour{0.94f, 0.60f, 0.38f};
constexpr Vec3 rockColour{0.60f, 0.56f, 0.52f};
constexpr Vec3 heavyColour{0.72f, 0.50f, 0.36f};
constexpr Vec3 driftColour{0.50f, 0.66f, 0.56f};
constexpr Vec3 moonColour{0.75f, 0.74f, 0.72f};

class Builder {
  public:
    Builder(SkyRandom& random, std::uint32_t difficulty, const SkySlot& slot, SkyIdea idea,
            double tightness)
        : random(random), difficulty(difficulty), slot(slot), main(idea), tight(tightness) {}

    Candidate build() {
        // Has to come first: until then the way has no length, and the ideas read planets 0 and 1
        // of the sketch.
        placeEnds();
        // The idea first, so it has the room it needs; every body it places is marked.
        marking = true;
        idea(main);
        marking = false;
        const bool blocks =
            main == SkyIdea::EventHorizon || main == SkyIdea::TwinHoles || main == SkyIdea::Wall;
        // With the ideas in `blocks`, holes or a row of planets are already aimed at the way, so
        // no further planet is put on the line.
        if (difficulty >= 2 && !blocks)
            blocker();
        // None up to difficulty 2, 0 or 1 at 3, 1 or 2 at 4, and 2 or 3 above that. The sky may
        // gain less than this, as a repeat of the main idea is skipped and a body without room is
        // left out.
        const std::uint32_t extras = difficulty <= 2   ? 0
                                     : difficulty == 3 ? random.below(2) + 0
                                     : difficulty == 4 ? 1 + random.below(2)
                                                       : 2 + random.below(2);
        const std::span<const SkyIdea> all = ideasFor(difficulty);
        for (std::uint32_t i = 0; i < extras; ++i) {
            const SkyIdea extra = all[random.below(static_cast<std::uint32_t>(all.size()))];
            // A second run of the main idea would add bodies without the mark, and withoutIdea()
            // would then keep part of the very idea it takes out.
            if (extra != main)
                idea(extra);
        }
        Candidate candidate;
        candidate.records = sketch;
        candidate.idea = main;
        candidate.withoutIdea = withoutIdea();
        return candidate;
    }

  private:
    void placeEnds() {
        // A heavy start has a chance of 0.3 at difficulty 4 and 0.5 at 5. Below 4 the chance is
        // not even drawn.
        const bool heavy = difficulty >= 4 && random.chance(difficulty == 5 ? 0.5 : 0.3);
        PlanetRecord start;
        start.mass = float(whole(heavy ? random.between(100, 130) : random.between(15, 55)));
        start.radius = float(whole(heavy ? random.between(34, 38) : random.between(28, 34)));
        start.color = tint(random, startColour);
        PlanetRecord target;
        target.mass = float(whole(random.between(5, 40)));
        // A tighter sky has a smaller target too, down to 12, and never more than the 30 its
        // cell keeps room for.
        const double drawn = difficulty <= 2   ? random.between(26, 30)
                             : difficulty <= 4 ? random.between(20, 28)
                                               : random.between(18, 26);
        // A draw of 25 at tightness 1.5625 gives 25 / 1.25 = 20; a draw of 28 at 0.64 would give
        // 35 and is held at 30.
        target.radius = float(whole(std::clamp(drawn / std::sqrt(tight), 12.0, 30.0)));
        target.color = tint(random, targetColour);
        const auto jittered = [&](Vec2 cell) {
            return Point{whole(cell.x + random.between(-cellJitter, cellJitter)),
                         whole(cell.y + random.between(-cellJitter, cellJitter))};
        };
        way = {jittered(slot.start), jittered(slot.target)};
        start.position = at(way.from);
        target.position = at(way.to);
        // The resting ship stands 20 above the start's surface: room for it too.
        layout.claim(way.from, start.radius + 30.0);
        layout.claim(way.to, target.radius + 32.0);
        // From here on the start is planet 0 and the target planet 1. blocker(), movingTarget(),
        // withoutIdea() and the calls of moons() rely on this order.
        sketch.planets.push_back(start);
        sketch.planets.push_back(target);
        // Neither end is flagged, so withoutIdea() keeps both whatever the idea was.
        ideaPlanet.assign(2, false);
    }

    // Serves the main idea and the extras alike; the state of marking alone decides whether the
    // bodies added here count as the idea's.
    void idea(SkyIdea which) {
        switch (which) {
            case SkyIdea::Slingshot:
                heavyPlanet();
                break;
            case SkyIdea::MoonGate:
                // Planet 1 is the target, which gets one moon, or up to two from difficulty 4 on.
                moons(1, difficulty >= 4 ? 2 : 1, false);
                break;
            case SkyIdea::CounterMoons:
                moons(0, 1, false);
                moons(1, 1, true);
                break;
            case SkyIdea::HiddenMasses:
                unseenMasses();
                break;
            case SkyIdea::EventHorizon:
                blackHole(random.between(0.3, 0.6), random.between(-20, 20),
                          random.between(70, 110 + 12.0 * difficulty));
                break;
            case SkyIdea::MovingTarget:
                movingTarget();
                break;
            case SkyIdea::DriftingPlanet:
                driftingPlanet();
                break;
            case SkyIdea::TwinHoles: {
                // The holes are aimed at opposite sides of the way, 45 to 80 units off it, the
                // second up to 0.08 of the length before or after the first. Each is placed on its
                // own, so one can be left out while the other stands.
                const double along = random.between(0.35, 0.6);
                const double apart = random.between(45, 80);
                blackHole(along, apart, random.between(50, 90 + 8.0 * difficulty));
                blackHole(along + random.between(-0.08, 0.08), -apart,
                          random.between(50, 90 + 8.0 * difficulty));
                break;
            }
            case SkyIdea::MoonHarvest:
                harvest();
                break;
            case SkyIdea::Wall:
                wall();
                break;
        }
    }

    // A planet on the line from start to target, near enough to the start to cover more
    // than the angles of a straight shot.
    void blocker() {
        const double length = way.length();
        const double ahead = sketch.planets[0].radius + random.between(110, 200);
        // Turns a distance into a fraction of the way, at most the middle. With a start radius of
        // 30 and a draw of 150, a way of 800 gives 180 / 800 = 0.225; a way of 300 would give 0.6
        // and is held at 0.5.
        const double along = std::min(ahead / length, 0.5);
        planetAt(way.at(along, random.between(-10, 10)), tight * random.between(30, 90),
                 random.between(28, 38), rockColour);
    }

    // A free place for a body of that reach, drawn by `draw` until one fits; a few tries
    // only, so a crowded candidate simply does without the body.
    template <class Draw>
    std::optional<Point> place(double reach, bool visible, Draw draw) {
        for (int attempt = 0; attempt < 24; ++attempt) {
            const Point p = draw();
            // Rounded before the tests, so the spot tested and claimed is exactly the one stored.
            // Rounding afterwards could carry a body into the passage beside its neighbour or over
            // an edge.
            const Point rounded{whole(p.x), whole(p.y)};
            if (inView(rounded, reach, visible) && layout.clear(rounded, reach)) {
                layout.claim(rounded, reach);
                return rounded;
            }
        }
        return std::nullopt;
    }

    void heavyPlanet() {
        // The side is drawn once and kept through all tries, while the place along and beside the
        // way is drawn anew for each. If none fits, the sky goes without this planet.
        const double side = random.chance(0.5) ? 1.0 : -1.0;
        const double radius = whole(random.between(36, 52));
        const double mass = whole(tight * random.between(160, 240 + 90.0 * difficulty));
        if (const auto p = place(radius, true, [&] {
                return way.at(random.between(0.25, 0.75), side * random.between(110, 240));
            })) {
            addPlanet(*p, mass, radius, 0, 0, heavyColour);
        }
    }

    void moons(std::uint32_t parentIndex, std::uint32_t count, bool clockwise) {
        // A reference into sketch.planets: adding a planet while the loop runs could move the list
        // and leave it dangling.
        const PlanetRecord& parent = sketch.planets[parentIndex];
        const Point centre = pointOf(parent.position);
        // Clear of the resting ship and the flag; each further moon's ring clear of the last's,
        // so moons turning opposite ways pass without touching.
        double inner = parent.radius + 34.0;
        for (std::uint32_t i = 0; i < count; ++i) {
            MoonRecord moon;
            moon.radius = float(whole(random.between(8, 13)));
            // Held to half the planet's mass, rounded down: a planet of mass 15 takes a moon of at
            // most 7.
            moon.mass = float(
                std::min(whole(tight * random.between(6, 16)), std::floor(parent.mass / 2.0)));
            moon.color = tint(random, moonColour);
            moon.planet = parentIndex;
            // For a planet of radius 30, inner starts at 64. A moon of radius 10 with a draw of 12
            // gets distance 86, and inner becomes 102, so the next moon's near side stays at least
            // about 6 beyond this one's far side.
            moon.distance = float(whole(inner + moon.radius + random.between(0, 30)));
            inner = moon.distance + moon.radius + 6.0;
            moon.angle = float(whole(random.between(0, 360)));
            // Several moons alternate 0, 1, 0 and so on; a single one turns at random unless
            // clockwise is asked for.
            moon.direction = clockwise ? 1 : (count > 1 ? i % 2 : (random.chance(0.5) ? 1 : 0));
            // Ends the loop instead of trying the next moon, whose ring would lie further out
            // still. Moons already added stay.
            if (moon.mass <= 0.0f || !ringInView(centre, moon.distance, moon.radius))
                return;
            sketch.moons.push_back(moon);
            ideaMoon.push_back(marking);
            // The ring is claimed as one full disc round the planet, so bodies that place() puts
            // down later stay out of the moon's path.
            layout.claim(centre, moon.distance + moon.radius);
        }
    }

    void driftingPlanet() {
        const double radius = whole(random.between(22, 34));
        // Speed, heading and spot are drawn together for each of at most 8 tries; when none fits
        // there is no drifting planet. At 0.25 units a tick it covers 300 units in the watched
        // time.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const double speed = random.between(0.1, 0.3);
            const double heading = random.between(0, 2 * std::numbers::pi);
            const Point velocity{hundredths(speed * std::cos(heading)),
                                 hundredths(speed * std::sin(heading))};
            const Point p = way.at(random.between(0.3, 0.7), random.between(-160, 160));
            const Point rounded{whole(p.x), whole(p.y)};
            // Its whole drift: the room it sweeps is claimed at both ends.
            const Point end{rounded.x + velocity.x * driftWatchTicks,
                            rounded.y + velocity.y * driftWatchTicks};
            // Both clear() tests come before either claim. Claimed earlier, the planet's own first
            // disc would count against its end and refuse short drifts.
            if (!driftInView(rounded, velocity, radius) || !layout.clear(rounded, radius) ||
                !layout.clear(end, radius))
                continue;
            layout.claim(rounded, radius);
            layout.claim(end, radius);
            addPlanet(rounded, whole(tight * random.between(50, 110 + 15.0 * difficulty)), radius,
                      velocity.x, velocity.y, driftColour);
            return;
        }
    }

    void unseenMasses() {
        const std::uint32_t count = 1 + random.below(difficulty >= 3 ? 3 : 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            // The reach of 20 only spaces the masses out, as the record holds no radius. The side
            // is drawn within the lambda, so unlike in heavyPlanet() a new try may change sides.
            if (const auto p = place(20, false, [&] {
                    const double side = random.chance(0.5) ? 1.0 : -1.0;
                    return way.at(random.between(0.25, 0.75), side * random.between(40, 170));
                })) {
                PointMassRecord record;
                record.mass = float(whole(tight * random.between(60, 160 + 20.0 * difficulty)));
                record.position = velmora::at(*p);
                sketch.pointMasses.push_back(record);
                ideaPointMass.push_back(marking);
            }
        }
    }

    void blackHole(double along, double beside, double heaviness) {
        // Tightness above 1.6 adds nothing more to a hole, which bounds its size as well, since
        // the radius grows with the mass: a mass of 100 gives about 22.4. The radius serves for
        // spacing here; the record gets only mass and position.
        const double mass = whole(std::min(tight, 1.6) * heaviness);
        const double radius = 0.22358906 * mass;
        // The lambda gives the same point on every try, so the hole either fits at once or is left
        // out.
        if (const auto p = place(radius + 10, false, [&] { return way.at(along, beside); })) {
            BlackHoleRecord hole;
            hole.mass = float(mass);
            hole.position = velmora::at(*p);
            sketch.blackHoles.push_back(hole);
            ideaBlackHole.push_back(marking);
        }
    }

    // The target drifts, slowly enough to stay on the screen and clear of the HUD.
    void movingTarget() {
        PlanetRecord& target = sketch.planets[1];
        // The extras may draw this idea twice; the second run leaves the course and the claims of
        // the first as they are.
        if (target.velocity != Vec2{0.0f, 0.0f})
            return;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const double speed = random.between(0.12, 0.35);
            const double heading = random.between(0, 2 * std::numbers::pi);
            const Point velocity{hundredths(speed * std::cos(heading)),
                                 hundredths(speed * std::sin(heading))};
            const Point end{target.position.x + velocity.x * driftWatchTicks,
                            target.position.y + velocity.y * driftWatchTicks};
            // The target's own claim from placeEnds() counts here too. At radius 24 both reaches
            // are 56, so the end must lie 56 + 56 + 40 = 152 from where it starts: a speed of 0.12
            // covers 144 and is refused. After 12 failed tries the target stays at rest.
            if (driftInView(pointOf(target.position), velocity, target.radius + 32.0) &&
                layout.clear(end, target.radius + 32.0)) {
                target.velocity = {float(velocity.x), float(velocity.y)};
                layout.claim(end, target.radius + 32.0);
                // True only when the drift is the main idea; withoutIdea() then puts the target
                // back to rest. A drift from an extra idea remains in both levels.
                targetMoves = marking;
                return;
            }
        }
    }

    // A planet beside the way with a moon each way round: boxes dropped on them score.
    void harvest() {
        const double radius = whole(random.between(24, 32));
        const double side = random.chance(0.5) ? 1.0 : -1.0;
        const double ring = radius + 30.0;
        // The outer moon circles at ring + 26 with a radius of at most 10, so it reaches ring +
        // 36, within the ring + 38 claimed here for planet and moons together.
        if (const auto p = place(ring + 38.0, true, [&] {
                return way.at(random.between(0.35, 0.65), side * random.between(70, 170));
            })) {
            addPlanet(*p, whole(tight * random.between(70, 140)), radius, 0, 0, rockColour);
            // The planet just added is the last in the list, so the index must be taken before
            // another one follows.
            const auto index = static_cast<std::uint32_t>(sketch.planets.size() - 1);
            for (std::uint32_t i = 0; i < 2; ++i) {
                MoonRecord moon;
                moon.radius = float(whole(random.between(7, 10)));
                moon.mass = float(whole(random.between(4, 10)));
                moon.color = tint(random, moonColour);
                moon.planet = index;
                // Rings 26 apart leave at least 6 units between moons of radius 10, so the two can
                // pass each other while turning opposite ways.
                moon.distance = float(whole(ring + 26.0 * i));
                moon.angle = float(whole(random.between(0, 360)));
                moon.direction = i;
                sketch.moons.push_back(moon);
                ideaMoon.push_back(marking);
            }
        }
    }

    // A row of planets across the way, with a gap somewhere or none.
    void wall() {
        const double along = random.between(0.4, 0.6);
        const double radius = whole(random.between(22, 30));
        const std::uint32_t count = 3 + random.below(2);
        const double spacing = 2.0 * radius + random.between(8, 30);
        // Shifts the whole row by up to 0.6 of a spacing, so the line from start to target may
        // meet a planet or a gap.
        const double offset = random.between(-0.6, 0.6) * spacing;
        for (std::uint32_t i = 0; i < count; ++i) {
            // Counts from the middle of the row: 3 planets stand at steps -1, 0 and 1, 4 planets
            // at -1.5 to 1.5. Spacing 70 and offset 14 put three planets at -56, 14 and 84 beside
            // the way.
            const double beside = offset + (i - (count - 1) / 2.0) * spacing;
            const Point p = way.at(along, beside);
            const Point rounded{whole(p.x), whole(p.y)};
            // The wall's own planets stand close together on purpose.
            if (!layout.clear(rounded, radius - passage / 2.0) || !inView(rounded, radius, true))
                continue;
            addPlanet(rounded, whole(random.between(20, 45)), radius, 0, 0, rockColour);
            layout.claim(rounded, radius - passage / 2.0);
        }
    }

    void planetAt(Point where, double mass, double radius, Vec3 colour) {
        const double r = whole(radius);
        // The spot is fixed, so further tries change nothing: without room there, no planet is
        // added.
        if (const auto p = place(r, true, [&] { return where; }))
            addPlanet(*p, whole(mass), r, 0, 0, colour);
    }

    // Expects a place already tested by the caller, as nothing is checked here. The planet and its
    // flag are added together, which keeps the two lists in step.
    void addPlanet(Point where, double mass, double radius, double vx, double vy, Vec3 colour) {
        PlanetRecord planet;
        planet.mass = float(mass);
        planet.radius = float(radius);
        planet.color = tint(random, colour);
        planet.position = velmora::at(where);
        planet.velocity = {float(vx), float(vy)};
        sketch.planets.push_back(planet);
        ideaPlanet.push_back(marking);
        // For a spot from place() this repeats a claimed disc or lies inside one, which alters no
        // later test.
        layout.claim(where, radius);
    }

    // The sky without the idea's bodies; moons of a removed planet go with it.
    LevelFile withoutIdea() const {
        LevelFile rest;
        // Maps old planet numbers to new ones, -1 for a planet taken out. If planet 2 of four is
        // the idea's, the map is 0, 1, -1, 2, and a moon of planet 3 becomes a moon of planet 2.
        std::vector<std::int64_t> newIndex(sketch.planets.size(), -1);
        for (std::size_t i = 0; i < sketch.planets.size(); ++i) {
            if (ideaPlanet[i])
                continue;
            newIndex[i] = static_cast<std::int64_t>(rest.planets.size());
            rest.planets.push_back(sketch.planets[i]);
        }
        // Index 1 is still the target, because the two ends are never flagged and keep their
        // places.
        if (targetMoves)
            rest.planets[1].velocity = {0.0f, 0.0f};
        for (std::size_t i = 0; i < sketch.moons.size(); ++i) {
            MoonRecord moon = sketch.moons[i];
            // The second test drops an unmarked moon whose planet is gone; without it the -1 would
            // be turned into a huge planet number below.
            if (ideaMoon[i] || newIndex[moon.planet] < 0)
                continue;
            moon.planet = static_cast<std::uint32_t>(newIndex[moon.planet]);
            rest.moons.push_back(moon);
        }
        for (std::size_t i = 0; i < sketch.pointMasses.size(); ++i) {
            if (!ideaPointMass[i])
                rest.pointMasses.push_back(sketch.pointMasses[i]);
        }
        for (std::size_t i = 0; i < sketch.blackHoles.size(); ++i) {
            if (!ideaBlackHole[i])
                rest.blackHoles.push_back(sketch.blackHoles[i]);
        }
        return rest;
    }

    // Held by reference, so the caller's generator moves on with each draw and must outlive the
    // Builder.
    SkyRandom& random;
    std::uint32_t difficulty;
    SkySlot slot;
    SkyIdea main;
    double tight;
    Layout layout;
    Way way;
    LevelFile sketch;
    bool marking = false;
    bool targetMoves = false;
    // One flag for each body in the sketch's list of the same kind, in the same order. Code that
    // adds a body to the sketch must add its flag too, or withoutIdea() reads the wrong one or
    // runs past the end.
    std::vector<bool> ideaPlanet;
    std::vector<bool> ideaMoon;
    std::vector<bool> ideaPointMass;
    std::vector<bool> ideaBlackHole;
};

}  // namespace

Candidate sketchCandidate(SkyRandom& random, std::uint32_t difficulty, const SkySlot& slot,
                          SkyIdea idea, double tightness) {
    // A new Builder for each candidate, since claims, flags and bodies pile up in it and build()
    // does not clear them. The clamp comes first because the ranges and the choice of ideas depend
    // on the difficulty.
    return Builder(random, std::clamp(difficulty, lowestDifficulty, highestDifficulty), slot, idea,
                   tightness)
        .build();
}

}  // namespace velmora
