// A level's goals as lines of text after the four sections of its file, where the level
// reader never looks: the file keeps its format, and the goals travel with the level.
//
//     goals 9d1c0f7e22a4b518
//     goal landed aim 90.0 speed 2.0 ticks 465 score 200
//     goal quick within 300 aim 87.3 speed 6.9 ticks 240 score 200
//     goal swift within 240 aim 87.3 speed 6.9 ticks 240 score 200
//     goal harvest least 400 aim 123.4 speed 3.3 boxes 120,340 ticks 812 score 400
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/level_goals.hpp"

namespace velmora {

// The lines above, each ended by a line feed.
std::string goalLines(const LevelGoals& goals);
// One goal's line without its line end.
std::string goalLine(const Goal& goal);

struct ReadGoals {
    // Empty when the text has no goal lines, or when they do not read.
    std::optional<LevelGoals> goals;
    // Why the goal lines do not read ("line 9: ..."); empty when they do or there are none.
    std::string fault;
};

// The goal lines of a level file's text. Lines of the level itself and any other line
// after it are passed over.
ReadGoals readGoalLines(std::string_view levelText);

// The goal lines of the level file at `path` (read whole, within the level size limit);
// nothing when it cannot be read.
ReadGoals readGoalFile(const std::string& path);

// Goals that belong to a level: read from its file when they were set on its contents.
std::optional<LevelGoals> shippedGoals(const std::string& path, std::uint64_t levelHash);

// The level file's text with its goal lines replaced by these (appended at the end), every
// other line as it was.
std::string withGoalLines(std::string_view levelText, const LevelGoals& goals);

// "aim 90.0 speed 2.0" and, with boxes, " boxes 120,340": a shot as the lines give it.
std::string goalShotText(const GoalShot& shot);

}  // namespace velmora
