// Attempts on the body timeline against attempts played by the game itself, bit for bit:
// every position and velocity of the ship and its boxes after every tick, and every result,
// on the shipped levels and on random levels with every kind of body.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "analysis/aim_lanes.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "levels/level_reader.hpp"
#include "rules/game.hpp"

namespace velmora {
namespace {

// Comparing the representation is stricter than ==: 0.0f and -0.0f count as different, and a NaN
// equals a NaN of the same bits.
std::uint32_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

bool sameBits(Vec2 a, Vec2 b) {
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y);
}

// The flight after every tick as the game itself plays it.
std::vector<FlightSample> gameFlight(const Level& level, const Shot& shot, AttemptResult& result) {
    std::vector<FlightSample> samples;
    AttemptWatch watch;
    // Everything is copied out of the running game, because the next tick overwrites it. The boxes
    // are walked anew in each call, so the two box lists of a sample have the length the game's
    // list has in that tick.
    watch.onTick = [&](std::uint32_t frame, const Game& game) {
        FlightSample& sample = samples.emplace_back();
        sample.frame = frame;
        sample.shipPosition = game.ship.position;
        sample.shipVelocity = game.ship.velocity;
        for (const Box& box : game.level.boxes) {
            sample.boxPositions.push_back(box.position);
            sample.boxVelocities.push_back(box.velocity);
        }
    };
    result = playAttempt(level, shot, watch);
    return samples;
}

std::string describe(const Shot& shot) {
    std::ostringstream text;
    text << "angle " << shot.angleDegrees << " speed " << shot.hudSpeed << " boost "
         << shot.boostFrame << " fire";
    for (const std::uint32_t f : shot.fireFrames) text << ' ' << f;
    text << " max " << shot.maxTicks;
    return text.str();
}

// EXPECT rather than ASSERT, so one mismatch still shows the other fields. Callers pass the game's
// result first, as the expected one.
void expectSameResult(const AttemptResult& expected, const AttemptResult& actual) {
    EXPECT_EQ(actual.outcome, expected.outcome);
    EXPECT_EQ(actual.ticks, expected.ticks);
    EXPECT_EQ(actual.score, expected.score);
    EXPECT_EQ(actual.hit, expected.hit);
    EXPECT_EQ(actual.stopped, expected.stopped);
}

// What the random attempts covered, so the comparison is known to reach every branch.
struct Coverage {
    std::map<std::string, int> seen;
    void count(const AttemptResult& result, const Shot& shot) {
        ++seen[std::string(outcomeName(result.outcome))];
        // The number after the last space is cut off so that hits are counted by kind; searching
        // from the end keeps a two-word kind such as "black hole" whole.
        if (result.hit)
            ++seen["lost on " + bodyName(*result.hit).substr(0, bodyName(*result.hit).rfind(' '))];
        if (!shot.fireFrames.empty() && result.score % 200 != 0)
            ++seen["box scored on a planet"];
        if (result.outcome == Outcome::Won && shot.boostFrame != 0 && result.score % 200 == 100)
            ++seen["won with the boost"];
    }
};

// Both ways, every tick and the results, including the early end of the fast one.
void compareShot(const AttemptRunner& runner, const Shot& shot, Coverage* coverage = nullptr) {
    // A failed ASSERT below leaves only this function, not the test that called it; the trace
    // names the level and the shot, which is what is needed to replay it.
    SCOPED_TRACE(runner.level().name + ": " + describe(shot));
    AttemptResult direct;
    const std::vector<FlightSample> expected = gameFlight(runner.level(), shot, direct);
    std::vector<FlightSample> actual;
    const AttemptResult sampled = runner.playSampled(shot, actual);
    expectSameResult(direct, sampled);
    // play is run as well as playSampled because it may end an attempt early; it has no samples to
    // compare, so only its result is checked.
    expectSameResult(direct, runner.play(shot));
    // The sizes have to match before the loop indexes both lists with the same i.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const FlightSample& e = expected[i];
        const FlightSample& a = actual[i];
        ASSERT_EQ(a.frame, e.frame);
        ASSERT_TRUE(sameBits(a.shipPosition, e.shipPosition)) << "ship position, frame " << e.frame;
        ASSERT_TRUE(sameBits(a.shipVelocity, e.shipVelocity)) << "ship velocity, frame " << e.frame;
        ASSERT_EQ(a.boxPositions.size(), e.boxPositions.size()) << "frame " << e.frame;
        for (std::size_t b = 0; b < e.boxPositions.size(); ++b) {
            ASSERT_TRUE(sameBits(a.boxPositions[b], e.boxPositions[b])) << "box, frame " << e.frame;
            ASSERT_TRUE(sameBits(a.boxVelocities[b], e.boxVelocities[b]))
                << "box, frame " << e.frame;
        }
    }
    // Counts the game's own result, so a wrong runner can't claim coverage; a shot that failed an
    // ASSERT above never gets here.
    if (coverage != nullptr)
        coverage->count(direct, shot);
}

