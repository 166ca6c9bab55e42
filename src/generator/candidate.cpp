#include "generator/candidate.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "world/units.hpp"

namespace velmora {
namespace {

constexpr double width = screenWidth;
constexpr double height = screenHeight;
// Free space kept between the surfaces of bodies placed side by side: room for a ship.
constexpr double passage = 40.0;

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

double hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

// The space each placed body claims, so the next one keeps its distance.
class Layout {
  public:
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

    Point at(double along, double beside) const {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        return {from.x + dx * along - dy / length * beside,
                from.y + dy * along + dx / length * beside};
    }
};

bool onScreen(Point p, double margin) {
    return p.x >= margin && p.x <= width - margin && p.y >= margin && p.y <= height - margin;
}

// A free place for a body of that reach, drawn by `draw` until one fits; a few tries only,
// so a crowded candidate simply does without the body.
template <class Draw>
std::optional<Point> place(Layout& layout, double reach, double margin, Draw draw) {
    for (int attempt = 0; attempt < 24; ++attempt) {
        const Point p = draw();
        const Point rounded{whole(p.x), whole(p.y)};
        if (onScreen(rounded, margin) && layout.clear(rounded, reach)) {
            layout.claim(rounded, reach);
            return rounded;
        }
    }
    return std::nullopt;
}

Vec3 tint(SkyRandom& random, Vec3 base) {
    const auto jitter = [&](float c) {
        return static_cast<float>(
            hundredths(std::clamp(c + random.between(-0.06, 0.06), 0.0, 1.0)));
    };
    return {jitter(base.r), jitter(base.g), jitter(base.b)};
}

Vec2 at(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

constexpr Vec3 startColour{0.38f, 0.60f, 0.84f};
constexpr Vec3 targetColour{0.94f, 0.60f, 0.38f};
constexpr Vec3 rockColour{0.60f, 0.56f, 0.52f};
constexpr Vec3 moonColour{0.75f, 0.74f, 0.72f};

class Builder {
  public:
    Builder(SkyRandom& random, std::uint32_t difficulty) : random(random), difficulty(difficulty) {}

    LevelFile build() {
        placeEnds();
        if (difficulty == 1) {
            if (random.chance(0.4))
                idea(random.below(3));
        } else {
            if (difficulty >= 3)
                blocker();
            // 2: one or two ideas; 3: the blocker and two; 4: three; 5: three or four.
            const std::uint32_t extra = difficulty == 2   ? 1 + random.below(2)
                                        : difficulty == 5 ? 3 + random.below(2)
                                                          : difficulty - 1;
            for (std::uint32_t i = 0; i < extra; ++i) idea(random.below(ideaCount));
        }
        return sketch;
    }

  private:
    static constexpr std::uint32_t ideaCount = 7;

    void placeEnds() {
        const bool heavy = difficulty >= 4 && random.chance(difficulty == 5 ? 0.5 : 0.3);
        PlanetRecord start;
        start.mass = float(whole(heavy ? random.between(100, 130) : random.between(15, 55)));
        start.radius = float(whole(heavy ? random.between(34, 38) : random.between(28, 34)));
        start.color = tint(random, startColour);
        PlanetRecord target;
        target.mass = float(whole(random.between(5, 40)));
        target.radius = float(whole(difficulty <= 2   ? random.between(28, 40)
                                    : difficulty <= 4 ? random.between(20, 32)
                                                      : random.between(18, 26)));
        target.color = tint(random, targetColour);

        // The start's reach keeps the resting ship (20 above the surface) clear of others.
        const double startReach = start.radius + 30.0;
        const double targetReach = target.radius + 10.0;
        for (int attempt = 0; attempt < 64; ++attempt) {
            const Point a{whole(random.between(80, width - 80)),
                          whole(random.between(80, height - 80))};
            const Point b{whole(random.between(80, width - 80)),
                          whole(random.between(80, height - 80))};
            if (distance(a, b) >= 480.0 || attempt == 63) {
                way = {a, b};
                break;
            }
        }
        start.position = at(way.from);
        target.position = at(way.to);
        layout.claim(way.from, startReach);
        layout.claim(way.to, targetReach);
        sketch.planets.push_back(start);
        sketch.planets.push_back(target);
    }

    void idea(std::uint32_t which) {
        switch (which) {
            case 0:
                heavyPlanet();
                break;
            case 1:
                moonGate(random.chance(0.7) ? 1 : 0);
                break;
            case 2:
                driftingPlanet();
                break;
            case 3:
                unseenMasses();
                break;
            case 4:
                blackHole(random.between(0.2, 0.8), random.between(-160, 160),
                          random.between(30, 60 + 10.0 * difficulty));
                break;
            case 5:
                movingTarget();
                break;
            default:
                wall();
                break;
        }
    }

    // Something on the line from start to target, near enough to the start to cover more
    // than the angles of a straight shot, so that none gets through.
    void blocker() {
        const double length = distance(way.from, way.to);
        const double ahead = sketch.planets[0].radius + random.between(110, 200);
        const double along = std::min(ahead / length, 0.5);
        const double beside = random.between(-10, 10);
        if (random.chance(0.6)) {
            planetAt(way.at(along, beside), random.between(30, 90), random.between(30, 40), 0, 0);
        } else {
            blackHole(along, beside, random.between(100, 160));
        }
    }

    void heavyPlanet() {
        const double side = random.chance(0.5) ? 1.0 : -1.0;
        const double radius = whole(random.between(40, 58));
        const double mass = whole(random.between(150, 250 + 120.0 * difficulty));
        if (const auto p = place(layout, radius, radius + 10, [&] {
                return way.at(random.between(0.2, 0.8), side * random.between(140, 300));
            })) {
            addPlanet(*p, mass, radius, 0, 0);
        }
    }

    void moonGate(std::uint32_t parentIndex) {
        const PlanetRecord& parent = sketch.planets[parentIndex];
        const std::uint32_t count = difficulty >= 4 ? 1 + random.below(2) : 1;
        for (std::uint32_t i = 0; i < count; ++i) {
            MoonRecord moon;
            moon.radius = float(whole(random.between(8, 14)));
            moon.mass =
                float(std::min(whole(random.between(4, 13)), std::floor(parent.mass / 2.0)));
            moon.color = tint(random, moonColour);
            moon.planet = parentIndex;
            // Clear of the resting ship, and of the parent's other moons.
            const double inner = parent.radius + 32.0 + moon.radius + 30.0 * i;
            moon.distance = float(whole(inner + random.between(0, 50)));
            moon.angle = float(whole(random.between(0, 360)));
            moon.direction = random.chance(0.5) ? 1 : 0;
            if (moon.mass <= 0.0f)
                return;
            sketch.moons.push_back(moon);
            layout.claim({parent.position.x, parent.position.y}, moon.distance + moon.radius);
        }
    }

    void driftingPlanet() {
        const double radius = whole(random.between(20, 34));
        const double speed = random.between(0.1, 0.45);
        const double heading = random.between(0, 2 * std::numbers::pi);
        if (const auto p = place(layout, radius, radius + 10, [&] {
                return way.at(random.between(0.25, 0.75), random.between(-220, 220));
            })) {
            addPlanet(*p, whole(random.between(20, 70)), radius,
                      hundredths(speed * std::cos(heading)), hundredths(speed * std::sin(heading)));
        }
    }

    void unseenMasses() {
        const std::uint32_t count = 1 + random.below(difficulty >= 3 ? 3 : 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (const auto p = place(layout, 20, 20, [&] {
                    return way.at(random.between(0.2, 0.8), random.between(-220, 220));
                })) {
                pointMassAt(*p, random.between(40, 200));
            }
        }
    }

    void pointMassAt(Point p, double mass) {
        PointMassRecord record;
        record.mass = float(whole(mass));
        record.position = velmora::at(p);
        sketch.pointMasses.push_back(record);
    }

    void blackHole(double along, double beside, double heaviness) {
        const double mass = whole(heaviness);
        const double radius = 0.22358906 * mass;
        if (const auto p =
                place(layout, radius + 10, radius + 10, [&] { return way.at(along, beside); })) {
            BlackHoleRecord hole;
            hole.mass = float(mass);
            hole.position = velmora::at(*p);
            sketch.blackHoles.push_back(hole);
        }
    }

    // The target drifts, slowly enough to stay on the screen for ten seconds.
    void movingTarget() {
        PlanetRecord& target = sketch.planets[1];
        if (target.velocity != Vec2{0.0f, 0.0f})
            return;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const double speed = random.between(0.1, 0.4);
            const double heading = random.between(0, 2 * std::numbers::pi);
            const double vx = hundredths(speed * std::cos(heading));
            const double vy = hundredths(speed * std::sin(heading));
            const Point end{target.position.x + vx * 1200.0, target.position.y + vy * 1200.0};
            if (onScreen(end, target.radius)) {
                target.velocity = {float(vx), float(vy)};
                return;
            }
        }
    }

    // A row of planets across the way, with or without a gap.
    void wall() {
        const double along = random.between(0.35, 0.65);
        const double radius = whole(random.between(24, 34));
        const std::uint32_t count = 2 + random.below(3);
        const double spacing = 2.0 * radius + random.between(10, 60);
        const double offset = random.between(-1.0, 1.0) * spacing;
        for (std::uint32_t i = 0; i < count; ++i) {
            const double beside = offset + (i - (count - 1) / 2.0) * spacing;
            const Point p = way.at(along, beside);
            const Point rounded{whole(p.x), whole(p.y)};
            // The wall's own planets stand close together on purpose.
            if (!layout.clear(rounded, radius - passage / 2.0) || !onScreen(rounded, -60))
                continue;
            addPlanet(rounded, whole(random.between(20, 40)), radius, 0, 0);
        }
    }

    void planetAt(Point at, double mass, double radius, double vx, double vy) {
        const double r = whole(radius);
        if (const auto p = place(layout, r, r + 10, [&] { return at; }))
            addPlanet(*p, whole(mass), r, vx, vy);
    }

    void addPlanet(Point at, double mass, double radius, double vx, double vy) {
        PlanetRecord planet;
        planet.mass = float(mass);
        planet.radius = float(radius);
        planet.color = tint(random, rockColour);
        planet.position = velmora::at(at);
        planet.velocity = {float(vx), float(vy)};
        sketch.planets.push_back(planet);
        layout.claim(at, radius);
    }

    SkyRandom& random;
    std::uint32_t difficulty;
    Layout layout;
    Way way;
    LevelFile sketch;
};

}  // namespace

LevelFile sketchCandidate(SkyRandom& random, std::uint32_t difficulty) {
    return Builder(random, std::clamp(difficulty, lowestDifficulty, highestDifficulty)).build();
}

}  // namespace velmora
