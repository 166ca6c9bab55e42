// EditorSolver: the live win map of the level being edited, started afresh after every
// change and cancelled by the next; what the panel and the ring of winning aims show. While
// the level changes frame after frame (a drag) each state gets only its coarse pass; the
// finer ones follow once a state is kept, and passes finished for a level shown before are
// taken up again when it comes back (an undo, a drag back).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/live_map.hpp"
#include "editor/level_editor.hpp"
#include "levels/level_writer.hpp"

namespace velmora {

// Share of the played speeds that win at each whole degree of aim, 0 to 1; a degree with
// nothing played yet is 0.
using AimRing = std::array<float, 360>;

class EditorSolver {
  public:
    // threads 0: every core the process may run on.
    explicit EditorSolver(unsigned threads = 0) : threads(threads) {}

    // A new map when the level changed since the last call (the old one stops at once), and
    // the finer passes when it did not.
    void follow(const LevelEditor& editor);
    // Takes the latest figures; never waits for the workers.
    void poll();

    const LiveMapSnapshot& latest() const { return snapshot; }
    // The panel's lines: the share of winning aims, the windows and the widest one, or
    // plainly that no shot wins.
    std::vector<std::string> lines() const;
    const AimRing& ring() const { return aims; }
    // The widest window as a shot for the file, once every aim was played.
    std::optional<PublishedShot> publishedShot() const;

  private:
    // Levels shown lately, by their text, with the passes their maps finished.
    struct Kept {
        std::string text;
        FinishedPasses passes;
    };
    static constexpr std::size_t keptLevels = 4;
    void keep();

    unsigned threads;
    std::uint64_t revision = ~std::uint64_t{0};
    bool held = false;
    std::string text;
    std::vector<Kept> kept;
    std::unique_ptr<LiveMap> map;
    LiveMapSnapshot snapshot;
    std::uint64_t ringVersion = 0;
    AimRing aims{};
};

// The ring from a map's states: for each whole degree, the share of its played aims that win.
AimRing aimRingOf(const std::vector<AimState>& states);

}  // namespace velmora