// A shot on the aim grid, with a boost and boxes some of the time.
Shot randomShot(std::mt19937& random) {
    Shot shot;
    // Drawn as whole tenths and then divided, so the shot lies on the grid: 3599 gives 359.9
    // degrees, and 35 gives speed 3.5.
    shot.angleDegrees = std::uniform_int_distribution<int>(0, 3599)(random) / 10.0;
    shot.hudSpeed = std::uniform_int_distribution<int>(10, 70)(random) / 10.0;
    // Kinds 0 and 5 are plain shots, 1 has a boost, 2 has boxes, 3 has both, and 4 is plain with a
    // short tick limit.
    const int kind = std::uniform_int_distribution<int>(0, 5)(random);
    if (kind == 1 || kind == 3)
        shot.boostFrame = std::uniform_int_distribution<std::uint32_t>(1, 400)(random);
    if (kind >= 2 && kind <= 3) {
        const int boxes = std::uniform_int_distribution<int>(1, 4)(random);
        // The frames are drawn independently, so they come unsorted and may repeat; the runner has
        // to treat such lists as the game does.
        for (int b = 0; b < boxes; ++b)
            shot.fireFrames.push_back(std::uniform_int_distribution<std::uint32_t>(1, 300)(random));
    }
    if (kind == 4)
        shot.maxTicks = std::uniform_int_distribution<std::uint32_t>(1, 900)(random);
    return shot;
}

// The reader's messages are added to the failure, since a generated text has no file to look at.
// Bodies are registered here so that callers get a level ready for a runner.
Level readable(const std::string& text, const std::string& name) {
    std::ostringstream messages;
    Level level = parseLevel(text, name, messages);
    EXPECT_TRUE(level.playable()) << messages.str();
    level.registerBodies();
    return level;
}

// A level with every kind of body: fixed and drifting planets, moons round them, point
// masses and black holes, some of these drifting too.
Level randomLevel(std::mt19937& random, int number) {
    // C++17 evaluates the operands of a << chain from left to right, so the numbers are drawn in
    // the order they are written. Adding or moving a draw changes every later level and shot of
    // the same seed.
    const auto real = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto count = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::ostringstream text;
    const int pointMasses = count(0, 3);
    text << pointMasses << '\n';
    for (int i = 0; i < pointMasses; ++i)
        text << real(5, 80) << ' ' << real(100, 1180) << ' ' << real(80, 640) << " 0 0\n";
    // At least two planets: planet 0 is where the ship starts and planet 1 is the target.
    const int planets = count(2, 5);
    text << planets << '\n';
    for (int i = 0; i < planets; ++i) {
        // Planet 0 never drifts. The test on i comes first, so no number is drawn for it, and a
        // planet that stays put draws none for its velocity.
        const bool drifts = i > 0 && count(0, 1) == 1;
        text << real(5, 120) << ' ' << real(12, 45) << " 0.5 0.5 0.5 " << real(120, 1160) << ' '
             << real(100, 620) << ' ' << (drifts ? real(-0.4, 0.4) : 0.0) << ' '
             << (drifts ? real(-0.4, 0.4) : 0.0) << '\n';
    }
    const int moons = count(0, 3);
    text << moons << '\n';
    for (int i = 0; i < moons; ++i) {
        // The parent is an index into the planets written above, 0 to planets - 1, so it always
        // names an existing one.
        text << real(0.5, 2.5) << ' ' << real(5, 14) << " 0.7 0.7 0.7 " << count(0, planets - 1)
             << ' ' << real(60, 140) << ' ' << real(0, 360) << ' ' << count(0, 1) << '\n';
    }
    const int blackHoles = count(0, 2);
    text << blackHoles << '\n';
    for (int i = 0; i < blackHoles; ++i) {
        // One value in three, so about a third of the black holes drift.
        const bool drifts = count(0, 2) == 0;
        text << real(20, 80) << ' ' << real(100, 1180) << ' ' << real(80, 640) << ' '
             << (drifts ? real(-0.3, 0.3) : 0.0) << ' ' << (drifts ? real(-0.3, 0.3) : 0.0) << '\n';
    }
    return readable(text.str(), "random-" + std::to_string(number) + ".lvl");
}

