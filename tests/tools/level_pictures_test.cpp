// The pictures velmora-level draws, read back pixel by pixel and held against the attempts
// the tool plays.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>

#include "analysis/flight_trace.hpp"
#include "level_inspection.hpp"
#include "picture_style.hpp"
#include "support/tool_run.hpp"
#include "win_map_picture.hpp"

namespace velmora {
namespace {

using testing_tool::runTool;
using testing_tool::ToolRun;

// Gives the full path for code that runs inside the test process; the tool itself is started in
// the fixture folder and takes bare names.
std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(VELMORA_TOOL_FIXTURES) / name;
}

std::filesystem::path temporary(const std::string& name) {
    return std::filesystem::path(testing::TempDir()) / name;
}

// Binary mode and raw iterators keep every byte, so two pictures can be compared exactly.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Owns one cairo surface loaded from a PNG, hence no copying: two owners would destroy it twice.
// Cairo returns a surface in an error state, not null, when loading fails, so ask readable()
// before reading sizes or pixels.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file)
        : surface(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Picture() { cairo_surface_destroy(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool readable() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }

    // Counts y from the top, and does not check the range. Rows lie a stride apart, which may be
    // more than 4 x width. Cairo keeps a pixel as one 32-bit number with red in bits 16 to 23, so
    // 0x00FF8000 reads as (255, 128, 0) whatever the byte order of the machine.
    Rgb24 at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + 4 * x, 4);
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

  private:
    cairo_surface_t* surface;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; the test goes on
// after a failure, with the reader's messages shown.
Level playable(const std::string& name) {
    LevelInspection inspection = inspectLevel(fixture(name).string());
    EXPECT_TRUE(inspection.playable()) << inspection.messages;
    // A member is not moved by a plain return, so the move is spelled out to spare a copy of the
    // level.
    return std::move(inspection.level);
}

// Each channel must be within the tolerance by itself; a large error in one is not made up for by
// the others.
bool near(Rgb24 a, Rgb24 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(LevelPicture, ShowsTheTargetAndTheFlightWhereTheShipWas) {
    const std::filesystem::path out = temporary("velmora_render.png");
    const std::vector<std::string> args{"render", "straight_up.lvl", "-o", out.string(), "--angle",
                                        "62.5",   "--speed",         "2.4"};
    const ToolRun run = runTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const Picture picture(out);
    ASSERT_TRUE(picture.readable());
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 720);

    // The target, planet 1 at (640, 500) in the game's upward y, in its own colour.
    const Level level = playable("straight_up.lvl");
    // Picture rows count downward, so height 500 is row 720 - 500 = 220.
    EXPECT_EQ(picture.at(640, 720 - 500), toRgb24(bodyColor(level.planets[1].color)));

    // The same attempt simulate plays, so the line is where simulate's ship went.
    Shot shot;
    shot.angleDegrees = 62.5;
    shot.hudSpeed = 2.4;
    const FlightTrace flight = traceFlight(level, shot);
    const ToolRun simulated =
        runTool({"simulate", "straight_up.lvl", "--angle", "62.5", "--speed", "2.4"});
    // Ties the trace computed in this process to what the tool prints. Only then is flight.path a
    // fair reference for the line in the picture.
    EXPECT_EQ(simulated.out, "result: " + std::string(outcomeName(flight.result.outcome)) +
                                 " ticks: " + std::to_string(flight.result.ticks) +
                                 " score: " + std::to_string(flight.result.score) + "\n");
    // With at least 41 points the samples below are distinct: ticks 10, 13, 20 and 30 for a path
    // of 41.
    ASSERT_GT(flight.path.size(), 40u);
    const Rgb24 line = toRgb24(flightColor);
    for (const std::size_t tick : {std::size_t{10}, flight.path.size() / 3, flight.path.size() / 2,
                                   flight.path.size() * 3 / 4}) {
        const Vec2 p = flight.path[tick];
        SCOPED_TRACE("tick " + std::to_string(tick));
        ASSERT_TRUE(p.x >= 1 && p.x < 1279 && p.y >= 1 && p.y < 719);
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(720.0f - p.y);
        bool seen = false;
        // The position is cut down to a whole pixel and the line's edges may be blended with the
        // background, so one close match among the nine pixels around it is enough.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                seen = seen || near(picture.at(x + dx, y + dy), line, 24);
        }
        EXPECT_TRUE(seen);
    }

    // The same command draws the same bytes.
    const std::string first = bytesOf(out);
    // The same arguments write to the same path again, so the first bytes had to be read before
    // this run.
    ASSERT_EQ(runTool(args).status, 0);
    EXPECT_EQ(bytesOf(out), first);
    std::filesystem::remove(out);
}

// walled.lvl: a closed ring of planets round the start, the target the one straight above,
// so only the aims near 90 degrees win and every attempt ends within a few dozen ticks.
TEST(WinMap, EveryCellIsTheOutcomeOfItsAimAndTheWidestWindowIsSolves) {
    const std::filesystem::path out = temporary("velmora_map.png");
    const ToolRun run = runTool({"map", "walled.lvl", "-o", out.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::smatch m;
    // The groups are the share of wins, the number of separate windows and the text of the widest
    // aim. That text stops before the line end, which is why it is added back when compared with
    // solve.
    ASSERT_TRUE(std::regex_match(run.out, m,
                                 std::regex("won: (\\d+\\.\\d\\d)% of 219600 aims, separate "
                                            "windows: (\\d+), largest patch: \\d+, widest at "
                                            "whole speeds: [0-9.]+, widest: ([^\n]+)\n")))
        << run.out;
    const ToolRun solved = runTool({"solve", "walled.lvl"});
    EXPECT_EQ(m[3].str() + "\n", solved.out);
    EXPECT_EQ(m[2].str(), "1");

    const Picture picture(out);
    ASSERT_TRUE(picture.readable());
    EXPECT_EQ(picture.width(), WinMapLayout::width);
    EXPECT_EQ(picture.height(), WinMapLayout::height);
    const Level level = playable("walled.lvl");

    // Winning cells only near straight up, and as many as the summary says.
    const Rgb24 won = toRgb24(wonColor);
    std::uint32_t wins = 0;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a) {
            // An exact comparison, without tolerance: a cell's pixel must have the plain colour of
            // its outcome.
            if (picture.at(WinMapLayout::cellX(a), WinMapLayout::cellY(s)) != won)
                continue;
            ++wins;
            // Angles count in tenths of a degree, so this means between 45 and 135 degrees, with
            // straight up at 900.
            EXPECT_TRUE(a > 450 && a < 1350) << a << " at speed " << s;
        }
    }
    char share[16];
    // Rounded to two decimals as in the tool's summary, so the texts can be compared: 2196 wins of
    // 219600 give "1.00".
    std::snprintf(share, sizeof share, "%.2f", wins * 100.0 / aimCount);
    EXPECT_EQ(m[1].str(), share);

    // Cells against the attempts: random aims, and the edges of the window at a few speeds.
    std::mt19937 random(11);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> aims;
    for (int i = 0; i < 300; ++i) {
        aims.emplace_back(random() % angleSteps, lowestSpeedTenths + random() % speedSteps);
    }
    // Walks each of these speed rows up from angle 0 to its first winning cell, then adds the last
    // lost aim, the first won one and the one after it. A mistake of one step at the window's edge
    // would show here, where random aims could miss it. The search counts on a winning cell in
    // each row.
    for (std::uint32_t s : {10u, 33u, 58u, 70u}) {
        std::uint32_t first = 0;
        while (picture.at(WinMapLayout::cellX(first), WinMapLayout::cellY(s)) != won) ++first;
        for (std::uint32_t a : {first - 1, first, first + 1}) aims.emplace_back(a, s);
    }
    int lostOnRing = 0;
    for (const auto& [angle, speed] : aims) {
        const AttemptResult result = playAttempt(level, plainShot(angle, speed, defaultMaxTicks));
        // Stops the test on any other ending, such as running out of ticks, so result.hit is known
        // to be set when a lost aim reads it below.
        ASSERT_TRUE(result.outcome == Outcome::Won ||
                    (result.outcome == Outcome::Lost && result.hit &&
                     result.hit->kind == BodyKind::Planet));
        // Won in white; lost in the colour of the planet the ship hit.
        const Rgb24 expected = result.outcome == Outcome::Won
                                   ? won
                                   : toRgb24(bodyColor(level.planets.at(result.hit->index).color));
        // Index 0 is the start and 1 the target, so this counts the losses on the other planets of
        // the ring.
        lostOnRing += result.outcome == Outcome::Lost && result.hit->index >= 2 ? 1 : 0;
        EXPECT_EQ(picture.at(WinMapLayout::cellX(angle), WinMapLayout::cellY(speed)), expected)
            << angle << " at speed " << speed << ": " << outcomeName(result.outcome);
    }
    // Makes sure the colour check really ran on many losses and was not passed by wins alone.
    EXPECT_GT(lostOnRing, 100);
    // The body named is the one in the way: left of the start stands planet 3, below it 5.
    for (const auto& [angle, planet] : {std::pair{1800u, 3u}, std::pair{2700u, 5u}}) {
        // Fired at 180 and 270 degrees, each at speed 3.0.
        const AttemptResult result = playAttempt(level, plainShot(angle, 30, defaultMaxTicks));
        ASSERT_TRUE(result.hit);
        EXPECT_EQ(*result.hit, (BodyRef{BodyKind::Planet, planet}));
    }

    const std::string first = bytesOf(out);
    // Writing over the existing picture must work too, and must give the same bytes.
    ASSERT_EQ(runTool({"map", "walled.lvl", "-o", out.string()}).status, 0);
    EXPECT_EQ(bytesOf(out), first);
    std::filesystem::remove(out);
}

TEST(LevelPictures, RefuseWithOneLineAndLeaveNoFile) {
    const std::filesystem::path folder = temporary("velmora_picture_errors");
    // Clears what an interrupted earlier run may have left, which would spoil the listing at the
    // end.
    std::filesystem::remove_all(folder);
    // A folder with the name of a picture: the path exists but cannot be written as a file.
    std::filesystem::create_directories(folder / "taken.png");
    const std::string inFolder = folder.string() + "/";
    struct Case {
        std::string level;
        std::string output;
        std::string message;  // the start of the one line
    };
    // The first three outputs cannot be written: the parent folder is absent, the parent is a
    // regular file, or the path is itself a folder. In the last two the output is fine and the
    // level is at fault.
    const std::vector<Case> cases = {
        {"walled.lvl", inFolder + "missing/out.png", "Error: cannot write "},
        {"walled.lvl", fixture("walled.lvl").string() + "/out.png", "Error: cannot write "},
        {"walled.lvl", inFolder + "taken.png", "Error: cannot write "},
        {"one_planet.lvl", inFolder + "out.png", "Error: one_planet.lvl is not a playable level"},
        {"missing.lvl", inFolder + "out.png", "Error: cannot read missing.lvl"},
    };
    for (const Case& c : cases) {
        for (const std::string command : {"render", "map"}) {
            SCOPED_TRACE(command + " " + c.level + " -o " + c.output);
            const ToolRun run = runTool({command, c.level, "-o", c.output});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
            // Counting line ends proves there is exactly one line, since the check before it looks
            // only at how the text starts.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // Nothing was left behind: only the folder that stood in the way.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    // Also rules out a partly written or temporary picture under another name.
    EXPECT_EQ(left, std::vector<std::string>{"taken.png"});
    // The folder in the way must not have received a file inside it either.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken.png"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace velmora
