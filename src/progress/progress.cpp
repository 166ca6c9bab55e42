#include "progress/progress.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

constexpr std::string_view header = "velmora progress 1";
// The second version adds the won-with-hints mark, 2 in a record's first field.
constexpr std::string_view hintsHeader = "velmora progress 2";
constexpr std::uint32_t wonWithHints = 2;
// The third adds the medals, a line of their own after the level's line.
constexpr std::string_view medalsHeader = "velmora progress 3";
constexpr std::string_view medalsWord = "medals ";
constexpr std::string_view endWord = "end ";

bool parseNumber(std::string_view text, std::uint32_t& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Splits off the text up to the first space; the rest stays in `text`.
std::string_view takeField(std::string_view& text) {
    const std::size_t space = text.find(' ');
    const std::string_view field = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    return field;
}

// One level line: "WON BEST FEWEST NAME", the name last so it may hold spaces. WON is 0,
// 1, or up to `highestWon` (2: won with hints only).
std::optional<std::string> parseRecord(std::string_view line, Progress& progress,
                                       std::uint32_t highestWon = wonWithHints) {
    std::uint32_t won = 0;
    LevelRecord record;
    if (!parseNumber(takeField(line), won) || won > highestWon ||
        !parseNumber(takeField(line), record.bestScore) ||
        !parseNumber(takeField(line), record.fewestAttempts)) {
        return "expected three numbers and a level name";
    }
    record.won = won != 0;
    record.hinted = won == wonWithHints;
    if (record.won ? record.fewestAttempts == 0
                   : (record.bestScore != 0 || record.fewestAttempts != 0)) {
        return "a record that contradicts itself";
    }
    if (!storableLevelName(line)) {
        return "a record without a level name";
    }
    if (!progress.emplace(std::string(line), record).second) {
        return "the level " + quotedName(line) + " twice";
    }
    return std::nullopt;
}

// The better of two records of one level: a win over none, then the higher score and
// the fewer attempts, each on its own.
LevelRecord betterRecord(const LevelRecord& a, const LevelRecord& b) {
    if (a.won != b.won) {
        return a.won ? a : b;
    }
    if (!a.won) {
        return a;
    }
    return {true, std::max(a.bestScore, b.bestScore), std::min(a.fewestAttempts, b.fewestAttempts),
            a.hinted && b.hinted, static_cast<std::uint8_t>(a.medals | b.medals)};
}

// "landed,swift": the words of the bits set, in bit order.
std::string medalList(std::uint8_t medals) {
    std::string text;
    for (std::size_t i = 0; i < medalKinds; ++i) {
        if ((medals >> i) & 1u) {
            text += (text.empty() ? "" : ",") + std::string(medalWords[i]);
        }
    }
    return text;
}

// One medal line without its first word: "WORD,WORD NAME". Each word once, at least one.
std::optional<std::string> parseMedals(std::string_view line, std::uint8_t& medals,
                                       std::string_view& name) {
    std::string_view list = takeField(line);
    medals = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const auto bit = medalBitNamed(list.substr(0, comma));
        if (!bit || (medals >> *bit) & 1u) {
            return "expected medals like landed,swift and a level name";
        }
        medals = static_cast<std::uint8_t>(medals | (1u << *bit));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        if (comma != std::string_view::npos && list.empty()) {
            medals = 0;
        }
    }
    if (medals == 0) {
        return "expected medals like landed,swift and a level name";
    }
    if (!storableLevelName(line)) {
        return "medals without a level name";
    }
    name = line;
    return std::nullopt;
}

bool isMedalLine(std::string_view line) {
    return line.substr(0, medalsWord.size()) == medalsWord;
}

}  // namespace

bool storableLevelName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("\n\r\0", 3)) == name.npos;
}