std::vector<std::filesystem::path> shippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"levels", "docs", "docs/levels"}) {
        const std::filesystem::path dir = std::filesystem::path(VELMORA_SOURCE_DIR) / folder;
        // Iterating a directory that doesn't exist would throw, so an absent folder is passed
        // over.
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".lvl")
                files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting gives each level the same shots from the seeded
    // generator on every run over the same files.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(AttemptRunner, AgreesWithTheGameOnEveryShippedLevel) {
    std::mt19937 random(15);
    int levels = 0;
    for (const auto& file : shippedLevels()) {
        std::ostringstream messages;
        Level level = readLevelFile(file.string(), messages);
        // A level that can't be played has no attempt to compare, and it doesn't count towards the
        // minimum below.
        if (!level.playable())
            continue;
        level.registerBodies();
        const AttemptRunner runner(level);
        for (int i = 0; i < 24; ++i) compareShot(runner, randomShot(random));
        ++levels;
    }
    // Guards against passing on nothing: with a wrong source folder the loop above would compare
    // no shot at all.
    EXPECT_GE(levels, 15);
}

TEST(AttemptRunner, AgreesWithTheGameOnRandomLevels) {
    std::mt19937 random(2026);
    Coverage coverage;
    for (int n = 0; n < 72; ++n) {
        const Level level = randomLevel(random, n);
        const AttemptRunner runner(level);
        // 72 levels with 16 shots each make 1152 comparisons, all feeding one coverage count.
        for (int i = 0; i < 16; ++i) compareShot(runner, randomShot(random), &coverage);
        // An ASSERT in compareShot only returned from that function. Stopping here keeps one
        // broken level from flooding the output and skips a coverage check that would be
        // incomplete.
        if (HasFatalFailure())
            return;
    }
    // Agreement means little for a case that never came up, so each of these has to occur at least
    // once. A name never counted reads as 0, because operator[] inserts it. After changing the
    // seed or the generators, a failure here may only mean that the new draws miss a case.
    for (const char* reached :
         {"won", "lost", "signal lost", "flying", "lost on planet", "lost on moon",
          "lost on black hole", "box scored on a planet", "won with the boost"}) {
        EXPECT_GT(coverage.seen[reached], 0) << reached;
    }
}

// The attempt as the game plays it, ended as Strays::End ends it: in the first tick the game
// counts the ship off screen, its signal lost there.
AttemptResult endedOffScreen(const Level& level, const Shot& shot) {
    std::uint32_t leftAt = 0;
    AttemptWatch watch;
    watch.onTick = [&](std::uint32_t frame, const Game& game) {
        // Keeps the first such frame only; a ship that comes back on screen and leaves again
        // doesn't move it.
        if (leftAt == 0 && game.session.offScreenSinceTick != 0)
            leftAt = frame;
    };
    AttemptResult result = playAttempt(level, shot, watch);
    // A ship that left at 300 and would have landed at 700 ends at 300. One still flying at the
    // limit ends where it left, whatever its tick count. If leftAt is past the end of a finished
    // attempt, the result stays as played.
    if (leftAt != 0 && (result.outcome == Outcome::Flying || leftAt <= result.ticks)) {
        // Starting from an empty result drops the hit and the score of the flight that was played
        // on.
        result = AttemptResult{};
        result.outcome = Outcome::SignalLost;
        result.ticks = leftAt;
        result.score = level.score;
    }
    return result;
}

