// How the bodies and overlays read on screen: measured properties of frames drawn by the
// real drawing code and shaders (ring brightness, saturation, spacing of contour lines),
// not the look itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/field_view.hpp"
#include "render/hole_halo.hpp"
#include "render/mesh_drawing.hpp"
#include "render/scene.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;
using test::Rgb;

const Clock stoppedClock = [] { return 0.0; };

int peakChannel(Rgb p) {
    return std::max({p.r, p.g, p.b});
}

double meanChannel(Rgb p) {
    return (p.r + p.g + p.b) / 3.0;
}

// HSV saturation, 0 for grey.
double saturation(Rgb p) {
    const int top = peakChannel(p);
    return top == 0 ? 0.0 : (top - std::min({p.r, p.g, p.b})) / static_cast<double>(top);
}

// Pixels whose centres lie between inner and outer units from centre.
std::vector<Rgb> annulus(const Frame& frame, Vec2 centre, float inner, float outer) {
    std::vector<Rgb> pixels;
    for (int y = static_cast<int>(centre.y - outer) - 1; y <= static_cast<int>(centre.y + outer);
         ++y) {
        for (int x = static_cast<int>(centre.x - outer) - 1;
             x <= static_cast<int>(centre.x + outer); ++x) {
            const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y);
            if (d >= inner && d <= outer) {
                pixels.push_back(frame.at(x, y));
            }
        }
    }
    return pixels;
}

template <typename Measure>
double median(const std::vector<Rgb>& pixels, Measure measure) {
    std::vector<double> values;
    for (const Rgb p : pixels) {
        values.push_back(measure(p));
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values.at(values.size() / 2);
}

template <typename Measure>
double maximum(const std::vector<Rgb>& pixels, Measure measure) {
    double best = 0.0;
    for (const Rgb p : pixels) {
        best = std::max(best, static_cast<double>(measure(p)));
    }
    return best;
}

class Looks : public ::testing::Test {
  protected:
    void SetUp() override {
        programs = GlContext::get().programs();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Frame scene(test::TestScene& s, const std::string& shot) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawScene(programs, s.game, {}, stoppedClock);
        const Frame frame = GlContext::get().readResolved();
        test::saveShot(frame, shot);
        return frame;
    }

    Programs programs;
};

// The two black holes of the campaign that the eye misses most easily: mass 35 (a glow of
// radius 9.4 units) and mass 80, where the campaign puts them. The planets sit far off.
constexpr std::string_view holesLevel = R"(0
2
10 10 0.4 0.6 0.9 60 60 0 0
10 10 0.9 0.5 0.3 1220 60 0 0
0
2
35 802 494 0 0
80 640 330 0 0
)";

TEST_F(Looks, BlackHoleRingsReadToTheirLastPixel) {
    test::TestScene s(holesLevel);
    const Frame f = scene(s, "looks-holes");
    const BlackHole& small = s.level.blackHoles.at(0);
    const BlackHole& large = s.level.blackHoles.at(1);

    const std::vector<Rgb> smallRing =
        annulus(f, small.position, 1.0f * small.radius, 1.3f * small.radius);
    EXPECT_GE(maximum(smallRing, peakChannel), 190);
    // On each axis, the brightest pixel across the ring.
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        SCOPED_TRACE(::testing::Message() << axis.x << ", " << axis.y);
        int best = 0;
        for (float d = 1.0f * small.radius; d <= 1.3f * small.radius; d += 0.25f) {
            best = std::max(best, peakChannel(f.at(small.position + d * axis)));
        }
        EXPECT_GE(best, 120);
    }

    const std::vector<Rgb> largeRing =
        annulus(f, large.position, 1.1f * large.radius, 1.2f * large.radius);
    EXPECT_GE(median(largeRing, peakChannel), 170);
    EXPECT_GE(median(largeRing, meanChannel), 150);
    // Still a black hole: the core is black. Round the ring of each, small or large, a warm
    // glow fades out, and nothing is drawn beyond it.
    EXPECT_LE(peakChannel(f.at(large.position)), 2);
    EXPECT_LE(peakChannel(f.at(large.position + Vec2{0.0f, 1.05f * large.radius})), 2);
    for (const BlackHole* hole : {&small, &large}) {
        SCOPED_TRACE(hole->radius);
        const float ring = 1.2f * hole->radius;
        const float outer = haloRadius(hole->radius);
        const std::vector<Rgb> near = annulus(f, hole->position, ring + 1.5f, ring + 4.0f);
        EXPECT_GE(median(near, peakChannel), 60);
        EXPECT_GT(median(near, [](Rgb p) { return p.r - p.b; }), 20) << "warm, not white";
        const std::vector<Rgb> far =
            annulus(f, hole->position, ring + 0.6f * (outer - ring), ring + 0.8f * (outer - ring));
        EXPECT_LT(median(far, peakChannel), median(near, peakChannel) / 2) << "it fades outward";
        EXPECT_LE(maximum(annulus(f, hole->position, outer + 1.5f, outer + 6.0f), peakChannel), 2);
    }
}

