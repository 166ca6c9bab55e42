// Bit-for-bit comparison of levels and level records: -0 differs from 0 here, as it does
// in a file.
#pragma once

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

#include "levels/level_file.hpp"
#include "world/level.hpp"

namespace velmora::testing {

// Remembers the first difference it meets and ignores all later ones, so the order of the calls
// decides which field is reported. A caller can therefore compare field after field without
// testing anything in between, and read difference() once at the end. Use a new object for each
// comparison, as nothing here clears the text.
class BitDiff {
  public:
    // Empty while everything compared so far was the same to the bit.
    const std::string& difference() const { return first; }

    // Compares the bit patterns, not the values: 0.0f is 0x00000000 and -0.0f is 0x80000000, so
    // they differ here although == calls them equal. Two NaNs with the same bits count as the
    // same, which == would deny.
    void same(float a, float b, const std::string& what) {
        if (first.empty() && std::bit_cast<std::uint32_t>(a) != std::bit_cast<std::uint32_t>(b)) {
            std::ostringstream text;
            // Nine significant digits are enough to print any two different finite floats
            // differently; the default six could show the same number on both sides.
            text.precision(9);
            text << what << ": " << a << " against " << b;
            first = text.str();
        }
    }
    // Takes whole numbers of any kind widened to 64 bits: counts, flags, marks and indices.
    void whole(std::uint64_t a, std::uint64_t b, const std::string& what) {
        if (first.empty() && a != b)
            first = what + ": " + std::to_string(a) + " against " + std::to_string(b);
    }
    void same(Vec2 a, Vec2 b, const std::string& what) {
        same(a.x, b.x, what + ".x");
        same(a.y, b.y, what + ".y");
    }
    void same(Vec3 a, Vec3 b, const std::string& what) {
        same(a.r, b.r, what + ".red");
        same(a.g, b.g, what + ".green");
        same(a.b, b.b, what + ".blue");
    }

    void body(const PointMass& a, const PointMass& b, const std::string& what) {
        same(a.mass, b.mass, what + " mass");
        same(a.radius, b.radius, what + " radius");
        same(a.influenceRadius, b.influenceRadius, what + " influence");
        same(a.position, b.position, what + " position");
        same(a.velocity, b.velocity, what + " velocity");
        same(a.acceleration, b.acceleration, what + " acceleration");
    }
    void body(const Planet& a, const Planet& b, const std::string& what) {
        // The casts choose the PointMass overload. Without them this call would match the Planet
        // overload again and never end.
        body(static_cast<const PointMass&>(a), static_cast<const PointMass&>(b), what);
        same(a.color, b.color, what + " colour");
        whole(a.mark, b.mark, what + " mark");
    }

    template <typename T, typename Compare>
    void list(const std::vector<T>& a, const std::vector<T>& b, const std::string& what,
              Compare compare) {
        // The counts come first because a mismatch fills `first`, which keeps the loop from
        // starting. With 3 entries against 2, b[2] is never read.
        whole(a.size(), b.size(), what + " count");
        for (std::size_t i = 0; first.empty() && i < a.size(); ++i) {
            compare(a[i], b[i], what + " " + std::to_string(i));
        }
    }

  private:
    std::string first;
};

// Empty when the two levels are the same to the bit, else the first field that differs.
inline std::string levelDifference(const Level& a, const Level& b) {
    BitDiff d;
    // The name is text, which BitDiff has no comparison for, so it is checked apart and reported
    // without its two values.
    if (a.name != b.name)
        return "name";
    d.whole(a.valid, b.valid, "valid");
    d.whole(a.score, b.score, "score");
    // body() is overloaded and cannot be handed to list() by name, so these lambdas fix which
    // types are compared.
    const auto pointMass = [&d](const PointMass& x, const PointMass& y, const std::string& w) {
        d.body(x, y, w);
    };
    const auto planet = [&d](const Planet& x, const Planet& y, const std::string& w) {
        d.body(x, y, w);
    };
    d.list(a.pointMasses, b.pointMasses, "point mass", pointMass);
    d.list(a.planets, b.planets, "planet", planet);
    d.list(a.moons, b.moons, "moon", [&](const Moon& x, const Moon& y, const std::string& w) {
        d.body(x, y, w);
        // Each level's moons point into its own planets, so the raw addresses would differ even
        // between equal levels. The distance from the first planet is compared instead: a moon of
        // planets[1] gives 1 on both sides.
        d.whole(static_cast<std::uint64_t>(x.parent - a.planets.data()),
                static_cast<std::uint64_t>(y.parent - b.planets.data()), w + " parent");
    });
    // Black holes go through the planet comparison, so their colour and mark count as well.
    d.list(a.blackHoles, b.blackHoles, "black hole", planet);
    return d.difference();
}

// Empty when the two sets of records are the same to the bit.
inline std::string recordDifference(const LevelFile& a, const LevelFile& b) {
    BitDiff d;
    d.list(a.pointMasses, b.pointMasses, "point mass",
           [&d](const PointMassRecord& x, const PointMassRecord& y, const std::string& w) {
               d.same(x.mass, y.mass, w + " mass");
               d.same(x.position, y.position, w + " position");
               d.same(x.fourth, y.fourth, w + " fourth");
               d.same(x.fifth, y.fifth, w + " fifth");
           });
    d.list(a.planets, b.planets, "planet",
           [&d](const PlanetRecord& x, const PlanetRecord& y, const std::string& w) {
               d.same(x.mass, y.mass, w + " mass");
               d.same(x.radius, y.radius, w + " radius");
               d.same(x.color, y.color, w + " colour");
               d.same(x.position, y.position, w + " position");
               d.same(x.velocity, y.velocity, w + " velocity");
           });
    d.list(a.moons, b.moons, "moon",
           [&d](const MoonRecord& x, const MoonRecord& y, const std::string& w) {
               d.same(x.mass, y.mass, w + " mass");
               d.same(x.radius, y.radius, w + " radius");
               d.same(x.color, y.color, w + " colour");
               // A record names its planet by number, so unlike the parent of a level's moon it
               // can be compared directly.
               d.whole(x.planet, y.planet, w + " planet");
               d.same(x.distance, y.distance, w + " distance");
               d.same(x.angle, y.angle, w + " angle");
               d.whole(x.direction, y.direction, w + " direction");
           });
    d.list(a.blackHoles, b.blackHoles, "black hole",
           [&d](const BlackHoleRecord& x, const BlackHoleRecord& y, const std::string& w) {
               d.same(x.mass, y.mass, w + " mass");
               d.same(x.position, y.position, w + " position");
               d.same(x.velocity, y.velocity, w + " velocity");
           });
    return d.difference();
}

}  // namespace velmora::testing
