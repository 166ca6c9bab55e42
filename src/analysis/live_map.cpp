/*
 * Plays the win map of one level in passes from coarse to fine while callers read its progress.
 * The constructor starts run() on its own thread. For each pass, run() lists the new aims, lets
 * the players draw them from one feed and publishes snapshots meanwhile. Once the players are
 * joined it computes the figures, stores the pass in kept and publishes again. latestMutex guards
 * latest, kept and released, which callers share with run(). Cancelling goes through stop, which
 * ends both the players and the hold between passes.
 */
#include "analysis/live_map.hpp"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "analysis/aim_pool.hpp"
#include "analysis/attempt_runner.hpp"

namespace velmora {
namespace {

bool onGrid(PlainAim aim, AimGridStep grid) {
    return aim.angleTenths % grid.angleTenths == 0 &&
           (aim.speedTenths - lowestSpeedTenths) % grid.speedTenths == 0;
}

// The aims of a pass that no earlier pass played, speed by speed.
std::vector<PlainAim> aimsOfPass(std::uint32_t pass) {
    const AimGridStep grid = liveMapGrid(pass);
    std::vector<PlainAim> aims;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; s += grid.speedTenths) {
        for (std::uint32_t a = 0; a < angleSteps; a += grid.angleTenths) {
            // Testing against the pass just before is enough because its grid holds every coarser
            // one. Pass 1 skips the 2520 aims of pass 0 and so plays 360 x 61 - 2520 = 19440.
            if (pass == 0 || !onGrid({a, s}, liveMapGrid(pass - 1)))
                aims.push_back({a, s});
        }
    }
    return aims;
}

// The grid's aims as a table of rows (speeds) and columns (angles).
class GridView {
  public:
    GridView(const WinMap& map, AimGridStep grid)
        : map(map),
          grid(grid),
          columns(angleSteps / grid.angleTenths),
          rows((highestSpeedTenths - lowestSpeedTenths) / grid.speedTenths + 1) {}

    std::uint32_t angleOf(std::uint32_t column) const { return column * grid.angleTenths; }
    std::uint32_t speedOf(std::uint32_t row) const {
        return lowestSpeedTenths + row * grid.speedTenths;
    }
    const AimCell& at(std::uint32_t column, std::uint32_t row) const {
        return map.at(angleOf(column), speedOf(row));
    }
    bool wins(std::uint32_t column, std::uint32_t row) const {
        return at(column, row).state == AimState::Won;
    }

    const WinMap& map;
    const AimGridStep grid;
    const std::uint32_t columns;
    const std::uint32_t rows;
};

// Union-find over the cells of the grid: each winning cell adds a group and each union of two
// separate groups takes one away.
std::uint32_t countWindows(const GridView& view) {
    const std::uint32_t cells = view.columns * view.rows;
    std::vector<std::uint32_t> parent(cells);
    for (std::uint32_t i = 0; i < cells; ++i) parent[i] = i;
    const auto find = [&](std::uint32_t i) {
        while (parent[i] != i) {
            parent[i] = parent[parent[i]];
            i = parent[i];
        }
        return i;
    };
    std::uint32_t groups = 0;
    for (std::uint32_t r = 0; r < view.rows; ++r) {
        for (std::uint32_t c = 0; c < view.columns; ++c) {
            if (!view.wins(c, r))
                continue;
            // A union may come before its neighbour has been counted, so the unsigned count can
            // wrap below zero for a while. A win with wins beside and above it goes 1, 0, wraps,
            // and the visits to those two bring it back to 1.
            ++groups;
            const auto join = [&](std::uint32_t c2, std::uint32_t r2) {
                if (!view.wins(c2, r2))
                    return;
                const std::uint32_t x = find(r * view.columns + c);
                const std::uint32_t y = find(r2 * view.columns + c2);
                if (x != y) {
                    parent[x] = y;
                    --groups;
                }
            };
            // Only the next angle and the next speed are tried, since the other two neighbours
            // have already tried this cell. Angles wrap round the circle, speeds do not.
            join((c + 1) % view.columns, r);
            if (r + 1 < view.rows)
                join(c, r + 1);
        }
    }
    return groups;
}

// The runs of winning angles in one row, walked once round from a losing angle so no run
// is cut by the wrap; the whole circle when every angle wins.
std::vector<MapWindow> runsInRow(const GridView& view, std::uint32_t row) {
    const std::uint32_t n = view.columns;
    std::vector<MapWindow> runs;
    std::uint32_t gap = n;
    for (std::uint32_t c = 0; c < n; ++c) {
        if (!view.wins(c, row)) {
            gap = c;
            break;
        }
    }
    const std::uint32_t speed = view.speedOf(row);
    if (gap == n) {
        runs.push_back({0, speed, angleSteps, view.at(0, row).ticks});
        return runs;
    }
    std::uint32_t length = 0;
    // The walk ends on the losing angle it started from (i == n), which closes a run still open
    // there.
    for (std::uint32_t i = 1; i <= n; ++i) {
        const std::uint32_t c = (gap + i) % n;
        if (view.wins(c, row)) {
            ++length;
            continue;
        }
        if (length > 0) {
            // With 360 columns and wins at 358, 359, 0 and 1, the run closes at c = 2 with length
            // 4: first is (2 + 360 - 4) % 360 = 358 and middle is 359. An even length takes the
            // earlier of its two middles.
            const std::uint32_t first = (c + n - length) % n;
            const std::uint32_t middle = (first + (length - 1) / 2) % n;
            runs.push_back({view.angleOf(middle), speed, length * view.grid.angleTenths,
                            view.at(middle, row).ticks});
        }
        length = 0;
    }
    return runs;
}

}  // namespace

