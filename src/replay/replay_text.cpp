/*
 * Writes a replay as lines of a key, a space and a value, and reads such text back in one pass.
 * The parser takes the lines in the fixed order the writer puts them: header, level text, aim,
 * inputs, outcome. Each step starts at the line where the one before it stopped, and the first
 * refusal ends the reading with a fault that names its line. A change to the order or the words on
 * one side needs the same change on the other.
 */
#include "replay/replay_text.hpp"

#include <charconv>
#include <vector>

#include <sstream>

#include "levels/content_hash.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "rules/aim_grid.hpp"

namespace velmora {
namespace {

constexpr std::string_view magic = "velmora replay";
// In bytes, not characters; it bounds the program version and the level name.
constexpr std::size_t longestText = 200;
// The refusal in readEvents spells this number out in its text, so the two change together.
constexpr std::uint32_t maxBoxes = 3;
// A level of the reader's largest body counts stays far below; a line of a level file is a
// record of a few numbers.
constexpr std::uint32_t mostLevelLines = 20'000;
constexpr std::size_t longestLevelLine = 400;

// The one table of action words: the writer uses it directly and actionNamed searches it, so both
// directions agree. The return after the switch serves only a value outside the enumerators.
std::string_view actionWord(ReplayAction action) {
    switch (action) {
        case ReplayAction::Box:
            return "box";
        case ReplayAction::Boost:
            return "boost";
        case ReplayAction::Pause:
            return "pause";
        case ReplayAction::Resume:
            return "resume";
    }
    return "box";
}

// An unknown word gives empty, which readEvents takes as the end of the inputs. A new action must
// join this list to be readable, and its word must not be "result".
std::optional<ReplayAction> actionNamed(std::string_view word) {
    for (const ReplayAction action :
         {ReplayAction::Box, ReplayAction::Boost, ReplayAction::Pause, ReplayAction::Resume}) {
        if (actionWord(action) == word) {
            return action;
        }
    }
    return std::nullopt;
}

// The value of a line starts after its first space, so "result signal lost" arrives here as
// "signal lost" in one piece.
std::optional<AttemptEnd> endNamed(std::string_view word) {
    for (const AttemptEnd end : {AttemptEnd::Won, AttemptEnd::Lost, AttemptEnd::SignalLost}) {
        if (attemptEndName(end) == word) {
            return end;
        }
    }
    return std::nullopt;
}

// Plain decimal digits, nothing else.
std::optional<std::uint32_t> wholeNumber(std::string_view text) {
    // Ten digits are enough for the largest value, 4294967295. A ten-digit number above it, such
    // as 4294967296, passes here and is refused by from_chars as out of range. Leading zeros are
    // allowed: "007" is 7.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "90.0": whole units, a point and exactly one decimal.
std::optional<std::int32_t> tenthsNumber(std::string_view text) {
    const std::size_t point = text.find('.');
    // In "90.0" the point is at 2 and the size is 4, so it passes and gives 900. "90." and "90.05"
    // fail on the size, and ".5" fails below because its whole part is empty.
    if (point == std::string_view::npos || point + 2 != text.size()) {
        return std::nullopt;
    }
    const auto whole = wholeNumber(text.substr(0, point));
    const auto tenth = wholeNumber(text.substr(point + 1));
    // The bound keeps the sum below within 32 bits, at most 1000009; the callers set the real
    // limits. A sign is not a digit, so the result is never negative.
    if (!whole || !tenth || *whole > 100000) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*whole * 10 + *tenth);
}

bool printable(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and count as a control
        // character. As an unsigned value it passes, so names in UTF-8 are accepted.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> hashNumber(std::string_view text) {
    // Sixteen hexadecimal digits fill 64 bits exactly, so the conversion below cannot overflow and
    // its result needs no check. Capital letters are refused.
    if (text.size() != 16) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return std::nullopt;
        }
    }
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

// Both views point into the text being parsed and live no longer than it does.
struct KeyedLine {
    std::string_view key;
    std::string_view value;
};

// Splits the text into lines; a last line without its line feed is the sign of a file
// cut short, and is refused rather than read as a shorter number.
class Lines {
  public:
    explicit Lines(std::string_view text) : text(text) {}

