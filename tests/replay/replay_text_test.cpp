// The replay file's text: what is written reads back the same, and anything else is
// refused with one line that says where and why.
#include <gtest/gtest.h>

#include "replay/replay_text.hpp"

using namespace velmora;

namespace {

// Must match sampleText line for line; a change here also shifts the line numbers the refusal
// cases expect. Aim and speed are held in tenths, so 3296 is written as 329.6 and 55 as 5.5.
Replay sample() {
    Replay replay;
    replay.programVersion = "1.0.0";
    replay.levelName = "05-slingshot";
    replay.levelHash = 0x0123456789abcdefu;
    replay.aimTenths = 3296;
    replay.speedTenths = 55;
    replay.waitTicks = 37;
    // Inputs may share a tick, and their order in the list then counts. The attempt is paused from
    // 40 on and a pause while paused is refused, so the box at 95 has to end that pause for the
    // second pause at 95 to be read.
    replay.events = {{12, ReplayAction::Box},   {40, ReplayAction::Boost},
                     {40, ReplayAction::Pause}, {95, ReplayAction::Box},
                     {95, ReplayAction::Pause}, {120, ReplayAction::Resume}};
    replay.outcome = {AttemptEnd::SignalLost, 1830, 300};
    return replay;
}

const std::string sampleText =
    "velmora replay 1\n"
    "program 1.0.0\n"
    "level 05-slingshot\n"
    "level-hash 0123456789abcdef\n"
    "aim 329.6\n"
    "speed 5.5\n"
    "wait 37\n"
    "box 12\n"
    "boost 40\n"
    "pause 40\n"
    "box 95\n"
    "pause 95\n"
    "resume 120\n"
    "result signal lost\n"
    "ticks 1830\n"
    "score 300\n";

TEST(ReplayText, WritesTheDocumentedLinesAndReadsThemBack) {
    EXPECT_EQ(formatReplay(sample()), sampleText);
    const ParsedReplay parsed = parseReplay(sampleText);
    // ASSERT stops the test when parsing failed, as the comparison below dereferences the result.
    ASSERT_TRUE(parsed.replay) << parsed.fault;
    EXPECT_EQ(*parsed.replay, sample());
}

TEST(ReplayText, ReadsLineEndsTurnedIntoCarriageReturnLineFeed) {
    std::string text;
    for (const char c : sampleText) {
        text += c == '\n' ? "\r\n" : std::string(1, c);
    }
    const ParsedReplay parsed = parseReplay(text);
    ASSERT_TRUE(parsed.replay) << parsed.fault;
    EXPECT_EQ(*parsed.replay, sample());
}

TEST(ReplayText, KeepsAimAndSpeedAtTheirEdges) {
    Replay replay = sample();
    // Both ends of each range, 0.0 with 1.0 and 359.9 with 7.0, then an aim of 0.5, which has no
    // whole degrees.
    for (const auto& [aim, speed] : {std::pair{0, 10}, std::pair{3599, 70}, std::pair{5, 11}}) {
        replay.aimTenths = aim;
        replay.speedTenths = speed;
        const ParsedReplay parsed = parseReplay(formatReplay(replay));
        ASSERT_TRUE(parsed.replay) << parsed.fault;
        EXPECT_EQ(*parsed.replay, replay);
    }
}

// The sample with one line replaced (an empty replacement drops it).
std::string withLine(int number, const std::string& replacement) {
    std::string text;
    // Counted from 1, as in the faults. A number past 16 matches no line and gives the sample back
    // unchanged.
    int line = 1;
    std::size_t start = 0;
    while (start < sampleText.size()) {
        // Finds a line end each time, because sampleText ends with one.
        const std::size_t end = sampleText.find('\n', start);
        const std::string original = sampleText.substr(start, end - start);
        if (line != number) {
            text += original + "\n";
        } else if (!replacement.empty()) {
            text += replacement + "\n";
        }
        start = end + 1;
        ++line;
    }
    return text;
}

// One refusal: what names the case when it fails, text is the whole file, and fault must equal the
// parser's message word for word, line number included.
struct Damaged {
    const char* what;
    std::string text;
    const char* fault;
};

TEST(ReplayText, RefusesDamagedTextWithOneLine) {
    const Damaged cases[] = {
        {"empty", "", "line 1: not a replay file (it does not start with 'velmora replay')"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01\n\x00\x00",
         "line 1: not a replay file (it does not start with 'velmora replay')"},
        {"a level file", "0\n2\n1 30 0.2 0.5 1.0 640 100 0 0\n",
         "line 1: not a replay file (it does not start with 'velmora replay')"},
        {"newer format", withLine(1, "velmora replay 3"),
         "line 1: format version '3' is not one this program reads (it reads 1 and 2)"},
        {"the second version without its level text", withLine(1, "velmora replay 2"),
         "line 5: expected 'level-text LINES', found 'aim'"},
        {"no format version", withLine(1, "velmora replay"),
         "line 1: format version '' is not one this program reads (it reads 1 and 2)"},
        {"cut after the header", sampleText.substr(0, 30),
         "line 2: the last line has no line end (cut short?)"},
        {"cut in the last number", sampleText.substr(0, sampleText.size() - 2),
         "line 16: the last line has no line end (cut short?)"},
        {"cut at a line end", sampleText.substr(0, sampleText.find("result")),
         "line 14: the file ends where 'result' should be (cut short?)"},
        {"no score", withLine(16, ""),
         "line 16: the file ends where 'score N' should be (cut short?)"},
        {"lines swapped", withLine(5, "speed 5.5"),
         "line 5: expected 'aim DEGREES', found 'speed'"},
        {"aim past a turn", withLine(5, "aim 360.0"), "line 5: the aim is not 0.0 to 359.9"},
        {"aim with two decimals", withLine(5, "aim 32.96"), "line 5: the aim is not 0.0 to 359.9"},
        {"negative aim", withLine(5, "aim -1.0"), "line 5: the aim is not 0.0 to 359.9"},
        {"speed too high", withLine(6, "speed 7.1"), "line 6: the speed is not 1.0 to 7.0"},
        {"speed in floats", withLine(6, "speed 5.5e0"), "line 6: the speed is not 1.0 to 7.0"},
        {"short hash", withLine(4, "level-hash 0123"),
         "line 4: the level hash is not 16 hexadecimal digits"},
        {"empty level name", withLine(3, "level "), "line 3: the level name is not a plain text"},
        {"terminal control in the name", withLine(3, "level \x1b[2J"),
         "line 3: the level name is not a plain text"},
        {"wait too long", withLine(7, "wait 10000001"),
         "line 7: the wait is not a tick count up to 10000000"},
        {"input at tick 0", withLine(8, "box 0"), "line 8: the box tick is not 1 to 10000000"},
        {"input with a sign", withLine(8, "box +12"), "line 8: the box tick is not 1 to 10000000"},
        {"inputs out of order", withLine(8, "box 50"),
         "line 9: the inputs are not in the order of their ticks"},
        {"unknown input", withLine(9, "warp 40"),
         "line 9: expected an input or 'result', found 'warp'"},
        {"second boost", withLine(8, "boost 12"), "line 9: a second boost"},
        {"pause while paused", withLine(11, "pause 95"), "line 11: a pause while paused"},
        {"input after the end", withLine(15, "ticks 100"),
         "line 15: an input comes after the attempt's end"},
        {"unknown result", withLine(14, "result crashed"),
         "line 14: the result is not won, lost or signal lost"},
        {"score too large", withLine(16, "score 99999999999"),
         "line 16: the score is not a whole number"},
        {"text after the score", sampleText + "score 300\n",
         "line 17: unexpected text after the score"},
    };
    for (const Damaged& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        const ParsedReplay parsed = parseReplay(damaged.text);
        // EXPECT rather than ASSERT, so the message is compared and the remaining cases run even
        // after a failure.
        EXPECT_FALSE(parsed.replay);
        EXPECT_EQ(parsed.fault, damaged.fault);
    }
}

TEST(ReplayText, RefusesAFourthBox) {
    std::string text = sampleText;
    text.replace(text.find("resume 120\n"), 11, "box 96\nbox 97\n");
    const ParsedReplay parsed = parseReplay(text);
    EXPECT_FALSE(parsed.replay);
    EXPECT_EQ(parsed.fault, "line 14: more than 3 boxes");
}

}  // namespace