AimGridStep liveMapGrid(std::uint32_t pass) {
    switch (pass) {
        case 0:
            return {10, 10};
        case 1:
            return {10, 1};
        default:
            return {1, 1};
    }
}

GridFigures gridFigures(const WinMap& map, AimGridStep grid) {
    const GridView view(map, grid);
    GridFigures figures;
    figures.grid = grid;
    figures.aims = view.columns * view.rows;
    for (std::uint32_t r = 0; r < view.rows; ++r) {
        for (std::uint32_t c = 0; c < view.columns; ++c) figures.won += view.wins(c, r) ? 1 : 0;
    }
    figures.windows = countWindows(view);
    for (std::uint32_t r = 0; r < view.rows; ++r) {
        for (const MapWindow& run : runsInRow(view, r)) {
            const std::optional<MapWindow>& best = figures.widest;
            // Rows come in rising speed, so on equal widths the lower speed stays without a test.
            // Angles need one, because the runs of a row start after its first losing angle and a
            // run across the wrap can come last.
            if (!best || run.widthTenths > best->widthTenths ||
                (run.widthTenths == best->widthTenths && run.speedTenths == best->speedTenths &&
                 run.angleTenths < best->angleTenths)) {
                figures.widest = run;
            }
        }
    }
    return figures;
}

unsigned usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The call fails when the kernel's mask is larger than cpu_set_t; hardware_concurrency() may
    // in turn answer 0, hence the floor of 1.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

LiveMap::LiveMap(const Level& source, const LiveMapOptions& options, FinishedPasses from)
    : level(source.clone()), options(options), kept(std::move(from)), worker([this] { run(); }) {}

LiveMap::~LiveMap() {
    // The worker's own destructor joins it, but run() does not look at the jthread's stop token.
    // Without this call the join would wait for the whole map, or forever on a held one.
    cancel();
}

void LiveMap::cancel() {
    stop.raise();
    // Taken after the stop is raised, so the notice cannot fall between waitToProceed()'s test and
    // its sleep and be lost.
    const std::lock_guard lock(latestMutex);
    proceeding.notify_all();
}

void LiveMap::proceed() {
    const std::lock_guard lock(latestMutex);
    // Stays set, so one call lets all later passes go on, and a call before the coarse pass ends
    // is not lost.
    released = true;
    proceeding.notify_all();
}

bool LiveMap::waitToProceed() {
    std::unique_lock lock(latestMutex);
    proceeding.wait(lock, [this] { return released || stop.requested(); });
    return !stop.requested();
}

LiveMapSnapshot LiveMap::snapshot() const {
    const std::lock_guard lock(latestMutex);
    return latest;
}

bool LiveMap::finished() const {
    const std::lock_guard lock(latestMutex);
    // Both flags are set by run() alone, so after cancel() this stays false until the players have
    // stopped and the last snapshot is out.
    return latest.complete || latest.cancelled;
}

FinishedPasses LiveMap::finishedPasses() const {
    const std::lock_guard lock(latestMutex);
    return kept;
}

void LiveMap::publish(LiveMapSnapshot next) {
    const std::lock_guard lock(latestMutex);
    // Counted from latest because run() publishes copies of the same snapshot again and again,
    // whose own version never moves.
    next.version = latest.version + 1;
    latest = std::move(next);
}

