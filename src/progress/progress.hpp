// progress/: levels won, best results, the endless record. Uses rules, storage.
//
// Progress: what the player achieved on each level, kept between runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "rules/medal_words.hpp"

namespace velmora {

struct LevelRecord {
    bool won = false;
    // Both only meaningful once the level was won: the highest score of a won attempt and
    // the fewest attempts (launches since the level was entered) it took to win it.
    std::uint32_t bestScore = 0;
    std::uint32_t fewestAttempts = 0;
    // Won, but only ever with a hint shown; a win without one clears it.
    bool hinted = false;
    // The medals earned on the level, one bit per goal (bit k: the goal of kind k, see
    // analysis/level_goals.hpp); only a won level holds any. Never taken back.
    std::uint8_t medals = 0;

    bool operator==(const LevelRecord&) const = default;
};

// Records by level name.
using Progress = std::map<std::string, LevelRecord>;

// Folds one finished attempt into the level's record; true when the record changed.
// A lost attempt only makes the level known as tried. `hinted`: the attempt was launched
// with a hint shown. `medals`: the medals its replay proved (bits as the medal words
// number them); with `won` false they are news of their own, proven after the win was
// kept, and go only to a level already won, changing nothing else.
bool recordAttempt(Progress& progress, const std::string& levelName, bool won, std::uint32_t score,
                   std::uint32_t attempts, bool hinted = false, std::uint8_t medals = 0);

// The text kept on disk: a header line, one line per level, and an end line holding the
// number of levels, so a file cut short anywhere reads as damaged. Always in the earliest
// version that holds what is kept: without a win made with hints the first version's,
// which games from before hints read too; without medals the second's, which games from
// before medals read. The third adds a line "medals WORD,WORD NAME" after a level's line;
// a game of an earlier version reads such a file as damaged, keeps it aside whole and
// salvages every level line from it, so nothing is lost either way.
std::string formatProgress(const Progress& progress);

// The progress a text holds, or why it cannot be trusted (the first fault, with its line).
struct ParsedProgress {
    Progress progress;
    std::optional<std::string> fault;
};
ParsedProgress parseProgress(std::string_view text);

// Every intact level line of a text that does not parse as a whole (cut short, CRLF line
// ends, stray lines, a newer header): each line that reads as a record on its own. A level
// found twice keeps the better of its records.
Progress salvageProgress(std::string_view text);

// A name the file format can hold: not empty, no line ends, no NUL.
bool storableLevelName(std::string_view name);

}  // namespace velmora
