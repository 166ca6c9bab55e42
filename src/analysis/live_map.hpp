// A win map for a running game: played on threads of its own, coarse first and finer after,
// with figures the game loop can read at any moment without waiting.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "analysis/attempt.hpp"
#include "analysis/stop_request.hpp"
#include "analysis/win_map.hpp"
#include "world/level.hpp"

namespace velmora {

// The passes of a live map, each on a finer grid of aims that holds the one before:
//   0: every whole degree at every whole speed (360 x 7 aims),
//   1: every whole degree at every tenth of speed (360 x 61),
//   2: every aim a player can set (3600 x 61).
inline constexpr std::uint32_t liveMapPasses = 3;

struct AimGridStep {
    std::uint32_t angleTenths = 1;
    std::uint32_t speedTenths = 1;
    bool operator==(const AimGridStep&) const = default;
};

// The grid of a pass: steps between its neighbouring aims.
AimGridStep liveMapGrid(std::uint32_t pass);

// A run of winning angles at one speed, as solve measures it: its middle, its speed and its
// width, in tenths, on the grid it was measured on (width = winning aims x angle step).
struct MapWindow {
    std::uint32_t angleTenths = 0;
    std::uint32_t speedTenths = 0;
    std::uint32_t widthTenths = 0;
    // The ticks of the win at the middle.
    std::uint32_t ticks = 0;
    bool operator==(const MapWindow&) const = default;
};

// The figures of the aims of one grid, every one of them played.
struct GridFigures {
    AimGridStep grid;
    // Aims of the grid, and those among them that win.
    std::uint32_t aims = 0;
    std::uint32_t won = 0;
    // Groups of winning aims that do not touch one another: neighbours on the grid differ by
    // one step of angle (round the full turn) or one step of speed.
    std::uint32_t windows = 0;
    // The widest window, by solve's tie rules (then the lower speed, then the lower angle).
    std::optional<MapWindow> widest;

    // won / aims, 0 for no aims.
    double winShare() const { return aims == 0 ? 0.0 : static_cast<double>(won) / aims; }
};

// The figures of the aims of a grid in a map where every one of them was played.
GridFigures gridFigures(const WinMap& map, AimGridStep grid);

// What the live map knows at one moment. Plain values: a copy the caller keeps.
struct LiveMapSnapshot {
    // Grows by one with every new snapshot, so a caller can redraw only on change.
    std::uint64_t version = 0;
    // Passes finished so far (0 to liveMapPasses).
    std::uint32_t passesDone = 0;
    // The figures of the finest pass finished; empty until the coarse pass is.
    std::optional<GridFigures> figures;
    // Aims played so far, and the aims of all passes together (219600).
    std::uint32_t played = 0;
    std::uint32_t planned = aimCount;
    // Every aim was played; the figures are then the full map's.
    bool complete = false;
    // Cancelled before it was complete; nothing more will come.
    bool cancelled = false;
    // The state of every aim, indexed as winMapIndex() says; NotPlayed where no answer is yet.
    // Shared, never changed once published.
    std::shared_ptr<const std::vector<AimState>> states;
};

// Where an aim sits in LiveMapSnapshot::states.
inline std::size_t winMapIndex(std::uint32_t angleTenths, std::uint32_t speedTenths) {
    return std::size_t{speedTenths - lowestSpeedTenths} * angleSteps + angleTenths;
}

struct LiveMapOptions {
    // Worker threads; 0: as many as there are cores this process may run on.
    unsigned threads = 0;
    // Fair wins, as solve counts them.
    std::uint32_t maxTicks = fairWinTicks;
    Strays strays = Strays::End;
    // Least time between two snapshots while a pass is under way (a finished pass is
    // published at once).
    std::chrono::milliseconds reportInterval{50};
    // Wait after the coarse pass until proceed(): a level that is still changing gets only
    // its first figures.
    bool holdAfterCoarse = false;
};

// Every aim's state and the ticks of its attempt, indexed as winMapIndex() says: what the
// figures of a map read (not the bodies lost attempts ended on).
struct KeptAims {
    std::vector<AimState> states;
    std::vector<std::uint32_t> ticks;
};

// The passes a map of a level has finished, with every aim they played: another map of the
// same level starts after them.
struct FinishedPasses {
    std::uint32_t passes = 0;
    std::shared_ptr<const KeptAims> aims;
};

// Cores this process may run on (its affinity), at least 1.
unsigned usableCores();

// Plays the win map of a level on threads of its own from the moment it is made. Every call
// returns at once: snapshot() copies the latest figures under a short lock, cancel() asks the
// workers to stop (they do within a few milliseconds). The destructor cancels and waits for
// the workers, which by then takes a few milliseconds at most. Make one from one thread and
// call it from that thread; the workers never touch the level it was made from.
class LiveMap {
  public:
    // The level must be playable and registered; the map plays on its own copy, after the
    // passes `from` finished for the same level (none by default).
    explicit LiveMap(const Level& level, const LiveMapOptions& options = {},
                     FinishedPasses from = {});
    ~LiveMap();
    LiveMap(const LiveMap&) = delete;
    LiveMap& operator=(const LiveMap&) = delete;

    LiveMapSnapshot snapshot() const;
    void cancel();
    // Lets a map held after its coarse pass go on.
    void proceed();
    // Complete or cancelled: no snapshot after the current one.
    bool finished() const;
    // The passes finished so far.
    FinishedPasses finishedPasses() const;

  private:
    void run();
    void publish(LiveMapSnapshot next);
    // False when cancelled while held.
    bool waitToProceed();

    Level level;
    LiveMapOptions options;
    StopRequest stop;
    mutable std::mutex latestMutex;
    std::condition_variable proceeding;
    bool released = false;
    LiveMapSnapshot latest;
    FinishedPasses kept;
    // Last: started once everything above is ready, stopped first.
    std::jthread worker;
};

}  // namespace velmora