// Every lane path this machine runs: scalar always, AVX2 and AVX-512 where the CPU has them.
std::vector<LanePath> runnablePaths() {
    std::vector<LanePath> paths;
    for (const LanePath path : {LanePath::Scalar, LanePath::Avx2, LanePath::Avx512}) {
        // Running instructions the CPU lacks would end the whole test program, so unsupported
        // paths are left out rather than reported as failures.
        if (lanePathSupported(path))
            paths.push_back(path);
    }
    return paths;
}

std::string pathName(LanePath path) {
    return path == LanePath::Scalar ? "scalar" : path == LanePath::Avx2 ? "avx2" : "avx512";
}

// Plain shots played side by side on a path (neighbouring aims and scattered ones, groups
// of every size up to several times the lanes, so lanes take new aims while others fly,
// and short tick limits) give each aim's own result.
void comparePlainGroups(const AttemptRunner& runner, LanePath path, std::mt19937& random,
                        Coverage& coverage) {
    // Groups 0 and 2 are neighbouring angles at one speed, 1 and 3 are scattered aims. Group 0
    // always has 40 aims, the others 1 to 56, and only group 3 has a short limit, which may be 0.
    for (int group = 0; group < 4; ++group) {
        const std::size_t size =
            group == 0 ? 40 : std::uniform_int_distribution<std::size_t>(1, 56)(random);
        const std::uint32_t maxTicks =
            group == 3 ? std::uniform_int_distribution<std::uint32_t>(0, 900)(random)
                       : defaultMaxTicks;
        std::vector<PlainAim> aims;
        const std::uint32_t angle = std::uniform_int_distribution<std::uint32_t>(0, 3599)(random);
        const std::uint32_t speed = std::uniform_int_distribution<std::uint32_t>(10, 70)(random);
        for (std::size_t i = 0; i < size; ++i) {
            if (group % 2 == 0) {
                // Wraps past the full turn: 3590 with i = 15 gives 3605, so 5.
                aims.push_back({(angle + static_cast<std::uint32_t>(i)) % 3600, speed});
            } else {
                aims.push_back({std::uniform_int_distribution<std::uint32_t>(0, 3599)(random),
                                std::uniform_int_distribution<std::uint32_t>(10, 70)(random)});
            }
        }
        std::vector<AttemptResult> results(size);
        std::vector<AttemptResult> strayEnded(size);
        // The same aims are played under both rules for strays, so any difference between the two
        // result lists comes from the rule alone.
        runner.playPlain(aims, maxTicks, nullptr, results, Strays::PlayOn, path);
        runner.playPlain(aims, maxTicks, nullptr, strayEnded, Strays::End, path);
        for (std::size_t i = 0; i < size; ++i) {
            const Shot shot = plainShot(aims[i].angleTenths, aims[i].speedTenths, maxTicks);
            SCOPED_TRACE(runner.level().name + " " + pathName(path) + ": " + describe(shot));
            // Each aim is played alone by the game, so a result that landed in another aim's slot
            // shows up as a mismatch.
            const AttemptResult direct = playAttempt(runner.level(), shot);
            expectSameResult(direct, results[i]);
            {
                SCOPED_TRACE("ended off screen");
                const AttemptResult ended = endedOffScreen(runner.level(), shot);
                expectSameResult(ended, strayEnded[i]);
                // Counted only where ending early changed the outcome; otherwise a batch that
                // ignored the rule could agree by chance. A group of one is counted apart, as no
                // other aim then shares the batch.
                if (ended.outcome != direct.outcome)
                    ++coverage.seen[size == 1 ? "ended off screen alone" : "ended off screen"];
            }
            coverage.count(direct, shot);
        }
    }
}

