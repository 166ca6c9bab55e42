// The live map: its figures on a grid against the tool's map summary, its passes against
// the full map, and cancelling.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "analysis/live_map.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

struct WinningRun {
    std::uint32_t speedTenths;
    std::uint32_t firstAngle;
    std::uint32_t width;
};

WinMap mapWithRuns(const std::vector<WinningRun>& runs) {
    WinMap map;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a) map.at(a, s) = {AimState::Lost, {}, 5};
    }
    for (const WinningRun& run : runs) {
        for (std::uint32_t i = 0; i < run.width; ++i) {
            const std::uint32_t a = (run.firstAngle + i) % angleSteps;
            // Ticks differ by aim, so a window must report those of its own middle.
            map.at(a, run.speedTenths) = {AimState::Won, {}, 1000 + a * 100 + run.speedTenths};
        }
    }
    map.complete = true;
    return map;
}

// Every aim's grid must give the map summary's figures, window for window.
TEST(GridFigures, FullGridAgreesWithTheMapSummary) {
    const std::vector<std::vector<WinningRun>> cases = {
        {},
        {{30, 100, 1}},
        // Round the full turn, and touching across speeds: one window.
        {{30, 3590, 20}, {31, 3595, 3}},
        // Equal widths at one speed: the lower angle; at two speeds: the lower speed.
        {{40, 2000, 9}, {40, 500, 9}, {20, 3000, 9}, {50, 10, 4}},
        // A whole row of wins.
        {{70, 0, angleSteps}, {10, 7, 2}},
        // Even width: the middle is the lower of the two.
        {{12, 3598, 4}},
    };
    for (const auto& runs : cases) {
        const WinMap map = mapWithRuns(runs);
        const WinMapSummary summary = summarize(map);
        const GridFigures figures = gridFigures(map, {1, 1});
        SCOPED_TRACE(runs.size());
        EXPECT_EQ(figures.aims, aimCount);
        EXPECT_EQ(figures.won, summary.won);
        EXPECT_EQ(figures.windows, summary.windows);
        ASSERT_EQ(figures.widest.has_value(), summary.widest.has_value());
        if (summary.widest) {
            EXPECT_EQ(figures.widest->angleTenths, summary.widest->angleTenths);
            EXPECT_EQ(figures.widest->speedTenths, summary.widest->speedTenths);
            EXPECT_EQ(figures.widest->widthTenths, summary.widest->windowTenths);
            EXPECT_EQ(figures.widest->ticks, summary.widest->ticks);
        }
    }
}

// On a coarser grid only its own aims count, and neighbours are a grid step apart.
TEST(GridFigures, CoarseGridSeesOnlyItsAims) {
    // 35.5 to 38.4 degrees at speed 2.0: whole degrees 36, 37 and 38. At 2.1 only tenths
    // between whole degrees. At 3.0 degree 359 and 0 and 1: one window round the turn.
    const WinMap map = mapWithRuns({{20, 355, 30}, {21, 361, 8}, {30, 3590, 11}, {30, 10, 1}});
    const GridFigures coarse = gridFigures(map, {10, 10});
    EXPECT_EQ(coarse.aims, 360u * 7u);
    EXPECT_EQ(coarse.won, 3u + 3u);
    EXPECT_EQ(coarse.windows, 2u);
    ASSERT_TRUE(coarse.widest);
    EXPECT_EQ(coarse.widest->speedTenths, 20u);
    EXPECT_EQ(coarse.widest->angleTenths, 370u);
    EXPECT_EQ(coarse.widest->widthTenths, 30u);
    EXPECT_DOUBLE_EQ(coarse.winShare(), 6.0 / 2520.0);

    // Whole degrees at every tenth of speed: no whole degree wins at 2.1, so the same two.
    const GridFigures degrees = gridFigures(map, {10, 1});
    EXPECT_EQ(degrees.aims, 360u * 61u);
    EXPECT_EQ(degrees.windows, 2u);
}

// Start and target almost touching: many launches win within a few dozen ticks, so a full
// map is quick.
Level closeTargetLevel() {
    std::ostringstream messages;
    Level level = parseLevel(
        "0\n"
        "3\n"
        "10 30 0.3 0.6 1.0 640 300 0 0\n"
        "100 40 1.0 0.4 0.2 640 390 0 0\n"
        "50 20 0.6 0.6 0.6 700 330 0 0\n"
        "0\n"
        "0\n",
        "close.lvl", messages);
    EXPECT_EQ(messages.str(), "");
    level.registerBodies();
    return level;
}