    bool atEnd() const { return text.empty(); }
    int number() const { return lineNumber; }

    // Gives empty in two cases: nothing is left, or the rest has no line feed. The rest is not
    // consumed then, so atEnd() still tells the two apart. From "a\nb" it hands out "a", then
    // empty with "b" left over.
    std::optional<std::string_view> next() {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        // The count is that of the line handed out last, 0 before the first. That is why a fault
        // about a line that could not be read adds 1.
        ++lineNumber;
        // Line ends turned into CR LF on the way keep their meaning.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }

  private:
    std::string_view text;
    int lineNumber = 0;
};

// Good for one run: the position in the text, the pending line and the fault all live in the
// object. The read steps return false once a fault is stored, and run() passes that fault on.
class Parser {
  public:
    explicit Parser(std::string_view text) : lines(text) {}

    ParsedReplay run() {
        Replay replay;
        // The || chain keeps the steps in file order and skips the rest after the first refusal.
        if (!readHeader(replay) || !readAim(replay) || !readEvents(replay) ||
            !readOutcome(replay)) {
            return {std::nullopt, fault};
        }
        // This refuses even one blank line after the score, because its line feed is still left in
        // the text.
        if (!lines.atEnd()) {
            return refuse(lines.number() + 1, "unexpected text after the score");
        }
        return {std::move(replay), ""};
    }

  private:
    // The next line as "key value"; empty after a refusal.
    std::optional<KeyedLine> line(std::string_view wanted) {
        const auto text = lines.next();
        if (!text) {
            if (lines.atEnd()) {
                refuse(lines.number() + 1,
                       "the file ends where '" + std::string(wanted) + "' should be (cut short?)");
            } else {
                refuse(lines.number() + 1, "the last line has no line end (cut short?)");
            }
            return std::nullopt;
        }
        // Only the first space splits, so a value may hold spaces itself. A second space right
        // after the key becomes part of the value, and a number that starts with one is refused.
        const std::size_t space = text->find(' ');
        if (space == std::string_view::npos) {
            return KeyedLine{*text, {}};
        }
        return KeyedLine{text->substr(0, space), text->substr(space + 1)};
    }

    // Reads a line that must have this key. The second argument names the kind of value for the
    // messages and is not compared with anything.
    std::optional<std::string_view> field(std::string_view key, std::string_view wanted) {
        const auto read = line(std::string(key) + " " + std::string(wanted));
        if (!read) {
            return std::nullopt;
        }
        if (read->key != key) {
            refuse(lines.number(), "expected '" + std::string(key) + " " + std::string(wanted) +
                                       "', found '" + shown(read->key) + "'");
            return std::nullopt;
        }
        return read->value;
    }