// A warm target (planet 1, marked) with its unmarked twin (planet 2): same colour, same size.
constexpr std::string_view twinsLevel = R"(0
3
100 30 0.42 0.56 0.86 200 360 0 0
100 40 0.95 0.56 0.36 640 360 0 0
100 40 0.95 0.56 0.36 1000 360 0 0
0
0
)";

TEST_F(Looks, MarkedWarmPlanetStaysWarmUnderABlueLimb) {
    test::TestScene s(twinsLevel);
    ASSERT_EQ(s.level.planets[1].mark, 100u);
    ASSERT_EQ(s.level.planets[2].mark, 0u);
    const Frame f = scene(s, "looks-twins");
    const Planet& marked = s.level.planets[1];
    const Planet& twin = s.level.planets[2];

    auto meanSaturation = [&](const Planet& p) {
        double sum = 0.0;
        const std::vector<Rgb> centre = annulus(f, p.position, 0.0f, 0.25f * p.radius);
        for (const Rgb px : centre) {
            sum += saturation(px);
        }
        return sum / static_cast<double>(centre.size());
    };
    EXPECT_GE(meanSaturation(marked), 0.8 * meanSaturation(twin));

    // Blueness: how far blue stands above the mean of red and green.
    auto blueness = [](Rgb p) { return p.b - 0.5 * (p.r + p.g); };
    const Rgb centre = f.at(marked.position);
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Rgb limb = f.at(marked.position + 0.97f * marked.radius * side);
        EXPECT_GT(blueness(limb), blueness(centre) + 60);
        EXPECT_GT(limb.b, 140);
    }
}

TEST_F(Looks, GrowingMarkWidensAsARing) {
    // The bluest place on a ray out of the planet moves outwards as the mark grows, and the
    // face inside it keeps the planet's colour.
    test::TestScene s(twinsLevel);
    Planet& planet = s.level.planets[2];
    planet.mark = 0;
    const Frame bare = scene(s, "looks-mark-0");
    float lastRing = 0.0f;
    for (const unsigned mark : {30u, 60u, 100u}) {
        SCOPED_TRACE(mark);
        planet.mark = mark;
        const Frame f = scene(s, "looks-mark-" + std::to_string(mark));
        float ring = 0.0f;
        int bluest = -1000;
        for (float d = 0.0f; d < 1.2f * planet.radius; d += 0.5f) {
            const Vec2 at = planet.position + Vec2{0.0f, d};
            const int gain = f.at(at).b - bare.at(at).b;
            if (gain > bluest) {
                bluest = gain;
                ring = d;
            }
        }
        const float disc = 1.1f * planet.radius * static_cast<float>(mark) / 100.0f;
        EXPECT_GT(ring, 0.75f * disc);
        EXPECT_LE(ring, disc);
        EXPECT_GT(bluest, 80);
        EXPECT_GT(ring, lastRing + 5.0f);
        lastRing = ring;
        EXPECT_LT(saturation(bare.at(planet.position)) - saturation(f.at(planet.position)), 0.12);
    }
}

// Influence discs on black, a heavy one reaching 300 units and a light one 100: picked
// bodies (a planet and a black hole) in the first level, unseen masses in the second.
constexpr std::string_view pickedLevel = R"(0
3
1 2 0.5 0.5 0.5 20 700 0 0
1 2 0.5 0.5 0.5 40 700 0 0
269.7 4 0.5 0.5 0.5 640 360 0 0
0
1
30 1100 160 0 0
)";
constexpr std::string_view unseenLevel = R"(2
269.7 640 360 0 0
30 1100 160 0 0
2
1 2 0.5 0.5 0.5 20 700 0 0
1 2 0.5 0.5 0.5 40 700 0 0
0
0
)";

