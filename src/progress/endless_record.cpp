/*
 * Turns the two endless-play figures into a strict three-line text and back, and merges new
 * results into the copy on disk. Reading and updating share one parser, which takes exactly what
 * the formatter writes, so the two must change together. An update parses the current text inside
 * the edit callback, takes the better of each figure and sets new text only when something
 * differs. Text that does not parse counts as an empty record.
 */
#include "progress/endless_record.hpp"

#include <algorithm>
#include <charconv>

#include "levels/terminal_text.hpp"
#include "storage/kept_file.hpp"

namespace velmora {
namespace {

// The line end belongs to the header, so a text starting "velmora endless 10" does not match.
constexpr std::string_view recordHeader = "velmora endless 1\n";
constexpr std::string_view runWord = "longest-run ";
constexpr std::string_view difficultyWord = "highest-difficulty ";

// "WORD NUMBER\n" at the front of the text, taken off it.
std::optional<std::uint32_t> takeLine(std::string_view& text, std::string_view word) {
    if (text.substr(0, word.size()) != word) {
        return std::nullopt;
    }
    text.remove_prefix(word.size());
    const std::size_t end = text.find('\n');
    // Without its line end a number may be cut short: 120 could read as 12.
    if (end == 0 || end == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + end, value);
    // Stopping before the line end refuses "12x"; a value too large for 32 bits sets the error.
    if (error != std::errc{} || last != text.data() + end) {
        return std::nullopt;
    }
    text.remove_prefix(end + 1);
    return value;
}

}  // namespace

EndlessRecord betterEndlessRecord(const EndlessRecord& a, const EndlessRecord& b) {
    return {std::max(a.longestRun, b.longestRun),
            std::max(a.highestDifficulty, b.highestDifficulty)};
}

std::string formatEndlessRecord(const EndlessRecord& record) {
    return std::string(recordHeader) + std::string(runWord) + std::to_string(record.longestRun) +
           '\n' + std::string(difficultyWord) + std::to_string(record.highestDifficulty) + '\n';
}

std::optional<EndlessRecord> parseEndlessRecord(std::string_view text) {
    if (text.substr(0, recordHeader.size()) != recordHeader) {
        return std::nullopt;
    }
    text.remove_prefix(recordHeader.size());
    const auto run = takeLine(text, runWord);
    const auto difficulty = run ? takeLine(text, difficultyWord) : std::nullopt;
    // Text left after the second line refuses the whole record.
    if (!difficulty || !text.empty() || *run > longestRecordedRun ||
        *difficulty > highestRecordedDifficulty) {
        return std::nullopt;
    }
    return EndlessRecord{*run, *difficulty};
}

EndlessRecord readEndlessRecord(const std::filesystem::path& file) {
    const WholeFile current = readKeptFile(file, largestEndlessRecordFile);
    if (current.state != WholeFile::State::whole) {
        return {};
    }
    return parseEndlessRecord(current.text).value_or(EndlessRecord{});
}

KeptEndlessRecord keepEndlessRecord(const std::filesystem::path& file, const EndlessRecord& news) {
    KeptEndlessRecord result;
    bool damaged = false;
    const KeptFileOutcome outcome =
        editKeptFile(file, largestEndlessRecordFile, [&](const WholeFile& current) {
            KeptFileEdit edit;
            std::optional<EndlessRecord> onDisk;
            if (current.state == WholeFile::State::whole) {
                onDisk = parseEndlessRecord(current.text);
            }
            // A missing file is an ordinary first save, not damage.
            damaged = current.state != WholeFile::State::missing && !onDisk;
            edit.keepAside = damaged;
            result.record = betterEndlessRecord(onDisk.value_or(EndlessRecord{}), news);
            // An empty onDisk differs from every record, so a first save sets text even for zeros.
            // With 7 and 2 on disk, news of 5 and 3 gives 7 and 3; news of 5 and 2 sets none.
            if (damaged || result.record != onDisk) {
                edit.text = formatEndlessRecord(result.record);
            }
            return edit;
        });
    result.failure = outcome.failure;
    if (damaged) {
        std::string line = "Endless record " + shownName(file.string()) + " could not be read";
        if (outcome.keptAside) {
            line += "; kept as " + shownName(outcome.keptAside->string());
        }
        result.message = line;
    }
    return result;
}

}  // namespace velmora