    bool readHeader(Replay& replay) {
        const auto first = lines.next();
        if (!first || !first->starts_with(magic)) {
            return refuseBool(1, "not a replay file (it does not start with 'velmora replay')");
        }
        const std::string_view version = first->substr(magic.size());
        // The whole rest of the line is compared, space included, so " 12" is not taken for
        // version 1.
        if (version == " " + std::to_string(namedLevelReplayVersion)) {
            withText = false;
        } else if (version != " " + std::to_string(replayFormatVersion)) {
            return refuseBool(1, "format version '" + shown(trimmed(version)) +
                                     "' is not one this program reads (it reads " +
                                     std::to_string(namedLevelReplayVersion) + " and " +
                                     std::to_string(replayFormatVersion) + ")");
        }
        const auto program = field("program", "VERSION");
        if (!program) {
            return false;
        }
        // The game writes its own version here, which is always printable: anything a
        // terminal would act on (C1 controls, bidirectional marks, bytes that are not
        // UTF-8) was written by someone else.
        if (program->empty() || program->size() > longestText || !isTerminalSafe(*program)) {
            return refuseBool(lines.number(), "the program version is not a plain text");
        }
        replay.programVersion = std::string(*program);
        const auto level = field("level", "NAME");
        if (!level) {
            return false;
        }
        if (level->empty() || level->size() > longestText || !printable(*level)) {
            return refuseBool(lines.number(), "the level name is not a plain text");
        }
        replay.levelName = std::string(*level);
        const auto hash = field("level-hash", "HEX");
        if (!hash) {
            return false;
        }
        const auto value = hashNumber(*hash);
        if (!value) {
            return refuseBool(lines.number(), "the level hash is not 16 hexadecimal digits");
        }
        replay.levelHash = *value;
        // A file of the first version goes straight on to the aim, and its levelText stays empty,
        // which is how the rest of the program recognises it.
        return !withText || readLevelText(replay);
    }

    // The level's lines, which must read to the hash above: a replay never plays on other
    // numbers than the ones it names.
    bool readLevelText(Replay& replay) {
        // The level's lines are not read as keys and values, so the count is what tells where they
        // end and the aim begins.
        const auto count = field("level-text", "LINES");
        if (!count) {
            return false;
        }
        const auto lineCount = wholeNumber(*count);
        if (!lineCount || *lineCount == 0 || *lineCount > mostLevelLines) {
            return refuseBool(lines.number(), "the level text's line count is not 1 to " +
                                                  std::to_string(mostLevelLines));
        }
        std::string text;
        for (std::uint32_t i = 0; i < *lineCount; ++i) {
            const auto levelLine = lines.next();
            if (!levelLine) {
                return refuseBool(lines.number() + 1, "the level text ends early (cut short?)");
            }
            if (levelLine->size() > longestLevelLine || !printable(*levelLine)) {
                return refuseBool(lines.number(),
                                  "a line of the level text is not a short plain text");
            }
            text += *levelLine;
            // Each line gets a plain line feed back, so a text whose line ends became CR LF is put
            // together again without the CR.
            text += '\n';
        }
        // The level reader's remarks are collected instead of printed, and a single one is enough
        // to refuse the text, even if the level could be played.
        std::ostringstream remarks;
        const Level level = parseLevel(text, "level.lvl", remarks);
        if (!level.playable() || !remarks.str().empty()) {
            return refuseBool(lines.number(), "the level text is not a level that can be played");
        }
        // The hash is the one the level reader worked out from these lines, not one copied from
        // the file.
        if (level.contentHash != replay.levelHash) {
            return refuseBool(lines.number(), "the level text does not read to the level hash");
        }
        replay.levelText = std::move(text);
        return true;
    }

    bool readAim(Replay& replay) {
        const auto aim = field("aim", "DEGREES");
        if (!aim) {
            return false;
        }
        const auto aimTenths = tenthsNumber(*aim);
        // Only the upper end needs a test, since tenthsNumber gives nothing below 0: "359.9" is
        // 3599 and passes, "360.0" is 3600 and does not.
        if (!aimTenths || *aimTenths >= aimTenthsPerTurn) {
            return refuseBool(lines.number(), "the aim is not 0.0 to 359.9");
        }
        replay.aimTenths = *aimTenths;
        const auto speed = field("speed", "HUD-SPEED");
        if (!speed) {
            return false;
        }
        const auto speedTenths = tenthsNumber(*speed);
        // Compared in tenths, so "1.0" is 10 and "7.0" is 70, and both ends are allowed.
        if (!speedTenths || *speedTenths < minSpeedTenths || *speedTenths > maxSpeedTenths) {
            return refuseBool(lines.number(), "the speed is not 1.0 to 7.0");
        }
        replay.speedTenths = *speedTenths;
        const auto wait = field("wait", "TICKS");
        if (!wait) {
            return false;
        }
        const auto waitTicks = wholeNumber(*wait);
        // Unlike the ticks of inputs and of the end, 0 is allowed here: the launch then comes in
        // the first tick.
        if (!waitTicks || *waitTicks > maxReplayTicks) {
            return refuseBool(lines.number(), "the wait is not a tick count up to " +
                                                  std::to_string(maxReplayTicks));
        }
        replay.waitTicks = *waitTicks;
        return true;
    }

