/*
 * Checks the text format of saved progress and the rules by which attempts change the records. The
 * text tests send a map from level names to records through formatProgress and parseProgress in
 * both directions, and expect the reader to refuse a damaged text whole, with a fault that names
 * the reason. The record tests feed recordAttempt a run of attempts, and an expectation there
 * rests on what the calls before it left in the map, so their order matters. salvageProgress
 * stands beside the reader as the lenient way in, which takes level lines without a header or an
 * end line.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/progress.hpp"

using namespace velmora;

namespace {

// A level line holds the state, the score, the attempts and then the name, which runs to the end
// of the line and so may contain spaces. The end line counts the levels. The levels stand in the
// order of their names because formatProgress writes them so, and tests compare its output with
// this text byte for byte.
constexpr const char* sample =
    "velmora progress 1\n"
    "1 300 2 01-first-flight\n"
    "0 0 0 level with spaces\n"
    "end 2\n";

TEST(ProgressText, RoundTripKeepsEveryRecord) {
    Progress progress;
    progress["01-first-flight"] = {true, 300, 2};
    // A default record is a level tried but not won, written as "0 0 0".
    progress["level with spaces"] = {};
    // 4294967295 is the largest value 32 unsigned bits hold; both numbers must survive the trip
    // unclipped.
    progress["z"] = {true, 4294967295u, 4294967295u};
    const ParsedProgress parsed = parseProgress(formatProgress(progress));
    ASSERT_FALSE(parsed.fault) << *parsed.fault;
    EXPECT_EQ(parsed.progress, progress);
    EXPECT_EQ(formatProgress(parseProgress(sample).progress), sample);
    // No records still give a header and an end line, so a player without progress differs from an
    // empty file, which the reader refuses.
    EXPECT_EQ(formatProgress({}), "velmora progress 1\nend 0\n");
}

TEST(ProgressText, DamagedTextIsRefusedWhole) {
    // The state field depends on the version: 2 is refused under version 1, while under version 2
    // the refused value is 3. An end line with the right count but no newline is still cut short.
    // 99999999999 does not fit 32 bits. A win after 0 attempts and a score of 100 without a win
    // contradict themselves.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"", "line 1 is not a progress header"},
        {"velmora progress 4\nend 0\n", "line 1 is not a progress header"},
        {"velmora progress 2\n3 300 2 a\nend 1\n", "line 2: expected three numbers"},
        {"velmora progress 1\n1 300 2 a\n", "the end line is missing"},
        {"velmora progress 1\n1 300 2 a\nend 1", "the last line is cut short"},
        {"velmora progress 1\n1 300 2 a\nend 2\n", "line 3: the level count does not match"},
        {"velmora progress 1\n1 300 2 a\nend 1\nx\n", "line 4: text after the end line"},
        {"velmora progress 1\n2 300 2 a\nend 1\n", "line 2: expected three numbers"},
        {"velmora progress 1\n1 -3 2 a\nend 1\n", "line 2: expected three numbers"},
        {"velmora progress 1\n1 99999999999 2 a\nend 1\n", "line 2: expected three numbers"},
        {"velmora progress 1\n1 300 a\nend 1\n", "line 2: expected three numbers"},
        {"velmora progress 1\n1 300 0 a\nend 1\n", "line 2: a record that contradicts itself"},
        {"velmora progress 1\n0 100 0 a\nend 1\n", "line 2: a record that contradicts itself"},
        {"velmora progress 1\n1 300 2 \nend 1\n", "line 2: a record without a level name"},
        {"velmora progress 1\n1 300 2 a\n1 100 1 a\nend 2\n", "line 3: the level 'a' twice"},
        {"velmora progress 1\r\n1 300 2 a\r\nend 1\r\n", "line 1 is not a progress header"},
    };
    for (const auto& c : cases) {
        const ParsedProgress parsed = parseProgress(c.text);
        // An assertion, not an expectation, because the lines below dereference the fault.
        ASSERT_TRUE(parsed.fault) << c.text;
        EXPECT_NE(parsed.fault->find(c.fault), std::string::npos)
            << c.text << " -> " << *parsed.fault;
        EXPECT_TRUE(parsed.progress.empty()) << c.text;
    }
}

// The lengths run from 0, the empty text, to one less than the whole, which loses just the final
// newline. The end line makes the cuts between two level lines noticeable, where what is left
// would otherwise look complete.
TEST(ProgressText, EveryCutOfAGoodFileIsNoticed) {
    const std::string text = sample;
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_TRUE(parseProgress(text.substr(0, length)).fault) << "cut at " << length;
    }
}

// recordAttempt returns whether it changed the records. Score and attempts are kept apart, the
// highest of one and the fewest of the other: 200 in 5, then 100 in 3, then 400 in 9 leave 400 in
// 3, a pair that no single attempt made.
TEST(ProgressRecords, KeepTheBestOfEveryWin) {
    Progress progress;
    // The score of 100 is dropped, yet the call returns true, since the level now has a record as
    // tried.
    EXPECT_TRUE(recordAttempt(progress, "a", false, 100, 1));
    EXPECT_EQ(progress["a"], (LevelRecord{false, 0, 0})) << "a lost attempt scores nothing";
    EXPECT_FALSE(recordAttempt(progress, "a", false, 0, 2)) << "nothing new to keep";
    EXPECT_TRUE(recordAttempt(progress, "a", true, 200, 5));
    EXPECT_EQ(progress["a"], (LevelRecord{true, 200, 5}));
    EXPECT_TRUE(recordAttempt(progress, "a", true, 100, 3));
    EXPECT_EQ(progress["a"], (LevelRecord{true, 200, 3})) << "fewer attempts, lower score";
    EXPECT_TRUE(recordAttempt(progress, "a", true, 400, 9));
    EXPECT_EQ(progress["a"], (LevelRecord{true, 400, 3})) << "higher score, more attempts";
    EXPECT_FALSE(recordAttempt(progress, "a", true, 400, 3));
    EXPECT_FALSE(recordAttempt(progress, "a", false, 0, 1)) << "a later loss forgets no win";
    // A line break in a name would split its record over two lines of the file, so the name is
    // turned away; the size below shows that no entry was left behind.
    EXPECT_FALSE(recordAttempt(progress, "bad\nname", true, 200, 1));
    EXPECT_EQ(progress.size(), 1u);
}

// A win made with hints is marked until the level is won without one; files without such
// a win stay in the first format, which games from before hints read, and files of the
// first format still read.
TEST(ProgressRecords, AWinWithHintsIsMarkedUntilOneWithout) {
    Progress progress;
    EXPECT_TRUE(recordAttempt(progress, "a", false, 0, 1, true));
    EXPECT_FALSE(progress["a"].hinted) << "only a win is marked";
    EXPECT_TRUE(recordAttempt(progress, "a", true, 200, 2, true));
    EXPECT_EQ(progress["a"], (LevelRecord{true, 200, 2, true}));
    // Neither number improves here, 100 being below 200 and 5 above 2; the cleared mark alone
    // makes this a change.
    EXPECT_TRUE(recordAttempt(progress, "a", true, 100, 5, false));
    EXPECT_EQ(progress["a"], (LevelRecord{true, 200, 2, false}));
    EXPECT_FALSE(recordAttempt(progress, "a", true, 200, 2, true)) << "a hinted win adds no mark";
    EXPECT_TRUE(recordAttempt(progress, "b", true, 100, 1, false));
    EXPECT_FALSE(recordAttempt(progress, "b", true, 100, 1, true));
    EXPECT_FALSE(progress["b"].hinted);

    // One win with hints is enough to move the whole file to version 2. That win is written with
    // state 2, while the other levels keep the 0 and 1 of the first format.
    Progress marked;
    marked["with hints"] = {true, 300, 4, true};
    marked["plain"] = {true, 100, 1};
    marked["tried"] = {};
    const std::string text = formatProgress(marked);
    EXPECT_EQ(text,
              "velmora progress 2\n"
              "1 100 1 plain\n"
              "0 0 0 tried\n"
              "2 300 4 with hints\n"
              "end 3\n");
    const ParsedProgress parsed = parseProgress(text);
    ASSERT_FALSE(parsed.fault) << *parsed.fault;
    EXPECT_EQ(parsed.progress, marked);
    EXPECT_EQ(salvageProgress(text), marked) << "salvage keeps the mark";
    // Salvage merges two records of one level much as recordAttempt merges wins: the higher score,
    // 300, and the fewer attempts, 4, both come from the first line, and the second line gives
    // just its missing mark.
    EXPECT_EQ(salvageProgress("2 300 4 a\n1 200 9 a\n")["a"], (LevelRecord{true, 300, 4, false}))
        << "of two records of one level, one without hints clears the mark";

    // A file of the first format reads as it did, and is written back the same.
    const ParsedProgress old = parseProgress(sample);
    ASSERT_FALSE(old.fault);
    EXPECT_FALSE(old.progress.at("01-first-flight").hinted);
    EXPECT_EQ(formatProgress(old.progress), sample);
}

// Medals: the third version, written only when a level holds one, each level's medals on
// a line of their own after its record, so that every level line stays one that the games
// before medals read (and salvage) as they always did.
TEST(ProgressRecords, MedalsAreKeptInTheThirdVersionAndNeverTakenBack) {
    Progress progress;
    EXPECT_FALSE(recordAttempt(progress, "a", false, 0, 0, false, 0b0001));
    EXPECT_TRUE(progress.empty()) << "medals alone need a won level, and make no record";
    EXPECT_TRUE(recordAttempt(progress, "a", false, 0, 1));
    EXPECT_FALSE(recordAttempt(progress, "a", false, 0, 0, false, 0b0001));
    EXPECT_EQ(progress["a"].medals, 0) << "a level not won holds no medal";
    // Medals add up as bits: 0b0101 joined with 0b0011 gives 0b0111, while the weaker second win
    // leaves the score at 200 and the attempts at 2.
    EXPECT_TRUE(recordAttempt(progress, "a", true, 200, 2, false, 0b0101));
    EXPECT_TRUE(recordAttempt(progress, "a", true, 100, 3, false, 0b0011));
    EXPECT_EQ(progress["a"], (LevelRecord{true, 200, 2, false, 0b0111}));
    EXPECT_FALSE(recordAttempt(progress, "a", true, 200, 2, false, 0b0100)) << "nothing new";
    EXPECT_TRUE(recordAttempt(progress, "b", true, 400, 1, true, 0xff));
    EXPECT_EQ(progress["b"].medals, allMedalBits) << "only the bits of real medals";
    // Medals proven after the win change nothing else of the record, its hints mark included.
    EXPECT_TRUE(recordAttempt(progress, "c", true, 100, 4, true));
    EXPECT_TRUE(recordAttempt(progress, "c", false, 0, 0, false, 0b0010));
    EXPECT_EQ(progress["c"], (LevelRecord{true, 100, 4, true, 0b0010}));
    // Taken out again so that the text below lists four levels.
    progress.erase("c");

    progress["tried"] = {};
    progress["plain"] = {true, 300, 1};
    // The end line says 4, the number of levels, although six lines stand between it and the
    // header: medal lines are not counted.
    const std::string text = formatProgress(progress);
    EXPECT_EQ(text,
              "velmora progress 3\n"
              "1 200 2 a\n"
              "medals landed,quick,swift a\n"
              "2 400 1 b\n"
              "medals landed,quick,swift,harvest b\n"
              "1 300 1 plain\n"
              "0 0 0 tried\n"
              "end 4\n");
    const ParsedProgress parsed = parseProgress(text);
    ASSERT_FALSE(parsed.fault) << *parsed.fault;
    EXPECT_EQ(parsed.progress, progress);
    EXPECT_EQ(salvageProgress(text), progress) << "salvage keeps the medals";
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_TRUE(parseProgress(text.substr(0, length)).fault) << "cut at " << length;
    }

    // What a game from before medals salvages from this file: every level line, as its
    // own reader takes them, and nothing made up from a medal line.
    Progress before = progress;
    for (auto& entry : before) entry.second.medals = 0;
    Progress levelLinesOnly;
    // Each line is salvaged alone, so no record can lean on a neighbour. merge takes over names
    // not yet present, and the four names differ, so nothing is dropped.
    for (const char* line : {"1 200 2 a\n", "2 400 1 b\n", "1 300 1 plain\n", "0 0 0 tried\n"}) {
        levelLinesOnly.merge(salvageProgress(line));
    }
    EXPECT_EQ(levelLinesOnly, before);
    EXPECT_TRUE(salvageProgress("medals landed a\n").empty()) << "medals need their level";
    // Unlike the reader, salvage accepts a medal line ahead of its level and a second one after
    // it, and unites them: 0b0100 and 0b0001 give 0b0101.
    EXPECT_EQ(salvageProgress("medals swift a\n1 200 2 a\nmedals landed a\n")["a"].medals, 0b0101);
}

// Every earlier version reads into the current one and is written back byte for byte.
TEST(ProgressText, EveryEarlierVersionReadsAndIsWrittenBackTheSame) {
    // The content decides the version written: the second text holds a win with hints and the
    // third a medal, so each returns under its own header. Their levels are already in name order,
    // which the exact comparison needs.
    const char* versions[] = {
        sample,
        "velmora progress 2\n1 100 1 plain\n2 300 4 with hints\nend 2\n",
        "velmora progress 3\n2 300 4 hints and medals\nmedals swift hints and medals\n"
        "0 0 0 tried\nend 2\n",
    };
    for (const char* text : versions) {
        const ParsedProgress parsed = parseProgress(text);
        ASSERT_FALSE(parsed.fault) << text << *parsed.fault;
        EXPECT_EQ(formatProgress(parsed.progress), text);
    }
}

TEST(ProgressText, DamagedMedalLinesAreRefused) {
    // Under version 2 a medal line is read as a level line, hence the complaint about three
    // numbers. An empty list, a trailing comma and a repeated medal are refused alike. In the last
    // case one level with medals should count as 1, so "end 2" does not match.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"velmora progress 2\n1 300 2 a\nmedals landed a\nend 1\n", "line 3: expected three"},
        {"velmora progress 3\nmedals landed a\n1 300 2 a\nend 1\n",
         "line 2: medals for a level not won before them"},
        {"velmora progress 3\n0 0 0 a\nmedals landed a\nend 1\n", "line 3: medals for a level"},
        {"velmora progress 3\n1 300 2 a\nmedals gold a\nend 1\n", "line 3: expected medals"},
        {"velmora progress 3\n1 300 2 a\nmedals landed,landed a\nend 1\n", "expected medals"},
        {"velmora progress 3\n1 300 2 a\nmedals landed, a\nend 1\n", "expected medals"},
        {"velmora progress 3\n1 300 2 a\nmedals  a\nend 1\n", "expected medals"},
        {"velmora progress 3\n1 300 2 a\nmedals landed \nend 1\n", "medals without a level"},
        {"velmora progress 3\n1 300 2 a\nmedals landed a\nmedals swift a\nend 1\n",
         "line 4: the medals of 'a' twice"},
        {"velmora progress 3\n1 300 2 a\nmedals landed a\nend 2\n", "the level count"},
    };
    for (const auto& c : cases) {
        const ParsedProgress parsed = parseProgress(c.text);
        ASSERT_TRUE(parsed.fault) << c.text;
        EXPECT_NE(parsed.fault->find(c.fault), std::string::npos)
            << c.text << " -> " << *parsed.fault;
    }
}

}  // namespace