TEST(AttemptRunner, SideBySidePlainShotsAgreeWithTheGameOnEveryPath) {
    for (const LanePath path : runnablePaths()) {
        // Seeded anew for each path, so all paths face the same levels and aims, and a failure on
        // one can be set against the others.
        std::mt19937 random(8);
        Coverage coverage;
        for (const auto& file : shippedLevels()) {
            std::ostringstream messages;
            Level level = readLevelFile(file.string(), messages);
            if (!level.playable())
                continue;
            level.registerBodies();
            comparePlainGroups(AttemptRunner(level), path, random, coverage);
        }
        // The level and the runner are temporaries that live to the end of the full expression, so
        // both last for the whole call.
        for (int n = 0; n < 48; ++n)
            comparePlainGroups(AttemptRunner(randomLevel(random, n)), path, random, coverage);
        // HasFailure, not HasFatalFailure: the group comparison reports through EXPECT, which is
        // never fatal.
        if (HasFailure())
            return;
        for (const char* reached :
             {"won", "lost", "signal lost", "flying", "lost on planet", "lost on moon",
              "lost on black hole", "ended off screen", "ended off screen alone"})
            EXPECT_GT(coverage.seen[reached], 0) << pathName(path) << ": " << reached;
    }
}

// Lanes count their ticks: with a batch far larger than the lanes, almost every lane-tick
// plays an attempt.
TEST(AttemptRunner, LanesTakeNewAimsAtOnce) {
    std::ostringstream messages;
    Level level =
        readLevelFile(std::string(VELMORA_SOURCE_DIR) + "/levels/15-last-gate.lvl", messages);
    level.registerBodies();
    for (const LanePath path : runnablePaths()) {
        if (path == LanePath::Scalar)
            continue;
        // A new runner for each path, so the lane count read below comes from this batch and not
        // from the path before.
        const AttemptRunner runner(level);
        std::vector<PlainAim> aims;
        for (std::uint32_t a = 0; a < angleSteps; a += 5) aims.push_back({a, 35});
        std::vector<AttemptResult> results(aims.size());
        runner.playPlain(aims, defaultMaxTicks, nullptr, results, Strays::PlayOn, path);
        EXPECT_GT(runner.laneUse().share(), 0.9) << pathName(path);
    }
}

// A stop request ends a batch within a few ticks: every aim then reads as stopped or as
// played to its own end, never as another result.
TEST(AttemptRunner, AStoppedBatchReportsNoFalseResult) {
    std::mt19937 random(31);
    const Level level = randomLevel(random, 3);
    for (const LanePath path : runnablePaths()) {
        const AttemptRunner runner(level);
        std::vector<PlainAim> aims;
        // Spreads 200 different aims: a = 199 gives angle 3383, and the speeds run from 10 to 70
        // and then start again.
        for (std::uint32_t a = 0; a < 200; ++a) aims.push_back({a * 17 % 3600, 10 + a % 61});
        StopRequest stop;
        // Raised before the batch starts, so the result doesn't depend on how fast this machine
        // plays.
        stop.raise();
        std::vector<AttemptResult> results(aims.size());
        runner.playPlain(aims, defaultMaxTicks, &stop, results, Strays::PlayOn, path);
        for (std::size_t i = 0; i < aims.size(); ++i) {
            // A stopped aim has no result to compare. The others claim to be complete and must
            // match the game in full.
            if (results[i].stopped)
                continue;
            const AttemptResult direct = playAttempt(
                level, plainShot(aims[i].angleTenths, aims[i].speedTenths, defaultMaxTicks));
            expectSameResult(direct, results[i]);
        }
        // Without this, a runner that ignored the request would pass the loop above by playing
        // every aim to its end. Up to 49 of the 200 may still finish before the stop is noticed.
        EXPECT_GT(std::count_if(results.begin(), results.end(),
                                [](const AttemptResult& r) { return r.stopped; }),
                  150)
            << pathName(path);
    }
}