    // Inputs up to the line that starts the outcome, which is left in `pending`.
    bool readEvents(Replay& replay) {
        // These follow the attempt from its launch, unpaused and with nothing used, so that each
        // input is checked against the ones before it.
        std::uint32_t boxes = 0;
        bool boosted = false;
        bool paused = false;
        std::uint32_t lastTick = 1;
        for (;;) {
            // The word passed here matters only for the message when the text ends too early; an
            // input is just as welcome.
            auto read = line("result");
            if (!read) {
                return false;
            }
            const auto action = actionNamed(read->key);
            // Any word that is not an action ends the inputs, a misspelt one too. No further line
            // is read before readOutcome looks at it, so the fault still names the right line.
            if (!action) {
                pending = *read;
                return true;
            }
            const auto tick = wholeNumber(read->value);
            if (!tick || *tick == 0 || *tick > maxReplayTicks) {
                return refuseBool(lines.number(), "the " + std::string(read->key) +
                                                      " tick is not 1 to " +
                                                      std::to_string(maxReplayTicks));
            }
            // Equal ticks are allowed: several inputs may act in one tick, and their order in the
            // file is the order they are played in.
            if (*tick < lastTick) {
                return refuseBool(lines.number(), "the inputs are not in the order of their ticks");
            }
            if (replay.events.size() >= maxReplayEvents) {
                return refuseBool(lines.number(),
                                  "more than " + std::to_string(maxReplayEvents) + " inputs");
            }
            switch (*action) {
                case ReplayAction::Box:
                    // Counted before the comparison, so the third box passes and the fourth is
                    // refused.
                    if (++boxes > maxBoxes) {
                        return refuseBool(lines.number(), "more than 3 boxes");
                    }
                    // A box resumes the game by itself. After "pause 10" and "box 20", a "resume
                    // 25" is therefore refused, while a new pause is fine.
                    paused = false;
                    break;
                case ReplayAction::Boost:
                    if (boosted) {
                        return refuseBool(lines.number(), "a second boost");
                    }
                    boosted = true;
                    break;
                case ReplayAction::Pause:
                case ReplayAction::Resume:
                    // Refuses an input that would change nothing: a pause needs paused to be
                    // false, a resume needs it to be true. What passes flips the state.
                    if (paused == (*action == ReplayAction::Pause)) {
                        return refuseBool(lines.number(), paused ? "a pause while paused"
                                                                 : "a resume while running");
                    }
                    paused = !paused;
                    break;
            }
            lastTick = *tick;
            replay.events.push_back({*tick, *action});
        }
    }

    bool readOutcome(Replay& replay) {
        if (pending.key != "result") {
            return refuseBool(lines.number(),
                              "expected an input or 'result', found '" + shown(pending.key) + "'");
        }
        const auto end = endNamed(pending.value);
        if (!end) {
            return refuseBool(lines.number(), "the result is not won, lost or signal lost");
        }
        replay.outcome.end = *end;
        const auto ticks = field("ticks", "N");
        if (!ticks) {
            return false;
        }
        const auto tickCount = wholeNumber(*ticks);
        if (!tickCount || *tickCount == 0 || *tickCount > maxReplayTicks) {
            return refuseBool(lines.number(),
                              "the ticks are not 1 to " + std::to_string(maxReplayTicks));
        }
        // The ticks never decrease, so the last input has the highest one and checking it covers
        // them all. An input in the very tick of the end is allowed.
        if (!replay.events.empty() && replay.events.back().tick > *tickCount) {
            return refuseBool(lines.number(), "an input comes after the attempt's end");
        }
        replay.outcome.ticks = *tickCount;
        const auto score = field("score", "N");
        if (!score) {
            return false;
        }
        // No limit of its own: 0 and every value up to 4294967295 are read.
        const auto points = wholeNumber(*score);
        if (!points) {
            return refuseBool(lines.number(), "the score is not a whole number");
        }
        replay.outcome.score = *points;
        return true;
    }

