/*
 * Runs the level reader on text held in memory and checks the Level it builds together with the
 * exact messages it prints. The tests on text go through parse, which returns both as one value; a
 * table of faulty inputs runs through a single parameterised test, and the last tests deal with
 * paths and real files. Several expected values are derived from the masses and distances in the
 * text, such as orbit speeds and influence radii. Where a level is to be stepped, registerBodies
 * comes before stepWorld.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_limits.hpp"
#include "levels/level_reader.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"

using namespace velmora;
using velmora::testing::exampleLevel;
using velmora::testing::twoPlanets;

namespace {

struct Read {
    Level level;
    std::string messages;
};

// The path is not opened: it gives the level its name, t, and the file name that starts the
// located messages, which is why the expected texts below contain levels/t.lvl.
Read parse(std::string_view text, std::string_view path = "levels/t.lvl") {
    std::ostringstream out;
    Level level = parseLevel(text, path, out);
    // Moved, not copied: moons hold pointers to planets in their own level, and tests compare
    // these with the addresses in the returned level. Moving a vector keeps its elements where
    // they are.
    return {std::move(level), out.str()};
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

TEST(LevelReader, ExampleLevel) {
    const Read read = parse(exampleLevel);
    EXPECT_EQ(read.messages, "");
    const Level& level = read.level;
    EXPECT_TRUE(level.valid);
    EXPECT_TRUE(level.playable());
    EXPECT_EQ(level.name, "t");
    EXPECT_EQ(level.score, 0u);
    EXPECT_TRUE(level.pointMasses.empty());
    ASSERT_EQ(level.planets.size(), 2u);
    // Not in the file but derived from the mass as sqrt(3.33715 * mass / 0.01): a mass of 100
    // gives 182.68 and the second planet's 80 gives 163.39.
    EXPECT_FLOAT_EQ(level.planets[0].influenceRadius, 182.67868f);
    EXPECT_FLOAT_EQ(level.planets[1].influenceRadius, 163.39279f);
    EXPECT_EQ(level.planets[0].color, Vec3(0.2f, 0.5f, 1.0f));
    EXPECT_EQ(level.planets[1].position, Vec2(1080.0f, 360.0f));
    EXPECT_EQ(level.planets[1].radius, 25.0f);
    EXPECT_EQ(level.planets[0].mark, 0u);

    ASSERT_EQ(level.moons.size(), 1u);
    const Moon& moon = level.moons[0];
    EXPECT_EQ(moon.parent, &level.planets[1]);
    // The moon sits 60 from its planet at 90 degrees, so y is 360 + 60 = 420 and x should equal
    // the planet's; the sine and cosine are rounded, hence the tolerance.
    EXPECT_NEAR(moon.position.x, 1080.0f, 1e-4f);
    EXPECT_FLOAT_EQ(moon.position.y, 420.0f);
    // The circular orbit speed, sqrt(3.33715 * 80 / 60) = 2.109, from the planet's mass and the
    // distance. At 90 degrees with direction 0 it points along negative x.
    EXPECT_FLOAT_EQ(moon.velocity.x, -2.1093917f);
    EXPECT_NEAR(moon.velocity.y, 0.0f, 1e-6f);
    EXPECT_EQ(moon.radius, 8.0f);
    EXPECT_EQ(moon.acceleration, Vec2(0.0f, 0.0f));

    ASSERT_EQ(level.blackHoles.size(), 1u);
    EXPECT_FLOAT_EQ(level.blackHoles[0].radius, 44.717812f);
    EXPECT_EQ(level.blackHoles[0].color, Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(level.blackHoles[0].position, Vec2(640.0f, 500.0f));
    EXPECT_TRUE(level.registry.empty());
}

TEST(LevelReader, LineBreaksCarryNoMeaning) {
    std::string oneLine(exampleLevel);
    std::string onePerLine(exampleLevel);
    std::string windows;
    for (char& c : oneLine) {
        if (c == '\n')
            c = ' ';
    }
    for (char& c : onePerLine) {
        if (c == ' ')
            c = '\n';
    }
    for (const char c : exampleLevel) {
        // Each line feed becomes CR LF and each blank a tab and a space, so separators of two
        // characters must count as one gap.
        windows += c == '\n'  ? std::string("\r\n")
                   : c == ' ' ? std::string("\t ")
                              : std::string(1, c);
    }
    const Level reference = parse(exampleLevel).level;
    for (const std::string& text : {oneLine, onePerLine, windows}) {
        const Read read = parse(text);
        EXPECT_EQ(read.messages, "");
        EXPECT_TRUE(read.level.valid);
        ASSERT_EQ(read.level.planets.size(), 2u);
        ASSERT_EQ(read.level.moons.size(), 1u);
        EXPECT_EQ(read.level.moons[0].position, reference.moons[0].position);
        EXPECT_EQ(read.level.moons[0].velocity, reference.moons[0].velocity);
        EXPECT_EQ(read.level.blackHoles[0].radius, reference.blackHoles[0].radius);
    }
}

TEST(LevelReader, WhateverFollowsTheFourthSectionIsNotRead) {
    for (const char* tail : {"1 2 3\n", "garbage nan -1\n", "\x01\x02"}) {
        // The text is complete after its fourth section, so the tail is not even checked for
        // numbers; otherwise the nan or the control bytes would be reported.
        const Read read = parse(twoPlanets() + tail);
        EXPECT_EQ(read.messages, "") << tail;
        EXPECT_TRUE(read.level.valid) << tail;
    }
}

TEST(LevelReader, PointMassesAlwaysStartAtRest) {
    // substr(2) drops the leading count of 0 and its line end, and the new section takes its
    // place. The record is mass, position and velocity, so 7 and -8 are the values that get
    // dropped.
    const Read read = parse("1\n300 640 100 7 -8\n" + twoPlanets().substr(2));
    EXPECT_EQ(read.messages, "");
    ASSERT_EQ(read.level.pointMasses.size(), 1u);
    const PointMass& point = read.level.pointMasses[0];
    EXPECT_EQ(point.mass, 300.0f);
    EXPECT_EQ(point.position, Vec2(640.0f, 100.0f));
    EXPECT_EQ(point.velocity, Vec2(0.0f, 0.0f));
    EXPECT_EQ(point.radius, 0.0f);
    EXPECT_FLOAT_EQ(point.influenceRadius, std::sqrt(3.33715f * 300.0f / 0.01f));
}

TEST(LevelReader, MoonStartsOnACircularOrbitInItsDirection) {
    struct Case {
        const char* record;
        Vec2 position;
        float vx, vy;
    };
    // The orbit speed for a planet of mass 100 at a distance of 60, about 2.358. Direction 1 turns
    // its sign, and so does starting at 180 degrees, on the planet's other side.
    const float speed = std::sqrt(3.33715f * 100.0f / 60.0f);
    const Case cases[] = {
        {"5 8 1 1 1 0 60 0 0", {160.0f, 100.0f}, 0.0f, speed},
        {"5 8 1 1 1 0 60 0 1", {160.0f, 100.0f}, 0.0f, -speed},
        {"5 8 1 1 1 0 60 180 0", {40.0f, 100.0f}, 0.0f, -speed},
    };
    for (const Case& c : cases) {
        // The case's record ends with planet index, distance, angle in degrees and direction.
        // Planet 0 is at (100, 100), so a distance of 60 at angle 0 gives x = 160 and at 180
        // degrees x = 40.
        const std::string text = "0\n2\n100 30 1 1 1 100 100 3 4\n80 25 1 1 1 900 100 0 0\n1\n" +
                                 std::string(c.record) + "\n0\n";
        const Read read = parse(text);
        EXPECT_EQ(read.messages, "") << c.record;
        ASSERT_EQ(read.level.moons.size(), 1u);
        const Moon& moon = read.level.moons[0];
        EXPECT_NEAR(moon.position.x, c.position.x, 1e-4f) << c.record;
        EXPECT_NEAR(moon.position.y, c.position.y, 1e-4f) << c.record;
        // The planet's own velocity (3, 4) is not added.
        EXPECT_NEAR(moon.velocity.x, c.vx, 1e-5f) << c.record;
        EXPECT_FLOAT_EQ(moon.velocity.y, c.vy) << c.record;
    }
}

// Beyond a float at the small end is 0, as stream extraction reads it; the denormals
// just above it keep their value.
TEST(LevelReader, NumbersTooSmallForAFloatReadAsZero) {
    // 1e-50 and -1e-60 lie below the smallest float, about 1.4e-45, while 1e-40 is still a
    // denormal. None of them may be reported as out of range, unlike 1e39 in the table below.
    const Read read =
        parse("0\n2\n1e-50 30 1 1 1 -1e-60 100 0 0\n1e-40 25 1 1 1 900 100 0 0\n0\n0\n");
    EXPECT_EQ(read.messages, "");
    ASSERT_TRUE(read.level.playable());
    EXPECT_EQ(read.level.planets[0].mass, 0.0f);
    EXPECT_EQ(read.level.planets[0].position.x, 0.0f);
    // -0.0 compares equal to 0.0, so the line above cannot tell whether the sign was kept.
    EXPECT_TRUE(std::signbit(read.level.planets[0].position.x));
    EXPECT_EQ(read.level.planets[1].mass, 1e-40f);
}

TEST(LevelReader, DegenerateMoonDistancesGiveFiniteStates) {
    // A moon at distance 0 sits on its planet's centre; a negative distance puts it on the
    // other side. Neither has a circular orbit speed: the moon starts at rest.
    for (const char* distance : {"0", "-60", "1e-30"}) {
        // 1e-30 is positive, but 100 + 1e-30 rounds to 100 as a float, so this moon too lands on
        // its planet's centre.
        const std::string text =
            "0\n2\n100 30 1 1 1 100 100 0 0\n80 25 1 1 1 900 100 0 0\n1\n5 8 1 1 1 0 " +
            std::string(distance) + " 0 0\n0\n";
        Read read = parse(text);
        ASSERT_EQ(read.level.moons.size(), 1u) << distance;
        read.level.registerBodies();
        // A division by the zero distance would give an infinity or NaN that later steps carry
        // along, so the check after the loop also catches a bad first step.
        for (int tick = 0; tick < 100; ++tick) {
            read.level.stepWorld();
        }
        const Moon& moon = read.level.moons[0];
        EXPECT_TRUE(finite(moon.position) && finite(moon.velocity)) << distance;
    }
}

TEST(LevelReader, BlackHolesKeepTheirFileVelocityButNeverMove) {
    Read read =
        parse("0\n2\n100 30 1 1 1 100 100 0 0\n80 25 1 1 1 900 100 0 0\n0\n1\n10 640 500 1 0\n");
    ASSERT_EQ(read.level.blackHoles.size(), 1u);
    // The record gives mass, position and velocity but no radius, which is worked out from the
    // mass of 10.
    EXPECT_FLOAT_EQ(read.level.blackHoles[0].radius, 2.2358906f);
    read.level.registerBodies();
    // Ten steps at a velocity of 1 would move the hole visibly off x = 640 if the velocity were
    // applied.
    for (int tick = 0; tick < 10; ++tick) {
        read.level.stepWorld();
    }
    EXPECT_EQ(read.level.blackHoles[0].position, Vec2(640.0f, 500.0f));
}

struct BadInput {
    std::string label;
    std::string text;
    std::string messages;
    // Separate from the messages because a message does not always mean refusal: a moon that is
    // too heavy or names a planet out of range is reported and the level stays valid.
    bool valid;
};

// Has to be in the struct's namespace for googletest to find it; it keeps inputs such as raw
// escape bytes and long texts out of the report.
void PrintTo(const BadInput& input, std::ostream* os) {
    *os << input.label;
}

class LevelReaderMessages : public ::testing::TestWithParam<BadInput> {};

TEST_P(LevelReaderMessages, ReportsOneClearLine) {
    const BadInput& c = GetParam();
    const auto start = std::chrono::steady_clock::now();
    const Read read = parse(c.text);
    // Bounds the time for counts such as 4000000000, which must be refused without looping over or
    // allocating that many records.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(read.messages, c.messages);
    EXPECT_EQ(read.level.valid, c.valid);
    if (!c.valid) {
        EXPECT_FALSE(read.level.playable());
    }
    // Also holds for a refused level, which keeps the planets read before the fault: a nan or 1e39
    // must not get into one.
    for (const Planet& planet : read.level.planets) {
        EXPECT_TRUE(finite(planet.position) && finite(planet.velocity));
    }
}

const std::string planet0 = "100 30 0.2 0.5 1.0 200 360 0 0\n";
// Its mass of 80 sets the limit for moons of planet 1: 40.5 is more than half and is reported, 40
// is exactly half and passes in silence.
const std::string planet1 = "80 25 1.0 0.4 0.2 1080 360 0 0\n";
const std::string planets = "0\n2\n" + planet0 + planet1;
const std::string limit = std::to_string(maxLevelBodies);

INSTANTIATE_TEST_SUITE_P(
    Table, LevelReaderMessages,
    ::testing::Values(
        // The messages of the format itself keep their exact text, each on its own line; the
        // next line says where it arose, as every other message does.
        BadInput{"one_planet", "0\n1\n" + planet0 + "0\n0\n",
                 "Error: Level needs at least 2 planets\n"
                 "Error: levels/t.lvl:2: the planet count is 1\n",
                 false},
        BadInput{"no_planets_then_a_moon", "0\n0\n1\n5 8 1 1 1 0 60 90 0\n0\n",
                 "Error: Level needs at least 2 planets\n"
                 "Error: levels/t.lvl:2: the planet count is 0\n"
                 "Error: Planet index out of range\n"
                 "Error: levels/t.lvl:4: the planet index of moon 1 is 0, past the level's 0 "
                 "planets (counted from 0): the moon is left out\n",
                 false},
        BadInput{"planet_index_out_of_range",
                 planets + "2\n5 8 1 1 1 2 60 90 0\n5 8 1 1 1 1 60 90 0\n0\n",
                 "Error: Planet index out of range\n"
                 "Error: levels/t.lvl:6: the planet index of moon 1 is 2, past the level's 2 "
                 "planets (counted from 0): the moon is left out\n",
                 true},
        BadInput{"moon_too_heavy", planets + "2\n40.5 8 1 1 1 1 60 90 0\n40 8 1 1 1 1 60 90 0\n0\n",
                 "Error: Moon's mass is too large\n"
                 "Error: levels/t.lvl:6: the mass of moon 1 is more than half the mass of planet "
                 "1: the moon is kept\n",
                 true},
        // The value the message is about gives the line, however the file is laid out.
        BadInput{"moon_too_heavy_over_lines", planets + "1\n40.5\n8 1 1 1\n1 60 90 0\n0\n",
                 "Error: Moon's mass is too large\n"
                 "Error: levels/t.lvl:6: the mass of moon 1 is more than half the mass of planet "
                 "1: the moon is kept\n",
                 true},
        BadInput{"planet_index_over_lines", planets + "1\n5 8 1 1 1\n\n7\n60 90 0\n0\n",
                 "Error: Planet index out of range\n"
                 "Error: levels/t.lvl:8: the planet index of moon 1 is 7, past the level's 2 "
                 "planets (counted from 0): the moon is left out\n",
                 true},
        // A file that ends early names the last line that holds anything.
        BadInput{"empty_file", "",
                 "Error: levels/t.lvl:1: expected the point-mass count (a whole number), "
                 "found the end of the file\n",
                 false},
        BadInput{"ends_in_a_planet", "0\n2\n" + planet0 + "80 25\n\n\n",
                 "Error: levels/t.lvl:4: expected the red of planet 2 (a number), found the end "
                 "of the file\n",
                 false},
        BadInput{"ends_before_a_moon", planets + "1\n",
                 "Error: levels/t.lvl:5: expected the mass of moon 1 (a number), "
                 "found the end of the file\n",
                 false},
        BadInput{"ends_before_black_holes", planets + "0\n",
                 "Error: levels/t.lvl:5: expected the black-hole count (a whole "
                 "number), found the end of the file\n",
                 false},
        // A token of the wrong kind.
        BadInput{"word_for_a_number", "0\n2\n100 abc 0.2 0.5 1.0 200 360 0 0\n",
                 "Error: levels/t.lvl:3: expected the radius of planet 1 (a number), found "
                 "'abc'\n",
                 false},
        BadInput{"fraction_for_a_count", "1.5\n",
                 "Error: levels/t.lvl:1: expected the point-mass count (a whole "
                 "number), found '1.5'\n",
                 false},
        BadInput{"negative_count", "-1\n",
                 "Error: levels/t.lvl:1: expected the point-mass count (a whole number), "
                 "found '-1'\n",
                 false},
        BadInput{"two_signs", "0 2 " + planet0 + "80 25 1 1 1 +-5 360 0 0\n",
                 "Error: levels/t.lvl:2: expected the x of planet 2 (a number), found '+-5'\n",
                 false},
        BadInput{"direction_two", planets + "1\n5 8 1 1 1 1 60 90 2\n0\n",
                 "Error: levels/t.lvl:6: expected the direction of moon 1 (0 or 1), found '2'\n",
                 false},
        BadInput{"fraction_for_an_index", planets + "1\n5 8 1 1 1 1.0 60 90 0\n0\n",
                 "Error: levels/t.lvl:6: expected the planet index of moon 1 (a whole number), "
                 "found '1.0'\n",
                 false},
        BadInput{"hexadecimal", planets + "0\n1\n200 640 500 0 0x10\n",
                 "Error: levels/t.lvl:7: expected the y velocity of black hole 1 (a number), "
                 "found '0x10'\n",
                 false},
        // Not finite, or beyond a float.
        BadInput{"nan", "0\n2\n100 30 0.2 0.5 1.0 nan 360 0 0\n",
                 "Error: levels/t.lvl:3: expected the x of planet 1 (a number), found 'nan', "
                 "which is not a finite number\n",
                 false},
        BadInput{"minus_infinity", "1\n-inf 1 1 1 1\n",
                 "Error: levels/t.lvl:2: expected the mass of point mass 1 (a number), found "
                 "'-inf', which is not a finite number\n",
                 false},
        BadInput{"overflow", "1\n1e39 1 1 1 1\n",
                 "Error: levels/t.lvl:2: expected the mass of point mass 1 (a number), found "
                 "'1e39', which is out of range\n",
                 false},
        BadInput{"infinity_word", "0\n2\n" + planet0 + "INFINITY 25 1 1 1 1 1 0 0\n",
                 "Error: levels/t.lvl:4: expected the mass of planet 2 (a number), found "
                 "'INFINITY', which is not a finite number\n",
                 false},
        // Each value fits, but the moon's position does not.
        BadInput{"moon_position_overflow",
                 "0\n2\n100 30 1 1 1 3e38 360 0 0\n" + planet1 + "1\n5 8 1 1 1 0 3e38 0 0\n0\n",
                 "Error: levels/t.lvl:6: the position of moon 1 is out of range\n", false},
        // Counts larger than the file can hold end at its end, promptly.
        // Counts past the body limit are refused on their own line, before any record.
        BadInput{"huge_point_mass_count", "4000000000\n1 2 3 4 5\n",
                 "Error: levels/t.lvl:1: the point-mass count 4000000000 brings the level to "
                 "4000000000 bodies, more than the limit of " +
                     limit + "\n",
                 false},
        BadInput{"huge_planet_count", "0\n4000000000\n" + planet0,
                 "Error: levels/t.lvl:2: the planet count 4000000000 brings the level to "
                 "4000000000 bodies, more than the limit of " +
                     limit + "\n",
                 false},
        BadInput{"huge_moon_count", planets + "4000000000\n5 8 1 1 1 7 60 90 0\n",
                 "Error: levels/t.lvl:5: the moon count 4000000000 brings the level to "
                 "4000000002 bodies, more than the limit of " +
                     limit + "\n",
                 false},
        BadInput{"huge_black_hole_count", planets + "0\n4294967295\n",
                 "Error: levels/t.lvl:6: the black-hole count 4294967295 brings the level to "
                 "4294967297 bodies, more than the limit of " +
                     limit + "\n",
                 false},
        // A count within the limit is still never trusted for an allocation.
        BadInput{"count_at_the_limit_then_the_end", limit + "\n1 2 3 4 5\n",
                 "Error: levels/t.lvl:2: expected the mass of point mass 2 (a number), found "
                 "the end of the file\n",
                 false},
        BadInput{"count_beyond_32_bits", "5000000000\n",
                 "Error: levels/t.lvl:1: expected the point-mass count (a "
                 "whole number), found '5000000000', which is too large\n",
                 false},
        // A lone carriage return ends a line; CR LF ends one line, not two.
        BadInput{"bare_cr_line_ends", "0\r2\r100 abc 0.2 0.5 1.0 200 360 0 0\r",
                 "Error: levels/t.lvl:3: expected the radius of planet 1 (a number), found "
                 "'abc'\n",
                 false},
        BadInput{"crlf_line_ends", "0\r\n2\r\n\r\n100 abc 0.2 0.5 1.0 200 360 0 0\r\n",
                 "Error: levels/t.lvl:4: expected the radius of planet 1 (a number), found "
                 "'abc'\n",
                 false},
        // Odd bytes are not echoed to the terminal, and long tokens are cut short.
        BadInput{"control_characters", std::string("0\n2\n1\x1b[2J 30"),
                 "Error: levels/t.lvl:3: expected the mass of planet 1 (a number), found "
                 "'1?[2J'\n",
                 false},
        BadInput{"long_token", "0\n" + std::string(100, '7') + "x\n",
                 "Error: levels/t.lvl:2: expected the planet count (a whole number), found "
                 "'777777777777777777777777...'\n",
                 false}));

TEST(LevelReader, BodyLimitCountsEverySectionTogether) {
    // Point masses before the two planets: the planet count decides on which side of the
    // limit the level falls.
    auto level = [](std::uint64_t pointMasses) {
        std::string text = std::to_string(pointMasses) + "\n";
        for (std::uint64_t i = 0; i < pointMasses; ++i) text += "1 640 360 0 0\n";
        return text + "2\n" + planet0 + planet1 + "0\n0\n";
    };
    const Read atLimit = parse(level(maxLevelBodies - 2));
    EXPECT_EQ(atLimit.messages, "");
    EXPECT_TRUE(atLimit.level.playable());
    EXPECT_EQ(atLimit.level.pointMasses.size() + atLimit.level.planets.size(), maxLevelBodies);

    const Read overLimit = parse(level(maxLevelBodies - 1));
    EXPECT_EQ(overLimit.messages, "Error: levels/t.lvl:" + std::to_string(maxLevelBodies + 1) +
                                      ": the planet count 2 brings the level to " +
                                      std::to_string(maxLevelBodies + 1) +
                                      " bodies, more than the limit of " + limit + "\n");
    EXPECT_FALSE(overLimit.level.valid);
}

TEST(LevelReader, KeepsWhatItReadBeforeTheFirstProblem) {
    // The second moon breaks off at its angle, so the half-read record is not added, while the
    // first moon and both planets stay.
    const Read read = parse(planets + "2\n5 8 1 1 1 1 60 90 0\n5 8 1 1 1 1 60 oops 0\n0\n");
    EXPECT_FALSE(read.level.valid);
    EXPECT_EQ(read.level.planets.size(), 2u);
    EXPECT_EQ(read.level.moons.size(), 1u);
    // Even in a refused level the moon's pointer leads to a planet of the same level.
    EXPECT_EQ(read.level.moons[0].parent, &read.level.planets[1]);
}

TEST(LevelReader, FileThatCannotBeOpenedIsNotValid) {
    // The second path is a folder that exists; a file stream can open one on Linux and fail only
    // when it reads, so it needs its own case.
    for (const std::string path : {"levels/no-such-level.lvl", "/"}) {
        std::ostringstream out;
        const Level level = readLevelFile(path, out);
        EXPECT_EQ(out.str(), "Could not open " + path + "\n");
        EXPECT_FALSE(level.valid);
        EXPECT_FALSE(level.playable());
        EXPECT_TRUE(level.planets.empty());
    }
    velmora::testing::OutputCapture out;
    const Level level = loadLevel("no-such-level");
    EXPECT_EQ(out.take(), "Could not open levels/no-such-level.lvl\n");
    // The name is set although nothing was read, so a failed level can still be named.
    EXPECT_EQ(level.name, "no-such-level");
}

TEST(LevelReader, NameIsTheFileNameWithoutFolderAndExtension) {
    EXPECT_EQ(levelNameFor("levels/abc.lvl"), "abc");
    // The stem() of std::filesystem would give .lvl here, since it counts a leading dot as part of
    // the name.
    EXPECT_EQ(levelNameFor("levels/.lvl"), "");
    EXPECT_EQ(levelNameFor("levels/level10.lvl"), "level10");
}

TEST(LevelReader, ReadsAFileFromDisk) {
    velmora::testing::TemporaryFolder folder;
    folder.write("levels/example.lvl", exampleLevel);
    std::ostringstream out;
    // The full path is passed, so the working directory does not matter, and the name must still
    // come out without the folders.
    const Level level = readLevelFile((folder.path() / "levels/example.lvl").string(), out);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(level.playable());
    EXPECT_EQ(level.name, "example");
    EXPECT_EQ(level.moons.size(), 1u);
}
