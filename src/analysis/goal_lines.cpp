/*
 * Writes a level's goals as text lines and reads them back, with strict checks on the way in.
 * Writing nests: goalLines calls goalLine for each goal, which calls goalShotText. Reading cuts
 * each line into words, tells goal lines by their first word and hands them to parseGoal, and the
 * first fault ends the read with its line number. withGoalLines picks out goal lines by the same
 * two tests as the reader, so the lines it drops are those the reader would take.
 */
#include "analysis/goal_lines.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "analysis/aim_search.hpp"
#include "levels/content_hash.hpp"
#include "levels/level_limits.hpp"
#include "world/box.hpp"

namespace velmora {
namespace {

constexpr std::string_view goalsWord = "goals";
constexpr std::string_view goalWordPrefix = "goal";

// Works on whole tenths, 873 giving "87.3", so no float rounding enters and tenthsNumberOf reads
// the same number back.
std::string tenthsOf(std::uint32_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The words are views into `line`, so its text must outlive them. Runs of blanks count as one gap,
// and a blank line gives no words.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = line.find_first_of(" \t");
        words.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return words;
}

// Nine digits at most, so the largest value, 999999999, fits 32 bits and from_chars cannot
// overflow. Signs, blanks and empty text are refused, leading zeros are not.
std::optional<std::uint32_t> wholeOf(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "12.3" as 123: digits, one point, one digit after it.
std::optional<std::uint32_t> tenthsNumberOf(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point + 2 != text.size())
        return std::nullopt;
    // A second point or a missing whole part fails in wholeOf. The bound on the whole part keeps
    // the multiplication by ten below within 32 bits.
    const auto whole = wholeOf(text.substr(0, point));
    const auto tenth = wholeOf(text.substr(point + 1));
    if (!whole || !tenth || *whole > 100000)
        return std::nullopt;
    return *whole * 10 + *tenth;
}

// Exactly 16 lower-case digits fill the 64 bits, so the value cannot overflow; capitals are
// refused.
std::optional<std::uint64_t> hashOf(std::string_view text) {
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != text.npos)
        return std::nullopt;
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

std::optional<std::vector<std::uint32_t>> boxTicksOf(std::string_view text) {
    std::vector<std::uint32_t> ticks;
    for (;;) {
        // Without a comma substr takes all that is left, which is then the last tick. An empty
        // piece, as after the comma in "120,", fails in wholeOf.
        const std::size_t comma = text.find(',');
        const auto tick = wholeOf(text.substr(0, comma));
        // Drops come after the launch tick, in order, at most one a tick.
        if (!tick || *tick < 2 || (!ticks.empty() && *tick <= ticks.back()))
            return std::nullopt;
        ticks.push_back(*tick);
        if (ticks.size() > maxBoxes)
            return std::nullopt;
        if (comma == std::string_view::npos)
            return ticks;
        text.remove_prefix(comma + 1);
    }
}

// The whole first word is compared, so "goals" does not pass for "goal" nor the other way round.
bool isGoalsLine(const std::vector<std::string_view>& words) {
    return !words.empty() && words.front() == goalsWord;
}
bool isGoalLine(const std::vector<std::string_view>& words) {
    return !words.empty() && words.front() == goalWordPrefix;
}

// "goal KIND [within N | least N] aim A speed S [boxes T,T] ticks N score N".
std::optional<std::string> parseGoal(const std::vector<std::string_view>& words, Goal& goal) {
    std::size_t at = 1;
    // Past the last word this gives an empty one, so a line cut short fails at the next check
    // instead of reading beyond the vector.
    const auto next = [&]() -> std::string_view { return at < words.size() ? words[at++] : ""; };
    const auto kind = goalKindNamed(next());
    if (!kind)
        return "expected landed, quick, swift or harvest after goal";
    goal.kind = *kind;
    const bool timed = *kind == GoalKind::Quick || *kind == GoalKind::Swift;
    // Quick and swift carry a tick bound and harvest a score bound; a landed goal has none and
    // goes straight on to its aim.
    if (timed || *kind == GoalKind::Harvest) {
        const std::string_view word = timed ? "within" : "least";
        if (next() != word)
            return "expected " + std::string(word) + " N";
        const auto value = wholeOf(next());
        if (!value || *value == 0)
            return "expected a number above 0 after " + std::string(word);
        (timed ? goal.withinTicks : goal.leastScore) = *value;
    }
    if (next() != "aim")
        return std::string("expected aim A");
    const auto aim = tenthsNumberOf(next());
    if (!aim || *aim >= angleSteps)
        return std::string("the aim is not 0.0 to 359.9");
    if (next() != "speed")
        return std::string("expected speed S");
    const auto speed = tenthsNumberOf(next());
    if (!speed || *speed < lowestSpeedTenths || *speed > highestSpeedTenths)
        return std::string("the speed is not 1.0 to 7.0");
    goal.shot = {*aim, *speed, {}};
    // The boxes are optional, so this word may already be "ticks"; when it is "boxes", the word
    // after the list takes its place.
    std::string_view word = next();
    if (word == "boxes") {
        const auto ticks = boxTicksOf(next());
        if (!ticks)
            return "expected up to " + std::to_string(maxBoxes) +
                   " rising box ticks from 2, like 120,340";
        goal.shot.boxTicks = *ticks;
        word = next();
    }
    const auto ticks = word == "ticks" ? wholeOf(next()) : std::nullopt;
    if (!ticks || *ticks == 0)
        return std::string("expected ticks N");
    const auto score = next() == "score" ? wholeOf(next()) : std::nullopt;
    if (!score)
        return std::string("expected score N");
    if (at != words.size())
        return std::string("text after the score");
    goal.shotTicks = *ticks;
    goal.shotScore = *score;
    // The stated ticks and score must meet the goal's own bound: "quick within 300" with ticks 240
    // can pass. The shot is not flown here.
    if (!goal.reachedBy({true, goal.shotTicks, goal.shotScore}))
        return std::string("the goal's own shot does not reach it");
    return std::nullopt;
}

}  // namespace

std::string goalShotText(const GoalShot& shot) {
    std::string text = "aim " + tenthsOf(shot.angleTenths) + " speed " + tenthsOf(shot.speedTenths);
    if (!shot.boxTicks.empty()) {
        text += " boxes ";
        for (std::size_t i = 0; i < shot.boxTicks.size(); ++i)
            text += (i == 0 ? "" : ",") + std::to_string(shot.boxTicks[i]);
    }
    return text;
}

std::string goalLine(const Goal& goal) {
    std::string line = "goal " + std::string(goalWord(goal.kind));
    if (goal.kind == GoalKind::Quick || goal.kind == GoalKind::Swift)
        line += " within " + std::to_string(goal.withinTicks);
    if (goal.kind == GoalKind::Harvest)
        line += " least " + std::to_string(goal.leastScore);
    return line + " " + goalShotText(goal.shot) + " ticks " + std::to_string(goal.shotTicks) +
           " score " + std::to_string(goal.shotScore);
}

std::string goalLines(const LevelGoals& goals) {
    std::string text = std::string(goalsWord) + " " + contentHashText(goals.levelHash) + "\n";
    for (const Goal& goal : goals.goals) text += goalLine(goal) + "\n";
    return text;
}

ReadGoals readGoalLines(std::string_view text) {
    // Stays without goals and without a fault when the text holds no goal lines.
    ReadGoals read;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counts the level's own lines too, so a fault names the line as an editor shows it.
        ++number;
        // A carriage return left on would stick to the last word and make a hash 17 characters
        // long.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = wordsOf(line);
        // Builds a fresh result, so goals read before the fault are dropped: a text gives all its
        // goals or none.
        const auto fail = [&](const std::string& why) {
            return ReadGoals{std::nullopt, "line " + std::to_string(number) + ": " + why};
        };
        if (isGoalsLine(words)) {
            if (read.goals)
                return fail("a second goals line");
            const auto hash = words.size() == 2 ? hashOf(words[1]) : std::nullopt;
            if (!hash)
                return fail("expected goals and 16 hexadecimal digits");
            read.goals = LevelGoals{*hash, {}};
        } else if (isGoalLine(words)) {
            if (!read.goals)
                return fail("a goal before the goals line");
            Goal goal;
            if (const auto fault = parseGoal(words, goal))
                return fail(*fault);
            auto& list = read.goals->goals;
            // Each kind must come strictly after the one before, which refuses both a wrong order
            // and a repeated kind.
            if (!list.empty() && static_cast<int>(list.back().kind) >= static_cast<int>(goal.kind))
                return fail("goals out of order, or one twice");
            list.push_back(goal);
        }
    }
    return read;
}

ReadGoals readGoalFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, "cannot be read"};
    std::string text;
    char chunk[4096];
    // The last read usually falls short and fails, yet gcount still tells of bytes to keep; the
    // loop ends when a read brings none.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
        // Checked after each chunk, so an oversized file is given up at most one chunk past the
        // limit.
        if (text.size() > maxLevelFileBytes)
            return {std::nullopt, "is larger than a level"};
    }
    return readGoalLines(text);
}

std::optional<LevelGoals> shippedGoals(const std::string& path, std::uint64_t levelHash) {
    ReadGoals read = readGoalFile(path);
    // A fault in the lines, an unreadable file and goals set on other contents all end the same
    // way, with nothing returned.
    if (read.goals && read.goals->levelHash == levelHash)
        return read.goals;
    return std::nullopt;
}

std::string withGoalLines(std::string_view text, const LevelGoals& goals) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto words = wordsOf(line);
        if (isGoalsLine(words) || isGoalLine(words))
            continue;
        kept += line;
        // A last line without a line feed gains one here, so the goals line appended below starts
        // on a line of its own.
        kept += '\n';
    }
    return kept + goalLines(goals);
}

}  // namespace velmora
