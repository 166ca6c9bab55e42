// The texts that teach the game and tell the player how they are doing, computed without
// drawing anything: the first-aim hint, the line under an end banner, the keys overlay,
// the level select, the attempt counter and the closing message of the campaign.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/level_goals.hpp"
#include "levels/own_levels.hpp"
#include "progress/progress.hpp"
#include "progress/progress_keeper.hpp"
#include "settings/key_bindings.hpp"
#include "settings/key_list.hpp"

namespace velmora {

inline constexpr std::string_view firstAimHint =
    "Space: launch   arrows: aim   Up/Down: speed   T: preview   O: field   H or F1: all keys";
inline constexpr std::string_view bannerHint = "R: try again   N: next level";
// Under the first-aim hint while the world has not been started yet.
inline constexpr std::string_view pausedHint = "The world is paused: P starts it, Space launches";
inline constexpr std::string_view soundOffMark = "Sound off";

// The hint line: the offer after three lost attempts, then what each hint shows. `stage`
// 0 is the offer; `solving` while the answer is being worked out; `answered` false once
// it is known that no plain launch wins. `speedTenths` the answer's launch speed.
// `key` names the hint key in force.
std::string hintLine(const std::string& key, std::uint32_t stage, bool solving, bool answered,
                     std::uint32_t speedTenths);

// "Progress cannot be saved in FOLDER", the folder cut from the left (after "...") so the
// whole note takes at most `maxWidth` as measured by `width`.
std::string saveNoteText(const std::string& folder, float maxWidth,
                         const std::function<float(std::string_view)>& width);

// The same lines with the keys in force; the lines above with the game's own keys.
std::string firstAimHintText(const KeyBindings& keys);
std::string bannerHintText(const KeyBindings& keys);
// Under the end banner of a watched replay, instead: the keys that work there. A replay
// watched on its own (velmora --replay) only ends; one chosen in the level select gives the
// level back to the player.
std::string replayBannerHintText(const KeyBindings& keys, bool watchOnly);
// The counters' first line while a replay is watched, instead of the attempt.
inline constexpr std::string_view replayCounterText = "Replay";
std::string pausedHintText(const KeyBindings& keys);
// The level select's line of keys, after its note on saving when there is one.
std::string levelSelectHelpText(const KeyBindings& keys);
// The settings overlay's line of keys.
std::string settingsHelpText(const KeyBindings& keys);

// The whole key table with the keys in force, in the order the overlay lists it.
std::vector<KeyRow> keyRows(const KeyBindings& keys);

// "Attempt 3"
std::string attemptText(std::uint32_t attempt);
// "Boost 1   Boxes 3": what is left of this attempt's boost and boxes.
std::string supplyText(bool boostUsed, std::size_t boxesFired);

// One row of the level select: the level's name as the screen shows it, and its record.
struct LevelRow {
    std::string name;
    std::string record;
};
std::vector<LevelRow> levelRows(const std::vector<std::string>& catalogue,
                                const Progress& progress);
// The rows of the player's own levels, each with its record kept under ownLevelKey.
std::vector<LevelRow> ownLevelRows(const std::vector<OwnLevel>& levels, const Progress& progress);
// Over the player's own levels in the level select.
inline constexpr std::string_view ownLevelsHeading = "Your levels";
// "3 of 15 levels won, total score 700", then ", 5 of 52 medals" when the levels have goals.
std::string campaignText(const CampaignTotal& total);
// A level select row's medals column: "2/4 medals"; empty while the goals are not known.
std::string medalColumnText(const Progress& progress, const std::string& key,
                            const LevelGoals* goals);
// About the level under the level select's cursor: "Medals: Landed, Quick   Still open:
// Swift: land within 212 ticks; Harvest: land with a score of 500", or that its goals are
// being set (a level of the player's own, not yet played since it changed).
std::string levelGoalsText(const Progress& progress, const std::string& key,
                           const LevelGoals* goals);
// Under the banner after the last level of a campaign is won.
std::string closingText(const CampaignTotal& total);

}  // namespace velmora
