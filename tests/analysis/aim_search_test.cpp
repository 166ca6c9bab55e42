// The aim search against the plain definition, on made-up tables of winning aims.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "analysis/aim_search.hpp"

namespace velmora {
namespace {

// Fills tables with winning aims, runs searchAims over them and compares its answer with a
// brute-force scan of the same table. WinTable serves both sides: search() hands the searcher a
// trial that looks aims up and counts the calls, while reference() reads the table directly and
// leaves the counts alone. A test marks its runs with winRun(), then calls search(), and only
// after that may ask for the play counts.
constexpr std::uint32_t speedCount = highestSpeedTenths - lowestSpeedTenths + 1;

// Which aims win, and an oracle over it that counts how often each aim is played.
class WinTable {
  public:
    WinTable() : wins(speedCount * angleSteps, false) {}

    // Angles wrap: a run of 12 from 3595 marks 3595 to 3599 and then 0 to 6. Runs only add wins,
    // so overlapping ones merge.
    void winRun(std::uint32_t speedTenths, std::uint32_t first, std::uint32_t width) {
        for (std::uint32_t i = 0; i < width; ++i) {
            wins[index((first + i) % angleSteps, speedTenths)] = true;
        }
    }

    bool at(std::uint32_t angle, std::uint32_t speedTenths) const {
        return wins[index(angle, speedTenths)];
    }

    // Ticks of a win, different for every aim so the search must report the right one.
    static std::uint32_t ticksOf(std::uint32_t angle, std::uint32_t speedTenths) {
        // The speed stays below 100, so it cannot spill into the angle's hundreds: angle 1234 at
        // speed 44 gives 123544.
        return 100 + angle * 100 + speedTenths;
    }

    std::optional<Solution> search(unsigned threads = 2) {
        // Each search starts from zeroed counters. They are atomic because several threads may run
        // the trial at once, and an array behind a pointer because atomics cannot be moved.
        plays = std::make_unique<std::atomic<int>[]>(wins.size());
        const AimTrial trial = [this](std::uint32_t angle,
                                      std::uint32_t speedTenths) -> std::optional<std::uint32_t> {
            // EXPECT rather than ASSERT, because a failing ASSERT returns no value and this lambda
            // must return an optional.
            EXPECT_LT(angle, angleSteps);
            EXPECT_GE(speedTenths, lowestSpeedTenths);
            EXPECT_LE(speedTenths, highestSpeedTenths);
            ++plays[index(angle, speedTenths)];
            if (!at(angle, speedTenths))
                return std::nullopt;
            return ticksOf(angle, speedTenths);
        };
        return searchAims(trial, threads);
    }

    // Needs an earlier search(), which creates the counters.
    int maxPlaysOfOneAim() const {
        int most = 0;
        for (std::size_t i = 0; i < wins.size(); ++i) most = std::max(most, plays[i].load());
        return most;
    }

    std::size_t aimsPlayed() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < wins.size(); ++i) n += plays[i] > 0;
        return n;
    }

    // The definition, aim by aim: the widest run of winning angles at one speed (wrapping
    // round the circle), its middle tenth, ties to the lower speed and then the lower angle.
    std::optional<Solution> reference() const {
        std::optional<Solution> best;
        auto offer = [&](Solution s) {
            // Negating the width sorts wider runs first, and the cast must come before the minus
            // or the unsigned value would wrap. Width 25 at speed 70 gives (-25, 70, ...), which
            // beats (-9, 10, ...).
            if (!best ||
                std::tuple(-static_cast<long>(s.windowTenths), s.speedTenths, s.angleTenths) <
                    std::tuple(-static_cast<long>(best->windowTenths), best->speedTenths,
                               best->angleTenths)) {
                best = s;
            }
        };
        for (std::uint32_t speed = lowestSpeedTenths; speed <= highestSpeedTenths; ++speed) {
            std::uint32_t count = 0;
            for (std::uint32_t a = 0; a < angleSteps; ++a) count += at(a, speed);
            // A full circle has no losing angle, so the scan below would find no start in it; its
            // middle is taken as angle 0.
            if (count == angleSteps) {
                offer({0, speed, ticksOf(0, speed), angleSteps});
                continue;
            }
            for (std::uint32_t a = 0; a < angleSteps; ++a) {
                // Adding angleSteps before taking 1 away keeps angle 0 from wrapping below zero;
                // its neighbour is 3599.
                const bool starts = at(a, speed) && !at((a + angleSteps - 1) % angleSteps, speed);
                if (!starts)
                    continue;
                // Counting ends at the latest at the losing angle before the start. The width is
                // at least 1, so width - 1 cannot wrap.
                std::uint32_t width = 0;
                while (at((a + width) % angleSteps, speed)) ++width;
                // Rounds down and wraps: 20 wide from 700 gives 700 + 9 = 709, and 12 wide from
                // 3595 gives 3595 + 5 = 3600, which is angle 0.
                const std::uint32_t middle = (a + (width - 1) / 2) % angleSteps;
                offer({middle, speed, ticksOf(middle, speed), width});
            }
        }
        return best;
    }