// The proof that a ship is lost: wherever it says so for a ship off screen, the game's
// own flight, played on, loses the signal in exactly that tick (touching nothing, never
// back on screen); and it says so early for most ships that go.
TEST(FlightEndWatch, ProvesOnlyLossesThatHappen) {
    std::mt19937 random(404);
    int proven = 0;
    int provenAtOnce = 0;
    int lostTotal = 0;
    // A failed ASSERT in here returns from the lambda only, so the remaining levels are still
    // checked.
    const auto check = [&](const AttemptRunner& runner) {
        for (int i = 0; i < 24; ++i) {
            const Shot shot = plainShot(
                std::uniform_int_distribution<std::uint32_t>(0, 3599)(random),
                std::uniform_int_distribution<std::uint32_t>(10, 70)(random), defaultMaxTicks);
            SCOPED_TRACE(runner.level().name + ": " + describe(shot));
            AttemptResult result;
            const std::vector<FlightSample> flight = gameFlight(runner.level(), shot, result);
            lostTotal += result.outcome == Outcome::SignalLost ? 1 : 0;
            // A session rebuilt from the samples, with just the two fields this loop keeps up to
            // date: the flight ticks and the tick the ship went off screen.
            GameSession session;
            bool first = true;
            for (const FlightSample& sample : flight) {
                session.flightTicks = sample.frame;
                const Vec2 p = sample.shipPosition;
                // Strictly beyond the margin on any side; a ship exactly on the edge still counts
                // as on screen.
                const bool off = p.x < -offScreenMargin || p.x > screenWidth + offScreenMargin ||
                                 p.y < -offScreenMargin || p.y > screenHeight + offScreenMargin;
                if (!off) {
                    // Coming back clears the start tick, so a later departure is counted from its
                    // own first tick, and first again marks the next query as the earliest
                    // possible one.
                    session.offScreenSinceTick = 0;
                    first = true;
                    continue;
                }
                if (session.offScreenSinceTick == 0)
                    session.offScreenSinceTick = sample.frame;
                const auto lost = runner.flightEnd().signalLostTick(session, sample.frame, p,
                                                                    sample.shipVelocity);
                if (lost) {
                    // The claimed tick may lie past the shot's limit. The game stops at the limit,
                    // so it can't confirm the loss and must report the ship as still flying.
                    if (*lost <= shot.maxTicks) {
                        ASSERT_EQ(result.outcome, Outcome::SignalLost)
                            << "proven at " << sample.frame;
                        ASSERT_EQ(result.ticks, *lost) << "proven at " << sample.frame;
                    } else {
                        ASSERT_EQ(result.outcome, Outcome::Flying) << "proven at " << sample.frame;
                    }
                    // The break below ends the flight at its first proof, so a flight counts once
                    // at most, and provenAtOnce can't exceed proven.
                    ++proven;
                    provenAtOnce += first ? 1 : 0;
                    break;
                }
                first = false;
            }
        }
    };
    for (const auto& file : shippedLevels()) {
        std::ostringstream messages;
        Level level = readLevelFile(file.string(), messages);
        if (!level.playable())
            continue;
        level.registerBodies();
        check(AttemptRunner(level));
    }
    for (int n = 0; n < 48; ++n) check(AttemptRunner(randomLevel(random, n)));
    // A watch that never claimed anything would pass every check above. These bounds demand proofs
    // worth at least half the losses, and over a quarter of them in the first tick off screen.
    EXPECT_GT(proven, lostTotal / 2);
    EXPECT_GT(provenAtOnce, proven / 4);
}