LiveMapSnapshot waitUntilFinished(const LiveMap& live) {
    while (!live.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return live.snapshot();
}

TEST(LiveMap, EachPassGivesTheFiguresOfTheFullMapOnItsGrid) {
    const Level level = closeTargetLevel();
    constexpr std::uint32_t maxTicks = 40;
    const WinMap full = playWinMap(level, {.search = {.threads = 2}, .maxTicks = maxTicks});
    ASSERT_TRUE(full.complete);

    const LiveMap live(level, {.threads = 2, .maxTicks = maxTicks});
    std::vector<LiveMapSnapshot> seen;
    for (LiveMapSnapshot now = live.snapshot();; now = live.snapshot()) {
        if (seen.empty() || now.version != seen.back().version)
            seen.push_back(now);
        if (now.complete || now.cancelled)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const LiveMapSnapshot& last = seen.back();
    ASSERT_TRUE(last.complete);
    EXPECT_FALSE(last.cancelled);
    EXPECT_EQ(last.played, aimCount);
    EXPECT_EQ(last.passesDone, liveMapPasses);

    // Every pass's figures, whenever they were first seen, are the full map's on that grid.
    for (const LiveMapSnapshot& snapshot : seen) {
        if (!snapshot.figures)
            continue;
        const GridFigures expected = gridFigures(full, liveMapGrid(snapshot.passesDone - 1));
        EXPECT_EQ(snapshot.figures->grid, expected.grid);
        EXPECT_EQ(snapshot.figures->won, expected.won);
        EXPECT_EQ(snapshot.figures->windows, expected.windows);
        EXPECT_EQ(snapshot.figures->widest, expected.widest);
    }
    EXPECT_GT(last.figures->won, 0u);
    EXPECT_LT(last.figures->won, aimCount);

    // Versions only grow, and so do passes and aims played.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i].version, seen[i - 1].version);
        EXPECT_GE(seen[i].passesDone, seen[i - 1].passesDone);
        EXPECT_GE(seen[i].played, seen[i - 1].played);
    }

    // The last states are the full map's, aim for aim.
    ASSERT_TRUE(last.states);
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a)
            ASSERT_EQ((*last.states)[winMapIndex(a, s)], full.at(a, s).state) << a << " " << s;
    }
}

// A map held after its coarse pass waits there, and once let go ends as a map never held.
TEST(LiveMap, HeldAfterTheCoarsePassGoesOnWhenLetGo) {
    const Level level = closeTargetLevel();
    constexpr std::uint32_t maxTicks = 40;
    LiveMap held(level, {.threads = 2, .maxTicks = maxTicks, .holdAfterCoarse = true});
    while (held.snapshot().passesDone == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(held.snapshot().passesDone, 1u);
    EXPECT_EQ(held.snapshot().played, 360u * 7u);
    held.proceed();
    const LiveMapSnapshot last = waitUntilFinished(held);
    const LiveMap fresh(level, {.threads = 1, .maxTicks = maxTicks});
    const LiveMapSnapshot expected = waitUntilFinished(fresh);
    ASSERT_TRUE(last.complete);
    EXPECT_EQ(*last.states, *expected.states);
    EXPECT_EQ(last.figures->widest, expected.figures->widest);
}

// A map started from the passes another map of the level finished plays only the rest, and
// ends with the same figures.
TEST(LiveMap, StartsAfterThePassesAnotherFinished) {
    const Level level = closeTargetLevel();
    constexpr std::uint32_t maxTicks = 40;
    LiveMap coarse(level, {.threads = 2, .maxTicks = maxTicks, .holdAfterCoarse = true});
    while (coarse.snapshot().passesDone == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const FinishedPasses one = coarse.finishedPasses();
    ASSERT_EQ(one.passes, 1u);
    coarse.cancel();

    const LiveMap rest(level, {.threads = 2, .maxTicks = maxTicks}, one);
    const LiveMapSnapshot last = waitUntilFinished(rest);
    const LiveMap fresh(level, {.threads = 2, .maxTicks = maxTicks});
    const LiveMapSnapshot expected = waitUntilFinished(fresh);
    ASSERT_TRUE(last.complete);
    EXPECT_EQ(last.played, aimCount);
    EXPECT_EQ(*last.states, *expected.states);
    EXPECT_EQ(last.figures->windows, expected.figures->windows);
    EXPECT_EQ(last.figures->widest, expected.figures->widest);

    // From a finished map: complete at once.
    const LiveMap again(level, {.threads = 1, .maxTicks = maxTicks}, fresh.finishedPasses());
    EXPECT_TRUE(waitUntilFinished(again).complete);
    EXPECT_EQ(*again.snapshot().states, *expected.states);
}

TEST(LiveMap, CancelledMapEndsIncompleteAndSaysSo) {
    const Level level = closeTargetLevel();
    LiveMap live(level, {.threads = 2, .maxTicks = maxTickLimit});
    live.cancel();
    const LiveMapSnapshot last = waitUntilFinished(live);
    EXPECT_TRUE(last.cancelled);
    EXPECT_FALSE(last.complete);
    EXPECT_LT(last.played, aimCount);
}

TEST(LiveMap, DestroyedWhileRunningStopsItsWorkers) {
    const Level level = closeTargetLevel();
    for (int i = 0; i < 3; ++i) {
        const LiveMap live(level, {.threads = 2, .maxTicks = maxTickLimit});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The map plays its own copy: the caller may change or drop its level at once.
TEST(LiveMap, KeepsNoHoldOnTheCallersLevel) {
    auto level = std::make_unique<Level>(closeTargetLevel());
    const LiveMap live(*level, {.threads = 2, .maxTicks = 40});
    level->planets.at(1).position = {0.0f, 0.0f};
    level.reset();
    const LiveMapSnapshot last = waitUntilFinished(live);
    EXPECT_TRUE(last.complete);
}

}  // namespace
}  // namespace velmora
