// EndlessGuide: endless play around the game. It starts and ends a run of generated
// levels, holds a next-level request until the level is ready (showing the player that a
// sky is being charted meanwhile), counts the run's wins and keeps the best in the
// player's data folder.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hud/screen_layout.hpp"
#include "generator/endless_play.hpp"
#include "progress/endless_record.hpp"
#include "render/programs.hpp"
#include "rules/attempt_watcher.hpp"
#include "rules/game.hpp"
#include "settings/key_bindings.hpp"

namespace velmora {

// The level select's row for endless play.
inline constexpr std::string_view endlessRowName = "Endless";

// "Seed 7   Difficulty 2   Run 3"
std::string endlessHudText(std::uint64_t seed, std::uint32_t difficulty, std::uint32_t run);
// "Charting a new sky ... 4 skies tried"
std::string chartingText(std::uint32_t tried, double seconds);
// The endless row's record: "longest run 4, difficulty 3", or "not played yet".
std::string endlessRowRecord(const EndlessRecord& record);
// What the endless row offers: "difficulty 3, seed 1234567890".
std::string endlessChoiceText(std::uint32_t difficulty, std::uint64_t seed);
// "Left/Right: difficulty", the keys as the player's bindings name them.
std::string endlessKeysText(const KeyBindings& keys);

// The charting line, centred at height y.
void drawChartingLine(const Programs& programs, std::uint32_t tried, double seconds, float y,
                      float scale, Vec3 textColor);

// Any seed a player can give.
std::uint64_t freshEndlessSeed();

class EndlessGuide {
  public:
    // Reads the kept record from the folder (empty: nothing is kept).
    EndlessGuide(std::filesystem::path folder, std::ostream& out);

    // A run begins: until its first level is ready the level being played stays.
    void start(std::uint64_t seed, std::uint32_t difficulty);
    // A run begun before the game, its first level loaded.
    void adopt(std::unique_ptr<EndlessPlay> play);
    // Back to the catalogue.
    void stop();
    bool active() const { return play != nullptr; }
    EndlessPlay* run() const { return play.get(); }

    // Before the frame's requests: a next level asked for before it is ready waits,
    // and is asked for again in the frame it is ready.
    void beforeRequests(Game& game);
    // The game's level source while a run has a level to give: the current level again, or
    // the next one. Empty while it has none, so the level played until then goes on.
    std::optional<LevelLoad> load(Level& level, bool restart);
    // Takes the news of generated levels out of `news`: a generated level counts for the
    // run, not as a level of the catalogue.
    void takeNews(std::vector<AttemptNews>& news);

    // Top right under the counters, clear of the level's panel: the seed and difficulty;
    // the charting line while the player waits, under the lines under the banner. `size`
    // is the text size, `textColor` the player's.
    void draw(const Programs& programs, const Game& game, float size, const Rect& levelPanel,
              const std::vector<PlacedText>& underBanner, Vec3 textColor) const;

    const EndlessRecord& kept() const { return record; }
    // The player waits for a level.
    bool waiting() const { return waitingSince.has_value(); }

  private:
    std::filesystem::path file() const;

    std::filesystem::path folder;
    std::ostream& out;
    std::unique_ptr<EndlessPlay> play;
    std::optional<std::chrono::steady_clock::time_point> waitingSince;
    EndlessRecord record;
};

}  // namespace velmora