// A point mass pulls nothing with mass 0, so placed where the ship passes it is touched
// there: the ship is lost on it, and that is reported as the game reports it.
TEST(AttemptRunner, LostOnAPointMassItPasses) {
    // The point masses come first in a level's text, so putting a different list in front gives
    // the same planets with or without one.
    const std::string planets =
        "2\n10 30 0.3 0.6 1.0 640 300 0 0\n100 40 1.0 0.4 0.2 200 600 0.1 0\n0\n0\n";
    const Level open = readable("0\n" + planets, "open.lvl");
    Shot shot;
    shot.angleDegrees = 80.0;
    shot.hudSpeed = 3.0;
    AttemptResult result;
    const std::vector<FlightSample> path = gameFlight(open, shot, result);
    // Sample 30 is read next, so the flight has to have at least 31.
    ASSERT_GT(path.size(), 30u);
    const Vec2 where = path[30].shipPosition;
    std::ostringstream text;
    // Nine significant digits bring a float back exactly; the stream's default of six could put
    // the mass beside the ship's path instead of on it.
    text.precision(9);
    text << "1\n0 " << where.x << ' ' << where.y << " 0 0\n" << planets;
    const Level marked = readable(text.str(), "marked.lvl");
    const AttemptRunner runner(marked);
    compareShot(runner, shot);
    const AttemptResult lost = runner.play(shot);
    // compareShot shows only that both sides agree, which they would also do if both missed the
    // mass; these two lines pin down what was hit.
    EXPECT_EQ(lost.outcome, Outcome::Lost);
    EXPECT_EQ(lost.hit, (BodyRef{BodyKind::PointMass, 0}));
}

// Shots longer than the timeline holds are played the plain way, with the same results.
TEST(AttemptRunner, ShotsPastTheTimelineAgree) {
    std::mt19937 random(7);
    const Level level = randomLevel(random, 0);
    const AttemptRunner small(level, 1);
    // A limit of 1 still leaves one whole chunk, the smallest timeline there is here, so longer
    // attempts have to go on without it.
    ASSERT_EQ(small.timeline().tickLimit(), BodyTimeline::chunkTicks);
    for (int i = 0; i < 20; ++i) {
        const Shot shot = randomShot(random);
        expectSameResult(playAttempt(level, shot), small.play(shot));
    }
}

// Many threads start on one fresh runner: the timeline is recorded while they read it.
TEST(AttemptRunner, ThreadsShareOneTimeline) {
    std::mt19937 random(99);
    const Level level = randomLevel(random, 1);
    std::vector<Shot> shots;
    for (int i = 0; i < 64; ++i) shots.push_back(randomShot(random));
    // Nothing is played on the runner before the threads start, so they are the first to ask for
    // its timeline.
    const AttemptRunner runner(level);
    std::vector<AttemptResult> results(shots.size());
    {
        // The jthreads join when the vector leaves this block, so every result is written before
        // the comparison below reads it.
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < 4; ++t) {
            // t is captured by value because the loop goes on changing it. Thread 1 takes shots 1,
            // 5, 9 and so on; no two threads write the same element, so results needs no lock.
            threads.emplace_back([&, t] {
                for (std::size_t i = t; i < shots.size(); i += 4)
                    results[i] = runner.play(shots[i]);
            });
        }
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(describe(shots[i]));
        expectSameResult(playAttempt(level, shots[i]), results[i]);
    }
}

// The timeline holds what stepping the level itself gives, tick for tick.
TEST(BodyTimeline, HoldsTheLevelsOwnSteps) {
    std::mt19937 random(5);
    const Level level = randomLevel(random, 2);
    const BodyTimeline timeline(level);
    // The clone is stepped so that the level the timeline was built on stays at its start.
    Level stepped = level.clone();
    // Crosses three chunk boundaries and goes 5 ticks into a fourth chunk, where a slip at a seam
    // would show. Tick 1 is the state after the first step.
    for (std::uint32_t tick = 1; tick <= 3 * BodyTimeline::chunkTicks + 5; ++tick) {
        stepped.stepWorld();
        const BodyColumns now = timeline.at(tick);
        ASSERT_EQ(now.size(), stepped.registry.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const PointMass& body = *stepped.registry[i];
            ASSERT_TRUE(sameBits({now.x[i], now.y[i]}, body.position)) << tick << " " << i;
            ASSERT_EQ(bits(now.mass[i]), bits(body.mass));
            ASSERT_EQ(bits(now.radius[i]), bits(body.radius));
        }
    }
}

