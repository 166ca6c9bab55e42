// Attempts on the body timeline against attempts played by the game itself, bit for bit:
// every position and velocity of the ship and its boxes after every tick, and every result,
// on the shipped levels and on random levels with every kind of body.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "levels/level_reader.hpp"
#include "rules/game.hpp"

namespace velmora {
namespace {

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
    SCOPED_TRACE(runner.level().name + ": " + describe(shot));
    AttemptResult direct;
    const std::vector<FlightSample> expected = gameFlight(runner.level(), shot, direct);
    std::vector<FlightSample> actual;
    const AttemptResult sampled = runner.playSampled(shot, actual);
    expectSameResult(direct, sampled);
    expectSameResult(direct, runner.play(shot));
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
    if (coverage != nullptr)
        coverage->count(direct, shot);
}

// A shot on the aim grid, with a boost and boxes some of the time.
Shot randomShot(std::mt19937& random) {
    Shot shot;
    shot.angleDegrees = std::uniform_int_distribution<int>(0, 3599)(random) / 10.0;
    shot.hudSpeed = std::uniform_int_distribution<int>(10, 70)(random) / 10.0;
    const int kind = std::uniform_int_distribution<int>(0, 5)(random);
    if (kind == 1 || kind == 3)
        shot.boostFrame = std::uniform_int_distribution<std::uint32_t>(1, 400)(random);
    if (kind >= 2 && kind <= 3) {
        const int boxes = std::uniform_int_distribution<int>(1, 4)(random);
        for (int b = 0; b < boxes; ++b)
            shot.fireFrames.push_back(std::uniform_int_distribution<std::uint32_t>(1, 300)(random));
    }
    if (kind == 4)
        shot.maxTicks = std::uniform_int_distribution<std::uint32_t>(1, 900)(random);
    return shot;
}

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
    const int planets = count(2, 5);
    text << planets << '\n';
    for (int i = 0; i < planets; ++i) {
        const bool drifts = i > 0 && count(0, 1) == 1;
        text << real(5, 120) << ' ' << real(12, 45) << " 0.5 0.5 0.5 " << real(120, 1160) << ' '
             << real(100, 620) << ' ' << (drifts ? real(-0.4, 0.4) : 0.0) << ' '
             << (drifts ? real(-0.4, 0.4) : 0.0) << '\n';
    }
    const int moons = count(0, 3);
    text << moons << '\n';
    for (int i = 0; i < moons; ++i) {
        text << real(0.5, 2.5) << ' ' << real(5, 14) << " 0.7 0.7 0.7 " << count(0, planets - 1)
             << ' ' << real(60, 140) << ' ' << real(0, 360) << ' ' << count(0, 1) << '\n';
    }
    const int blackHoles = count(0, 2);
    text << blackHoles << '\n';
    for (int i = 0; i < blackHoles; ++i) {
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
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".lvl")
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(AttemptRunner, AgreesWithTheGameOnEveryShippedLevel) {
    std::mt19937 random(15);
    int levels = 0;
    for (const auto& file : shippedLevels()) {
        std::ostringstream messages;
        Level level = readLevelFile(file.string(), messages);
        if (!level.playable())
            continue;
        level.registerBodies();
        const AttemptRunner runner(level);
        for (int i = 0; i < 24; ++i) compareShot(runner, randomShot(random));
        ++levels;
    }
    EXPECT_GE(levels, 15);
}

TEST(AttemptRunner, AgreesWithTheGameOnRandomLevels) {
    std::mt19937 random(2026);
    Coverage coverage;
    for (int n = 0; n < 72; ++n) {
        const Level level = randomLevel(random, n);
        const AttemptRunner runner(level);
        for (int i = 0; i < 16; ++i) compareShot(runner, randomShot(random), &coverage);
        if (HasFatalFailure())
            return;
    }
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
        if (leftAt == 0 && game.session.offScreenSinceTick != 0)
            leftAt = frame;
    };
    AttemptResult result = playAttempt(level, shot, watch);
    if (leftAt != 0 && (result.outcome == Outcome::Flying || leftAt <= result.ticks)) {
        result = AttemptResult{};
        result.outcome = Outcome::SignalLost;
        result.ticks = leftAt;
        result.score = level.score;
    }
    return result;
}