    // Serves the version message only, where the space before the number would end up inside the
    // quotes.
    static std::string_view trimmed(std::string_view text) {
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        return text;
    }

    // A word of the file in a message: printable, and short.
    static std::string shown(std::string_view text) {
        std::string result;
        // Goes by bytes, so a character of several bytes in UTF-8 becomes several question marks.
        // With the dots the result is at most 27 characters long.
        for (std::size_t i = 0; i < text.size() && i < 24; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            result += (byte >= 0x20 && byte < 0x7f) ? text[i] : '?';
        }
        if (text.size() > 24) {
            result += "...";
        }
        return result;
    }

    // Storing the fault is what counts: line() and field() ignore the returned value, and run()
    // reads the member.
    ParsedReplay refuse(int lineNumber, const std::string& why) {
        fault = "line " + std::to_string(lineNumber) + ": " + why;
        return {std::nullopt, fault};
    }

    // For the steps that answer with a bool, so that a refusal fits in one return.
    bool refuseBool(int lineNumber, const std::string& why) {
        refuse(lineNumber, why);
        return false;
    }

    Lines lines;
    bool withText = true;
    // Filled by readEvents and used by readOutcome, so the two must run in that order.
    KeyedLine pending;
    std::string fault;
};

}  // namespace

// Turns 905 into "90.5" and 7 into "0.7". The number must not be negative, as the remainder would
// carry a minus sign of its own.
std::string tenthsText(std::int32_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Writes the fields as they are, without checking them; the limits are applied when the text is
// read.
std::string formatReplay(const Replay& replay) {
    std::string text;
    const bool withText = !replay.levelText.empty();
    // The version follows from whether there is a level text, so a replay read from a
    // first-version file is written as one again.
    text += std::string(magic) + " " +
            std::to_string(withText ? replayFormatVersion : namedLevelReplayVersion) + "\n";
    text += "program " + replay.programVersion + "\n";
    text += "level " + replay.levelName + "\n";
    text += "level-hash " + contentHashText(replay.levelHash) + "\n";
    if (withText) {
        std::size_t lineCount = 0;
        for (const char c : replay.levelText) {
            lineCount += c == '\n' ? 1 : 0;
        }
        // The count must match what the reader will find: "a\nb" has one line feed but two lines,
        // so one is added here and the missing line feed is put in below. The text is not empty
        // here, which back() needs.
        const bool ended = replay.levelText.back() == '\n';
        text += "level-text " + std::to_string(lineCount + (ended ? 0 : 1)) + "\n";
        text += replay.levelText;
        if (!ended) {
            text += '\n';
        }
    }
    text += "aim " + tenthsText(replay.aimTenths) + "\n";
    text += "speed " + tenthsText(replay.speedTenths) + "\n";
    text += "wait " + std::to_string(replay.waitTicks) + "\n";
    for (const ReplayEvent& event : replay.events) {
        text += std::string(actionWord(event.action)) + " " + std::to_string(event.tick) + "\n";
    }
    text += "result " + std::string(attemptEndName(replay.outcome.end)) + "\n";
    text += "ticks " + std::to_string(replay.outcome.ticks) + "\n";
    text += "score " + std::to_string(replay.outcome.score) + "\n";
    return text;
}

// The replay handed back owns copies of its strings, so the text may go away after the call.
ParsedReplay parseReplay(std::string_view text) {
    return Parser(text).run();
}

}  // namespace velmora