// How the timeline says each body moves is how it moves: still ones hold tick 1's place,
// drifting ones add their drift to the last place every tick; the bounds hold every place.
TEST(BodyTimeline, KnowsHowEachBodyMoves) {
    std::mt19937 random(12);
    int still = 0;
    int drifting = 0;
    int orbiting = 0;
    for (int n = 0; n < 24; ++n) {
        const Level level = randomLevel(random, n);
        const BodyTimeline timeline(level);
        std::vector<Vec2> places;
        // The starting places, before any tick; the drift check below adds to them once per tick.
        for (const PointMass* body : level.registry) places.push_back(body->position);
        const std::uint32_t last = 2 * BodyTimeline::chunkTicks + 9;
        const float reach = timeline.reachBetween(1, last);
        for (std::uint32_t tick = 1; tick <= last; ++tick) {
            const BodyColumns now = timeline.at(tick);
            for (std::size_t i = 0; i < now.size(); ++i) {
                const Vec2 at{now.x[i], now.y[i]};
                switch (timeline.motion(i)) {
                    case BodyTimeline::Motion::Still:
                        ASSERT_TRUE(sameBits(at, Vec2{timeline.at(1).x[i], timeline.at(1).y[i]}));
                        break;
                    case BodyTimeline::Motion::Drifts:
                        // Added tick by tick, since start + tick * drift would round differently
                        // and fail the comparison of bits.
                        places[i] = Vec2{places[i].x + timeline.drift(i).x,
                                         places[i].y + timeline.drift(i).y};
                        ASSERT_TRUE(sameBits(at, places[i]))
                            << n << " body " << i << " tick " << tick;
                        break;
                    // No simple rule gives an orbiting body's place, so it is held only to the
                    // bounds below.
                    case BodyTimeline::Motion::Orbits:
                        break;
                }
                if (!timeline.standsStill(i)) {
                    const BodyTimeline::Box box = timeline.boxBetween(i, 1, last);
                    ASSERT_TRUE(at.x >= box.minX && at.x <= box.maxX && at.y >= box.minY &&
                                at.y <= box.maxY);
                }
                // reach is measured from the centre of the screen, (640, 360), to the far edge of
                // a body, so the radius is added; the factor leaves room for float rounding.
                const Vec2 fromCentre = at - Vec2{screenWidth / 2.0f, screenHeight / 2.0f};
                ASSERT_LE(length(fromCentre) + std::fabs(now.radius[i]), reach * 1.0001f);
            }
        }
        for (std::size_t i = 0; i < level.registry.size(); ++i) {
            still += timeline.motion(i) == BodyTimeline::Motion::Still ? 1 : 0;
            drifting += timeline.motion(i) == BodyTimeline::Motion::Drifts ? 1 : 0;
            orbiting += timeline.motion(i) == BodyTimeline::Motion::Orbits ? 1 : 0;
        }
    }
    // Each kind of motion has to occur, or its branch of the switch would have checked nothing.
    EXPECT_GT(still, 0);
    EXPECT_GT(drifting, 0);
    EXPECT_GT(orbiting, 0);
}

TEST(BodyTimeline, StaysWithinItsMemoryAtTheBodyLimit) {
    // Built in a lambda called on the spot, so the level can be const once its bodies are
    // registered.
    const Level level = [] {
        std::ostringstream messages;
        Level read = readLevelFile(
            std::string(VELMORA_SOURCE_DIR) + "/tests/levels/corpus/two_hundred_bodies.lvl",
            messages);
        read.registerBodies();
        return read;
    }();
    ASSERT_EQ(level.registry.size(), 200u);
    const BodyTimeline timeline(level);
    // Even with 200 bodies the timeline has to reach the end of an attempt of default length.
    EXPECT_GE(timeline.tickLimit(), defaultMaxTicks);
    // Asking for the last tick makes the timeline record that far, so the size is measured with
    // the final tick in it.
    timeline.at(timeline.tickLimit());
    EXPECT_LE(timeline.bytesRecorded(), defaultTimelineBytes);
}

}  // namespace
}  // namespace velmora