void LiveMap::run() {
    using Clock = std::chrono::steady_clock;
    const unsigned threads = options.threads != 0 ? options.threads : usableCores();

    // Made here, not in the constructor: its timeline is recorded as the attempts need it,
    // on the map's own threads.
    const AttemptRunner runner(level);
    WinMap map;
    // What the snapshots show while a pass is under way: each aim's state is written by the
    // thread that played it and read by this one.
    std::vector<std::atomic<AimState>> shown(aimCount);
    for (auto& state : shown) state.store(AimState::NotPlayed, std::memory_order_relaxed);
    LiveMapSnapshot next;
    std::uint32_t firstPass = 0;
    {
        const std::lock_guard lock(latestMutex);
        // Passes without their aims cannot be resumed and are dropped. The kept vectors must hold
        // aimCount entries each, as they are read without a size check.
        if (kept.aims && kept.passes > 0) {
            for (std::uint32_t speed = lowestSpeedTenths; speed <= highestSpeedTenths; ++speed) {
                for (std::uint32_t angle = 0; angle < angleSteps; ++angle) {
                    AimCell& cell = map.at(angle, speed);
                    cell.state = kept.aims->states[winMapIndex(angle, speed)];
                    cell.ticks = kept.aims->ticks[winMapIndex(angle, speed)];
                }
            }
            firstPass = std::min(kept.passes, liveMapPasses);
        } else {
            kept = {};
        }
    }
    const auto statesNow = [&shown] {
        // A new vector each time, since callers may still hold the one published before.
        auto states = std::make_shared<std::vector<AimState>>(aimCount);
        for (std::size_t i = 0; i < aimCount; ++i)
            (*states)[i] = shown[i].load(std::memory_order_relaxed);
        return std::shared_ptr<const std::vector<AimState>>(std::move(states));
    };
    for (std::uint32_t pass = 0; pass < firstPass; ++pass) {
        for (const PlainAim aim : aimsOfPass(pass)) {
            shown[winMapIndex(aim.angleTenths, aim.speedTenths)].store(
                map.at(aim.angleTenths, aim.speedTenths).state, std::memory_order_relaxed);
            ++next.played;
        }
    }
    if (firstPass > 0) {
        next.passesDone = firstPass;
        next.figures = gridFigures(map, liveMapGrid(firstPass - 1));
        next.complete = firstPass == liveMapPasses;
        next.states = statesNow();
        publish(next);
    }

    for (std::uint32_t pass = firstPass; pass < liveMapPasses; ++pass) {
        // A resumed map waits here too, before its first new pass.
        if (pass >= 1 && options.holdAfterCoarse && !waitToProceed())
            break;
        const std::vector<PlainAim> aims = aimsOfPass(pass);
        std::atomic<std::uint32_t> played{0};
        AimFeed feed(
            aims.size(), [&](std::size_t i) { return aims[i]; },
            [&](std::size_t i, const AttemptResult& result) {
                // An attempt cut short has no answer, so its aim stays NotPlayed. The aims of a
                // pass are distinct, so players write to different cells of the map and need no
                // lock.
                if (result.stopped)
                    return;
                const PlainAim aim = aims[i];
                const AimCell cell = aimCellOf(result);
                map.at(aim.angleTenths, aim.speedTenths) = cell;
                shown[winMapIndex(aim.angleTenths, aim.speedTenths)].store(
                    cell.state, std::memory_order_relaxed);
                played.fetch_add(1, std::memory_order_relaxed);
            });
        // Every thread plays from the one feed till it runs dry; this one reports meanwhile.
        unsigned running = threads;
        std::mutex doneMutex;
        std::condition_variable allDone;
        {
            std::vector<std::jthread> players;
            for (unsigned t = 0; t < threads; ++t) {
                players.emplace_back([&] {
                    runner.playPlain(feed, options.maxTicks, &stop, options.strays);
                    const std::lock_guard lock(doneMutex);
                    if (--running == 0)
                        allDone.notify_all();
                });
            }
            std::unique_lock lock(doneMutex);
            while (running != 0) {
                // The floor of one millisecond keeps an interval of 0 from turning this wait into
                // a busy loop.
                const auto until =
                    Clock::now() + std::max(options.reportInterval, std::chrono::milliseconds(1));
                if (allDone.wait_until(lock, until, [&] { return running == 0; }))
                    break;
                // Released while the states are copied, so that players who finish meanwhile need
                // not wait to sign off.
                lock.unlock();
                LiveMapSnapshot progress = next;
                // Added to a copy: next.played holds finished passes only. With 5000 aims of pass
                // 1 played, the snapshot says 2520 + 5000 = 7520.
                progress.played += played.load(std::memory_order_relaxed);
                progress.states = statesNow();
                publish(progress);
                lock.lock();
            }
        }
        // The players are joined by now, so the map can be read without a lock. A pass that was
        // stopped gets no figures and is not kept.
        if (stop.requested())
            break;
        next.played += static_cast<std::uint32_t>(aims.size());
        next.passesDone = pass + 1;
        next.figures = gridFigures(map, liveMapGrid(pass));
        next.complete = pass + 1 == liveMapPasses;
        next.states = statesNow();
        auto aimsNow = std::make_shared<KeptAims>();
        aimsNow->states.resize(aimCount);
        aimsNow->ticks.resize(aimCount);
        for (std::uint32_t speed = lowestSpeedTenths; speed <= highestSpeedTenths; ++speed) {
            for (std::uint32_t angle = 0; angle < angleSteps; ++angle) {
                aimsNow->states[winMapIndex(angle, speed)] = map.at(angle, speed).state;
                aimsNow->ticks[winMapIndex(angle, speed)] = map.at(angle, speed).ticks;
            }
        }
        {
            // Stored before the snapshot is published, so a caller who sees passesDone at 2 finds
            // at least 2 passes in finishedPasses().
            const std::lock_guard lock(latestMutex);
            kept = {pass + 1, std::move(aimsNow)};
        }
        publish(next);
    }
    if (!next.complete) {
        next.cancelled = true;
        next.states = statesNow();
        publish(next);
    }
}

}  // namespace velmora
