#include "analysis/aim_search.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "analysis/aim_pool.hpp"
#include "analysis/plain_batch.hpp"

namespace velmora {
namespace {

constexpr std::uint32_t speedCount = highestSpeedTenths - lowestSpeedTenths + 1;
// Runs at least this wide always hold an aim of the coarse pass (every whole degree).
constexpr std::uint32_t coarseStep = 10;

struct Aim {
    std::uint32_t speedIndex;
    std::uint32_t angle;  // tenths of a degree
};

// What is known about every aim: not played yet, queued, lost (in any way), or won in
// that many ticks.
class AimTable {
  public:
    static constexpr std::int32_t unknown = -3;
    static constexpr std::int32_t queued = -2;
    static constexpr std::int32_t noWin = -1;

    AimTable() : cells(speedCount * angleSteps, unknown) {}

    std::int32_t& at(Aim aim) { return cells[aim.speedIndex * angleSteps + aim.angle]; }
    std::int32_t at(Aim aim) const { return cells[aim.speedIndex * angleSteps + aim.angle]; }
    bool wins(Aim aim) const { return at(aim) >= 0; }

    // Queues the aim unless it is known or queued already.
    void request(Aim aim, std::vector<Aim>& batch) {
        if (at(aim) == unknown) {
            at(aim) = queued;
            batch.push_back(aim);
        }
    }

  private:
    std::vector<std::int32_t> cells;
};

std::uint32_t wrapped(std::int64_t angle) {
    const auto steps = static_cast<std::int64_t>(angleSteps);
    return static_cast<std::uint32_t>(((angle % steps) + steps) % steps);
}

// Plays every aim of a batch, from as many threads as it likes, and reports each one's win
// ticks (or nothing) once; false when the stop request cut it short.
using AimBatchTrial = std::function<bool(
    std::span<const PlainAim> aims,
    const std::function<void(std::size_t, std::optional<std::uint32_t>)>& report)>;

class Search {
  public:
    Search(const AimBatchTrial& trial, const SearchOptions& options)
        : trial(trial), options(options) {}

    // Plays every aim of every speed whose angle is a multiple of step. False when stopped.
    bool grid(std::uint32_t step) {
        std::vector<Aim> batch;
        for (std::uint32_t s = 0; s < speedCount; ++s) {
            for (std::uint32_t a = 0; a < angleSteps; a += step) table.request({s, a}, batch);
        }
        return play(batch);
    }

    // Grows every known run of winning angles tenth by tenth until both its ends are
    // losses, so each run found is known whole. False when stopped.
    bool expandRuns() {
        for (;;) {
            std::vector<Aim> batch;
            for (std::uint32_t s = 0; s < speedCount; ++s) {
                for (std::uint32_t a = 0; a < angleSteps; ++a) {
                    if (!table.wins({s, a}))
                        continue;
                    table.request({s, wrapped(std::int64_t{a} - 1)}, batch);
                    table.request({s, wrapped(std::int64_t{a} + 1)}, batch);
                }
            }
            if (batch.empty())
                return true;
            if (!play(batch))
                return false;
        }
    }

    // The widest run among the known ones, by the tie rules of the search.
    std::optional<Solution> widest() const {
        std::optional<Solution> best;
        for (std::uint32_t s = 0; s < speedCount; ++s) {
            for (const Solution& run : runsAt(s)) {
                if (!best || run.windowTenths > best->windowTenths ||
                    (run.windowTenths == best->windowTenths &&
                     run.speedTenths == best->speedTenths && run.angleTenths < best->angleTenths)) {
                    best = run;
                }
            }
        }
        return best;
    }

  private:
    std::vector<Solution> runsAt(std::uint32_t s) const {
        const std::uint32_t speedTenths = lowestSpeedTenths + s;
        std::vector<Solution> runs;
        std::uint32_t gap = angleSteps;
        for (std::uint32_t a = 0; a < angleSteps; ++a) {
            if (!table.wins({s, a})) {
                gap = a;
                break;
            }
        }
        if (gap == angleSteps) {
            // Every angle wins: the whole circle is one run, and the lowest angle is its pick.
            runs.push_back({0, speedTenths, ticksAt({s, 0}), angleSteps});
            return runs;
        }
        // Walk once round the circle from a losing angle, so no run is cut by the wrap.
        std::uint32_t length = 0;
        for (std::uint32_t i = 1; i <= angleSteps; ++i) {
            const std::uint32_t a = wrapped(std::int64_t{gap} + i);
            if (table.wins({s, a})) {
                ++length;
                continue;
            }
            if (length > 0) {
                const std::uint32_t first = wrapped(std::int64_t{a} - length);
                const std::uint32_t middle = wrapped(std::int64_t{first} + (length - 1) / 2);
                runs.push_back({middle, speedTenths, ticksAt({s, middle}), length});
            }
            length = 0;
        }
        return runs;
    }