  private:
    static std::size_t index(std::uint32_t angle, std::uint32_t speedTenths) {
        return (speedTenths - lowestSpeedTenths) * angleSteps + angle;
    }

    std::vector<bool> wins;
    std::unique_ptr<std::atomic<int>[]> plays;
};

void expectSolution(const std::optional<Solution>& got, const std::optional<Solution>& want) {
    // Leaves this helper when only one side has a solution, so neither is read while empty.
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!want)
        return;
    EXPECT_EQ(got->angleTenths, want->angleTenths);
    EXPECT_EQ(got->speedTenths, want->speedTenths);
    EXPECT_EQ(got->windowTenths, want->windowTenths);
    EXPECT_EQ(got->ticks, want->ticks);
}

TEST(AimSearch, HandPickedTables) {
    struct Run {
        std::uint32_t speed, first, width;
    };
    struct Case {
        const char* what;
        std::vector<Run> runs;
        std::optional<Solution> want;
    };
    const std::vector<Case> cases = {
        {"nothing wins", {}, std::nullopt},
        {"one aim, between whole degrees", {{44, 1234, 1}}, Solution{1234, 44, 0, 1}},
        {"narrow runs that miss every whole degree",
         {{20, 1001, 3}, {30, 2005, 2}, {65, 3591, 4}},
         Solution{3592, 65, 0, 4}},
        {"a wide run beats a narrow one at a lower speed",
         {{10, 100, 9}, {70, 500, 25}},
         Solution{512, 70, 0, 25}},
        {"a run across 359.9 to 0.0", {{33, 3595, 12}, {33, 40, 11}}, Solution{0, 33, 0, 12}},
        {"even width: the lower of the two middles", {{50, 700, 20}}, Solution{709, 50, 0, 20}},
        {"equal widths: the lower speed",
         {{60, 100, 15}, {25, 2000, 15}},
         Solution{2007, 25, 0, 15}},
        {"equal widths at one speed: the lower angle",
         {{40, 3000, 7}, {40, 200, 7}},
         Solution{203, 40, 0, 7}},
        {"the whole circle", {{12, 0, angleSteps}, {11, 0, 3599}}, Solution{0, 12, 0, angleSteps}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WinTable table;
        for (const Run& r : c.runs) table.winRun(r.speed, r.first, r.width);
        std::optional<Solution> want = c.want;
        // The table's entries carry 0 ticks; the real value follows from the wanted aim.
        if (want)
            want->ticks = WinTable::ticksOf(want->angleTenths, want->speedTenths);
        // The scan is held to the hand-worked answers too, since the random tables have nothing
        // else to compare with.
        expectSolution(table.reference(), want);
        expectSolution(table.search(), want);
        EXPECT_LE(table.maxPlaysOfOneAim(), 1);
    }
}

TEST(AimSearch, AgreesWithTheDefinitionOnRandomTables) {
    std::mt19937 random(20241215);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        WinTable table;
        // Half the tables hold only runs narrower than a degree, so the search must look
        // between whole degrees too.
        const std::uint32_t widest = round % 2 == 0 ? 9 : 60;
        // Zero runs is allowed, and then both sides must report no solution.
        const int runs = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < runs; ++i) {
            table.winRun(std::uniform_int_distribution<std::uint32_t>(lowestSpeedTenths,
                                                                      highestSpeedTenths)(random),
                         std::uniform_int_distribution<std::uint32_t>(0, angleSteps - 1)(random),
                         std::uniform_int_distribution<std::uint32_t>(1, widest)(random));
        }
        // Cycles through 1, 2 and 3 threads, so both kinds of table meet each thread count.
        expectSolution(table.search(round % 3 + 1), table.reference());
        EXPECT_LE(table.maxPlaysOfOneAim(), 1);
    }
}

TEST(AimSearch, AWideRunSparesMostAims) {
    WinTable table;
    table.winRun(30, 850, 100);
    table.winRun(50, 10, 4);
    // The middle is 850 + 99 / 2 = 899. Whole degrees alone are 360 * 61 = 21960 aims, and the
    // limit below is 27450 of 219600.
    expectSolution(table.search(), Solution{899, 30, WinTable::ticksOf(899, 30), 100});
    // The whole-degree pass and the run itself: about a tenth of all aims.
    EXPECT_LT(table.aimsPlayed(), speedCount * angleSteps / 8);
}

}  // namespace
}  // namespace velmora