// Plain shots played side by side (neighbouring aims and scattered ones, groups of every
// size, short tick limits) give each aim's own result.
void comparePlainGroups(const AttemptRunner& runner, std::mt19937& random, Coverage& coverage) {
    for (int group = 0; group < 4; ++group) {
        const std::size_t size =
            group == 0 ? 8 : std::uniform_int_distribution<std::size_t>(1, 8)(random);
        const std::uint32_t maxTicks =
            group == 3 ? std::uniform_int_distribution<std::uint32_t>(1, 900)(random)
                       : defaultMaxTicks;
        std::vector<PlainAim> aims;
        const std::uint32_t angle = std::uniform_int_distribution<std::uint32_t>(0, 3599)(random);
        const std::uint32_t speed = std::uniform_int_distribution<std::uint32_t>(10, 70)(random);
        for (std::size_t i = 0; i < size; ++i) {
            if (group % 2 == 0) {
                aims.push_back({(angle + static_cast<std::uint32_t>(i)) % 3600, speed});
            } else {
                aims.push_back({std::uniform_int_distribution<std::uint32_t>(0, 3599)(random),
                                std::uniform_int_distribution<std::uint32_t>(10, 70)(random)});
            }
        }
        std::vector<AttemptResult> results(size);
        std::vector<AttemptResult> strayEnded(size);
        runner.playPlain(aims, maxTicks, nullptr, results);
        runner.playPlain(aims, maxTicks, nullptr, strayEnded, Strays::End);
        for (std::size_t i = 0; i < size; ++i) {
            const Shot shot = plainShot(aims[i].angleTenths, aims[i].speedTenths, maxTicks);
            SCOPED_TRACE(runner.level().name + ": " + describe(shot));
            const AttemptResult direct = playAttempt(runner.level(), shot);
            expectSameResult(direct, results[i]);
            {
                SCOPED_TRACE("ended off screen");
                const AttemptResult ended = endedOffScreen(runner.level(), shot);
                expectSameResult(ended, strayEnded[i]);
                if (ended.outcome != direct.outcome)
                    ++coverage.seen[size == 1 ? "ended off screen alone" : "ended off screen"];
            }
            coverage.count(direct, shot);
        }
    }
}

TEST(AttemptRunner, SideBySidePlainShotsAgreeWithTheGame) {
    std::mt19937 random(8);
    Coverage coverage;
    for (const auto& file : shippedLevels()) {
        std::ostringstream messages;
        Level level = readLevelFile(file.string(), messages);
        if (!level.playable())
            continue;
        level.registerBodies();
        comparePlainGroups(AttemptRunner(level), random, coverage);
    }
    for (int n = 0; n < 64; ++n)
        comparePlainGroups(AttemptRunner(randomLevel(random, n)), random, coverage);
    for (const char* reached : {"won", "lost", "signal lost", "flying", "lost on planet",
                                "ended off screen", "ended off screen alone"})
        EXPECT_GT(coverage.seen[reached], 0) << reached;
}

// A point mass pulls nothing with mass 0, so placed where the ship passes it is touched
// there: the ship is lost on it, and that is reported as the game reports it.
TEST(AttemptRunner, LostOnAPointMassItPasses) {
    const std::string planets =
        "2\n10 30 0.3 0.6 1.0 640 300 0 0\n100 40 1.0 0.4 0.2 200 600 0.1 0\n0\n0\n";
    const Level open = readable("0\n" + planets, "open.lvl");
    Shot shot;
    shot.angleDegrees = 80.0;
    shot.hudSpeed = 3.0;
    AttemptResult result;
    const std::vector<FlightSample> path = gameFlight(open, shot, result);
    ASSERT_GT(path.size(), 30u);
    const Vec2 where = path[30].shipPosition;
    std::ostringstream text;
    text.precision(9);
    text << "1\n0 " << where.x << ' ' << where.y << " 0 0\n" << planets;
    const Level marked = readable(text.str(), "marked.lvl");
    const AttemptRunner runner(marked);
    compareShot(runner, shot);
    const AttemptResult lost = runner.play(shot);
    EXPECT_EQ(lost.outcome, Outcome::Lost);
    EXPECT_EQ(lost.hit, (BodyRef{BodyKind::PointMass, 0}));
}

// Shots longer than the timeline holds are played the plain way, with the same results.
TEST(AttemptRunner, ShotsPastTheTimelineAgree) {
    std::mt19937 random(7);
    const Level level = randomLevel(random, 0);
    const AttemptRunner small(level, 1);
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
    const AttemptRunner runner(level);
    std::vector<AttemptResult> results(shots.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < 4; ++t) {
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
    Level stepped = level.clone();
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

TEST(BodyTimeline, StaysWithinItsMemoryAtTheBodyLimit) {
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
    EXPECT_GE(timeline.tickLimit(), defaultMaxTicks);
    timeline.at(timeline.tickLimit());
    EXPECT_LE(timeline.bytesRecorded(), defaultTimelineBytes);
}

}  // namespace
}  // namespace velmora