    std::uint32_t ticksAt(Aim aim) const { return static_cast<std::uint32_t>(table.at(aim)); }

    // Plays the batch; each aim's cell is written by one thread only.
    bool play(const std::vector<Aim>& batch) {
        if (options.work != nullptr)
            options.work->plan(batch.size());
        std::vector<PlainAim> aims(batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i)
            aims[i] = {batch[i].angle, lowestSpeedTenths + batch[i].speedIndex};
        return trial(aims, [&](std::size_t i, std::optional<std::uint32_t> ticks) {
            table.at(batch[i]) = ticks ? static_cast<std::int32_t>(*ticks) : AimTable::noWin;
            if (options.work != nullptr)
                options.work->done();
        });
    }

    const AimBatchTrial& trial;
    SearchOptions options;
    AimTable table;
};

SearchResult searchWith(const AimBatchTrial& trial, const SearchOptions& options) {
    Search search(trial, options);
    if (!search.grid(coarseStep) || !search.expandRuns())
        return {search.widest(), true};
    std::optional<Solution> best = search.widest();
    if (best && best->windowTenths >= coarseStep) {
        return {best, false};
    }
    // Narrower runs can fall between whole degrees. Any run at least as wide as the best
    // one found holds a multiple of that width, so a grid at that step finds them all;
    // with no win at all, that is every aim.
    const bool finished = search.grid(best ? best->windowTenths : 1) && search.expandRuns();
    return {search.widest(), !finished};
}

}  // namespace

Shot plainShot(std::uint32_t angleTenths, std::uint32_t speedTenths, std::uint32_t maxTicks) {
    Shot shot;
    shot.angleDegrees = angleTenths / 10.0;
    shot.hudSpeed = speedTenths / 10.0;
    shot.maxTicks = maxTicks;
    return shot;
}

SearchResult solveWithin(const AttemptRunner& runner, const SolveOptions& options) {
    const AimBatchTrial trial =
        [&](std::span<const PlainAim> aims,
            const std::function<void(std::size_t, std::optional<std::uint32_t>)>& report) {
            return playPlainBatch(
                runner, aims.size(), [&](std::size_t i) { return aims[i]; }, options.maxTicks,
                [&](std::size_t i, const AttemptResult& result) {
                    report(i, result.outcome == Outcome::Won ? std::optional(result.ticks)
                                                             : std::nullopt);
                },
                {options.search.threads, options.search.stop, nullptr}, options.strays);
        };
    return searchWith(trial, options.search);
}

SearchResult solveWithin(const Level& level, const SolveOptions& options) {
    const AttemptRunner runner(level);
    return solveWithin(runner, options);
}

std::optional<Solution> solve(const Level& level, const SolveOptions& options) {
    return solveWithin(level, options).best;
}

SearchResult searchAimsWithin(const AimTrial& trial, const SearchOptions& options) {
    const AimGroupTrial group = [&trial](std::span<const PlainAim> aims,
                                         std::span<std::optional<std::uint32_t>> ticks) {
        for (std::size_t i = 0; i < aims.size(); ++i)
            ticks[i] = trial(aims[i].angleTenths, aims[i].speedTenths);
    };
    return searchAimGroupsWithin(group, options);
}

SearchResult searchAimGroupsWithin(const AimGroupTrial& trial, const SearchOptions& options) {
    // A few neighbouring aims at a time over the worker threads.
    const AimBatchTrial batches =
        [&](std::span<const PlainAim> aims,
            const std::function<void(std::size_t, std::optional<std::uint32_t>)>& report) {
            const std::size_t groups = (aims.size() + aimGroupSize - 1) / aimGroupSize;
            return playBatch(groups,
                             [&](std::size_t g) {
                                 const std::size_t first = g * aimGroupSize;
                                 const std::size_t n = std::min(aimGroupSize, aims.size() - first);
                                 std::array<std::optional<std::uint32_t>, aimGroupSize> ticks;
                                 trial(aims.subspan(first, n), std::span(ticks).first(n));
                                 for (std::size_t i = 0; i < n; ++i) report(first + i, ticks[i]);
                             },
                             {options.threads, options.stop, nullptr});
        };
    return searchWith(batches, options);
}

std::optional<Solution> searchAims(const AimTrial& trial, unsigned threads) {
    return searchAimsWithin(trial, {.threads = threads}).best;
}

}  // namespace velmora