bool recordAttempt(Progress& progress, const std::string& levelName, bool won, std::uint32_t score,
                   std::uint32_t attempts, bool hinted, std::uint8_t medals) {
    if (!storableLevelName(levelName)) {
        return false;
    }
    if (!won && medals != 0) {
        // Medals alone, proven after the win: kept on a level won before, never a record made.
        const auto found = progress.find(levelName);
        if (found == progress.end() || !found->second.won) {
            return false;
        }
        const std::uint8_t before = found->second.medals;
        found->second.medals = static_cast<std::uint8_t>(before | (medals & allMedalBits));
        return found->second.medals != before;
    }
    const auto [entry, created] = progress.try_emplace(levelName);
    LevelRecord& record = entry->second;
    const LevelRecord before = record;
    if (won) {
        if (!record.won || score > record.bestScore) {
            record.bestScore = score;
        }
        if (!record.won || attempts < record.fewestAttempts) {
            record.fewestAttempts = attempts == 0 ? 1 : attempts;
        }
        // One win without a hint is enough to lose the mark for good.
        record.hinted = record.won ? record.hinted && hinted : hinted;
        record.won = true;
        record.medals = static_cast<std::uint8_t>(record.medals | (medals & allMedalBits));
    }
    // A level tried for the first time is news even when the attempt was lost.
    return created || record != before;
}

std::string formatProgress(const Progress& progress) {
    const bool anyHinted = std::ranges::any_of(
        progress, [](const auto& entry) { return entry.second.won && entry.second.hinted; });
    const bool anyMedals = std::ranges::any_of(
        progress, [](const auto& entry) { return entry.second.won && entry.second.medals != 0; });
    std::string text(anyMedals ? medalsHeader : (anyHinted ? hintsHeader : header));
    text += '\n';
    for (const auto& [name, record] : progress) {
        text += !record.won ? "0 " : (record.hinted ? "2 " : "1 ");
        text += std::to_string(record.bestScore) + ' ' + std::to_string(record.fewestAttempts) +
                ' ' + name + '\n';
        if (record.won && record.medals != 0) {
            text += std::string(medalsWord) + medalList(record.medals) + ' ' + name + '\n';
        }
    }
    text += std::string(endWord) + std::to_string(progress.size()) + '\n';
    return text;
}

ParsedProgress parseProgress(std::string_view text) {
    ParsedProgress result;
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return {{}, "the last line is cut short"};
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.empty() || (lines.front() != header && lines.front() != hintsHeader &&
                          lines.front() != medalsHeader)) {
        return {{}, "line 1 is not a progress header"};
    }
    const std::uint32_t highestWon = lines.front() == header ? 1 : wonWithHints;
    const bool medalsKept = lines.front() == medalsHeader;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (line.substr(0, endWord.size()) == endWord) {
            std::uint32_t count = 0;
            if (!parseNumber(line.substr(endWord.size()), count) ||
                count != result.progress.size()) {
                return {{}, where + "the level count does not match"};
            }
            if (i + 1 != lines.size()) {
                return {{}, "line " + std::to_string(i + 2) + ": text after the end line"};
            }
            return result;
        }
        if (medalsKept && isMedalLine(line)) {
            std::uint8_t medals = 0;
            std::string_view name;
            if (auto fault = parseMedals(line.substr(medalsWord.size()), medals, name)) {
                return {{}, where + *fault};
            }
            const auto record = result.progress.find(std::string(name));
            if (record == result.progress.end() || !record->second.won) {
                return {{}, where + "medals for a level not won before them"};
            }
            if (record->second.medals != 0) {
                return {{}, where + "the medals of '" + std::string(name) + "' twice"};
            }
            record->second.medals = medals;
            continue;
        }
        if (auto fault = parseRecord(line, result.progress, highestWon)) {
            return {{}, where + *fault};
        }
    }
    return {{}, "the end line is missing"};
}

Progress salvageProgress(std::string_view text) {
    Progress salvaged;
    // Medal lines may have lost their level's line, or come before it: joined at the end.
    std::map<std::string, std::uint8_t, std::less<>> medalsFound;
    // Only lines that end in a line end: a line cut short could still read as a record of
    // a level with a shortened name.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (isMedalLine(line)) {
            std::uint8_t medals = 0;
            std::string_view name;
            if (!parseMedals(line.substr(medalsWord.size()), medals, name)) {
                auto& found = medalsFound[std::string(name)];
                found = static_cast<std::uint8_t>(found | medals);
            }
            continue;
        }
        Progress one;
        if (parseRecord(line, one)) {
            continue;
        }
        const auto& [name, record] = *one.begin();
        const auto [entry, created] = salvaged.emplace(name, record);
        if (!created) {
            entry->second = betterRecord(entry->second, record);
        }
    }
    for (const auto& [name, medals] : medalsFound) {
        const auto record = salvaged.find(name);
        if (record != salvaged.end() && record->second.won) {
            record->second.medals = static_cast<std::uint8_t>(record->second.medals | medals);
        }
    }
    return salvaged;
}

}  // namespace velmora
