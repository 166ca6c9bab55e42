// The player's best in endless play, kept beside the level records in a file of its own:
// the progress file keeps its format, so a game of an earlier version still reads it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/storage_failure.hpp"

namespace velmora {

inline constexpr const char* endlessRecordFileName = "endless.txt";
// Three short lines; anything much larger is not such a file.
inline constexpr std::uintmax_t largestEndlessRecordFile = 4096;

// The bounds of a record the game can have made: generated levels go up to difficulty 5,
// and a run of a million levels won would take years. A file beyond them was not written
// by the game, and its figures are not shown.
inline constexpr std::uint32_t highestRecordedDifficulty = 5;
inline constexpr std::uint32_t longestRecordedRun = 1000000;

struct EndlessRecord {
    // The most generated levels won one after another, none skipped, in one run.
    std::uint32_t longestRun = 0;
    // The highest difficulty of a generated level won; 0 before the first win.
    std::uint32_t highestDifficulty = 0;

    bool operator==(const EndlessRecord&) const = default;
};

// Each figure the better of the two.
EndlessRecord betterEndlessRecord(const EndlessRecord& a, const EndlessRecord& b);

std::string formatEndlessRecord(const EndlessRecord& record);
// Empty when the text is not a whole record of this version, or a figure is out of bounds.
std::optional<EndlessRecord> parseEndlessRecord(std::string_view text);

struct KeptEndlessRecord {
    // What is on disk after the update, the news folded in.
    EndlessRecord record;
    // The line to tell the player when the file on disk could not be used as it was.
    std::optional<std::string> message;
    std::optional<StorageFailure> failure;
};

// What the file holds; nothing kept yet when it is missing or does not read as a record
// (it is then left as it is until the next record is kept).
EndlessRecord readEndlessRecord(const std::filesystem::path& file);

// Under the file's lock: folds `news` into what is on disk and saves it when it grew. A file
// that does not read as a record is kept aside and started again from the news.
KeptEndlessRecord keepEndlessRecord(const std::filesystem::path& file, const EndlessRecord& news);

}  // namespace velmora