TEST_F(Looks, InfluenceDiscShowsACrispRangeRing) {
    test::TestScene s(pickedLevel);
    s.game.session.selection.selectedPlanet = 2;
    s.game.session.selection.selectedBlackHole = 0;
    const Frame f = scene(s, "looks-influence");
    for (const PointMass* mass : {static_cast<const PointMass*>(&s.level.planets.at(2)),
                                  static_cast<const PointMass*>(&s.level.blackHoles.at(0))}) {
        SCOPED_TRACE(mass->influenceRadius);
        const Vec2 c = mass->position;
        const float edge = mass->influenceRadius;
        const std::vector<Rgb> band = annulus(f, c, edge - 8.0f, edge);
        EXPECT_GE(maximum(band, meanChannel), 130.0);
        EXPECT_GE(median(band, meanChannel), 60.0);
        // Pale blue: blue leads, red and green close behind.
        const Rgb p = f.at(c + Vec2{0.0f, edge - 1.0f});
        EXPECT_GE(p.b, p.r);
        EXPECT_GE(p.b, p.g);
        EXPECT_GT(p.r, p.b / 2);

        // The ring keeps its width in pixels whatever the disc's size: on each axis, the
        // pixels above three quarters of the ring's brightness lie within three pixels of
        // the rim.
        for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
            int top = 0;
            for (float d = edge - 20.0f; d < edge + 2.0f; d += 1.0f) {
                top = std::max(top, peakChannel(f.at(c + d * axis)));
            }
            for (float d = edge - 20.0f; d < edge - 3.5f; d += 1.0f) {
                EXPECT_LT(peakChannel(f.at(c + d * axis)), top * 3 / 4) << d;
            }
        }
        // Beyond the disc nothing is drawn.
        EXPECT_LE(peakChannel(f.at(c + Vec2{edge + 3.0f, 0.0f})), 2);
    }
}

// However heavy, an unseen mass shows as a faint smudge a few dozen units across: seen at
// its centre, at most a third as bright as white, nothing drawn further out.
TEST_F(Looks, UnseenMassesStayFaintAndSmall) {
    test::TestScene s(unseenLevel);
    const Frame f = scene(s, "looks-unseen");
    for (const PointMass& mass : s.level.pointMasses) {
        SCOPED_TRACE(mass.influenceRadius);
        const std::vector<Rgb> centre = annulus(f, mass.position, 0.0f, 4.0f);
        EXPECT_GE(median(centre, meanChannel), 25.0);
        EXPECT_LE(maximum(centre, peakChannel), 255 / 3 + 4);
        EXPECT_LE(
            maximum(annulus(f, mass.position, 38.0f, mass.influenceRadius + 3.0f), peakChannel), 2);
    }
}

// Three planets of one size: two in the same colour, one in another.
constexpr std::string_view surfacesLevel = R"(0
3
100 60 0.62 0.50 0.60 200 360 0 0
100 60 0.55 0.62 0.48 640 360 0 0
100 60 0.62 0.50 0.60 1080 360 0 0
0
0
)";

// A planet's surface pattern apart from its lighting: each pixel's brightness over the
// mean of the 15 x 15 pixels round it, minus 1, over the inner part of the disc.
std::vector<double> surfacePattern(const Frame& f, const Planet& p) {
    auto sum = [&](int x, int y) {
        const Rgb px = f.at(x, y);
        return static_cast<double>(px.r + px.g + px.b);
    };
    std::vector<double> pattern;
    const int reach = static_cast<int>(0.7f * p.radius);
    for (int dy = -reach; dy <= reach; dy += 3) {
        for (int dx = -reach; dx <= reach; dx += 3) {
            if (dx * dx + dy * dy > reach * reach) {
                continue;
            }
            const int x = static_cast<int>(p.position.x) + dx;
            const int y = static_cast<int>(p.position.y) + dy;
            double around = 0.0;
            for (int j = -7; j <= 7; ++j) {
                for (int i = -7; i <= 7; ++i) {
                    around += sum(x + i, y + j);
                }
            }
            pattern.push_back(sum(x, y) / (around / 225.0) - 1.0);
        }
    }
    return pattern;
}

double meanAbsoluteDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double total = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        total += std::abs(a[i] - b.at(i));
    }
    return total / static_cast<double>(a.size());
}

TEST_F(Looks, EachPlanetColourHasItsOwnSurface) {
    test::TestScene s(surfacesLevel);
    for (Planet& p : s.level.planets) {
        p.mark = 0;
    }
    const Frame f = scene(s, "looks-surfaces");
    const std::vector<double> first = surfacePattern(f, s.level.planets[0]);
    const std::vector<double> other = surfacePattern(f, s.level.planets[1]);
    const std::vector<double> twin = surfacePattern(f, s.level.planets[2]);
    const std::vector<double> flat(first.size(), 0.0);

    // A pattern there is, faint but visible, and the same colour always gets the same one.
    EXPECT_GT(meanAbsoluteDifference(first, flat), 0.006);
    EXPECT_GT(meanAbsoluteDifference(other, flat), 0.006);
    EXPECT_LT(meanAbsoluteDifference(first, flat), 0.08);
    EXPECT_LT(meanAbsoluteDifference(first, twin), 0.002);
    // Another colour, another surface: as far from the first as two unrelated patterns.
    EXPECT_GT(
        meanAbsoluteDifference(first, other),
        0.8 * std::max(meanAbsoluteDifference(first, flat), meanAbsoluteDifference(other, flat)));
}

// One planet in the middle of the screen and the field view over black.
constexpr std::string_view lonePlanetLevel = R"(0
2
100 30 0.85 0.75 0.55 640 360 0 0
0.001 1 0.5 0.5 0.5 2 2 0 0
0
0
)";

// Distances from centre along a ray where a contour line crosses it: local peaks of
// brightness standing clearly above the tint on both sides. Peaks within 3 units are one
// line met twice where the ray runs slant through the pixel grid.
std::vector<float> contourCrossings(const Frame& f, Vec2 centre, Vec2 along, float from, float to) {
    std::vector<float> crossings;
    std::vector<double> level;
    for (float d = from; d < to; d += 1.0f) {
        level.push_back(meanChannel(f.at(centre + d * along)));
    }
    for (std::size_t i = 4; i + 4 < level.size(); ++i) {
        const double here = level[i];
        if (here >= level[i - 1] && here > level[i + 1] && here > level[i - 4] + 12.0 &&
            here > level[i + 4] + 12.0) {
            const float at = from + static_cast<float>(i);
            if (crossings.empty() || at - crossings.back() > 3.0f) {
                crossings.push_back(at);
            }
        }
    }
    return crossings;
}

TEST_F(Looks, FieldContoursSpreadOutwardsAndNeverCrowd) {
    test::TestScene s(lonePlanetLevel);
    s.input.showField = true;
    const Frame f = scene(s, "looks-field-lone");
    const Planet& planet = s.level.planets[0];
    // Where the strength reaches the cap of 0.03 the field is flat: no line inside it.
    const float capped = std::sqrt(gravitationalConstant * planet.mass / 0.03f);

    for (const Vec2 along : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0.7071f, 0.7071f}}) {
        SCOPED_TRACE(::testing::Message() << along.x << ", " << along.y);
        const float to = along.y == 0.0f ? 630.0f : (along.x == 0.0f ? 355.0f : 500.0f);
        const std::vector<float> radii =
            contourCrossings(f, planet.position, along, planet.radius + 3.0f, to);

        ASSERT_GE(radii.size(), 2u);
        EXPECT_GE(radii.front(), capped);
        for (std::size_t i = 1; i < radii.size(); ++i) {
            EXPECT_GE(radii[i] - radii[i - 1], 20.0f) << radii[i];
            if (i >= 2) {
                EXPECT_GT(radii[i] - radii[i - 1], radii[i - 1] - radii[i - 2]) << radii[i];
            }
        }
    }
    // The planet keeps its colour under the view: warm, and far from the tint's own hue.
    const Rgb face = f.at(planet.position);
    EXPECT_GT(face.r, face.b + 40);
}

}  // namespace
}  // namespace velmora
