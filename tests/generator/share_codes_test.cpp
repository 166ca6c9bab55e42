// Codes for levels, replays and generated skies: every shipped level, the tool's own-level
// fixtures and replays of each go out as a code and come back as the same bytes, and every
// code that is not whole is refused in one line that says what is wrong with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "generator/daily_sky.hpp"
#include "generator/generator_version.hpp"
#include "generator/opened_code.hpp"
#include "generator/sky_code.hpp"
#include "levels/level_code.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "replay/carried_level.hpp"
#include "replay/replay_code.hpp"
#include "replay/replay_player.hpp"
#include "replay/replay_text.hpp"

namespace velmora {
namespace {

// Looks directly inside the two folders and not in their subfolders; directory_iterator throws
// when a folder is missing, which fails the test that asked.
std::vector<std::filesystem::path> levelFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"/levels", "/tests/tools/fixtures"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + folder)) {
            if (entry.path().extension() == ".lvl")
                files.push_back(entry.path());
        }
    }
    // The order of a directory listing is unspecified, so the paths are sorted to give the same
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// A level read with a remark (a heavy moon) is never offered from a code, so it is left
// out here (`remarked`).
Level readQuietly(const std::filesystem::path& file, bool* remarked = nullptr) {
    // The reader's remarks stay in this local stream; the caller learns through `remarked` whether
    // there were any, not what they said.
    std::ostringstream remarks;
    Level level = readLevelFile(file.string(), remarks);
    // A level that is not playable is returned without its bodies registered, so callers that may
    // meet one check playable() first.
    if (level.playable())
        level.registerBodies();
    if (remarked != nullptr)
        *remarked = !remarks.str().empty();
    return level;
}

// A flight with a box and a pause on the level, its outcome as playing it gives.
Replay flownReplay(const Level& level) {
    Replay replay;
    replay.programVersion = "1.0.0";
    replay.levelName = level.name;
    replay.levelHash = level.contentHash;
    // Carrying the text is what makes formatReplay write the second format; the test of the first
    // version clears this field to get the older one.
    replay.levelText = level.text;
    replay.aimTenths = 453;
    replay.speedTenths = 41;
    replay.events = {
        {20, ReplayAction::Box}, {30, ReplayAction::Pause}, {40, ReplayAction::Resume}};
    // A provisional length for the playback below; the outcome is then replaced by what that
    // playback reports.
    replay.outcome.ticks = 2000;
    const ReplayPlayback played = playReplay(level, replay);
    // A playback that reports no end is recorded as lost.
    replay.outcome = {played.end.value_or(AttemptEnd::Lost), played.ticks, played.score};
    // The last event stands at tick 40, so a shorter flight would hold events past its end. They
    // are dropped together: cutting a flight of 35 ticks at its end would keep the pause at 30
    // without its resume at 40.
    if (replay.outcome.ticks < 40)
        replay.events.clear();
    return replay;
}

TEST(ShareCodes, EveryLevelAndAReplayOfItComeBackAsTheSameBytes) {
    std::size_t playable = 0;
    for (const auto& file : levelFiles()) {
        SCOPED_TRACE(file.string());
        bool remarked = false;
        const Level level = readQuietly(file, &remarked);
        // Such files are skipped, not failed; the count at the end of the test keeps the skipping
        // from hiding a broken reader.
        if (!level.playable() || remarked)
            continue;
        ++playable;
        const std::string code = levelCode(level);
        EXPECT_LE(code.size(), 400u);
        const ReadCode read = openCode(code);
        ASSERT_TRUE(read.opened) << read.fault;
        ASSERT_EQ(read.opened->kind, CodeKind::Level);
        EXPECT_EQ(read.opened->levelText, level.text);
        std::ostringstream remarks;
        // The text is parsed under another file name and must still give the same hash, so the
        // hash may not depend on that name.
        EXPECT_EQ(parseLevel(read.opened->levelText, "x.lvl", remarks).contentHash,
                  level.contentHash);

        const Replay replay = flownReplay(level);
        const std::string replayText = formatReplay(replay);
        const std::string flight = *replayCode(replay);
        EXPECT_LE(flight.size(), 600u);
        const ReadCode again = openCode(flight);
        ASSERT_TRUE(again.opened) << again.fault;
        ASSERT_EQ(again.opened->kind, CodeKind::Replay);
        EXPECT_EQ(formatReplay(*again.opened->replay), replayText);
        // Played on the level it carries, it is the flight recorded.
        const auto carried = carriedLevel(*again.opened->replay);
        ASSERT_TRUE(carried);
        // Both playbacks use the same recorded input, one on the level rebuilt from the code and
        // one on the level from the file, so a difference points to the carried level or the
        // reopened replay.
        EXPECT_EQ(playbackLine(playReplay(*carried, *again.opened->replay)),
                  playbackLine(playReplay(level, replay)));
    }
    // Without this floor the test would pass with no level tried at all.
    EXPECT_GE(playable, 15u);
}

TEST(ShareCodes, ASkyCodeIsItsSeedDifficultyAndGeneratorVersion) {
    // Seed 0 and highestSeed are tried beside an ordinary seed, with the lowest and highest
    // difficulties among them.
    for (const EndlessLevel sky :
         {EndlessLevel{0, 1}, EndlessLevel{4021, 3}, EndlessLevel{highestSeed, 5}}) {
        const std::string code = skyCode(sky);
        // For seed 4021 at difficulty 3 the part after the version is ".4021-3-". What follows the
        // last dash is not pinned here.
        EXPECT_TRUE(code.starts_with("velmora-sky-" + std::to_string(generatorVersion) + "." +
                                     std::to_string(sky.seed) + "-" +
                                     std::to_string(sky.difficulty) + "-"))
            << code;
        // A blank in front and a line ending behind, as pasting may add, must not matter, while a
        // blank inside a code is refused in the next test.
        const ReadCode read = openCode(" " + code + "\r\n");
        ASSERT_TRUE(read.opened) << read.fault;
        EXPECT_EQ(read.opened->kind, CodeKind::Sky);
        EXPECT_EQ(read.opened->sky.seed, sky.seed);
        EXPECT_EQ(read.opened->sky.difficulty, sky.difficulty);
    }
}

TEST(ShareCodes, ACodeNotWholeIsRefusedInOneLineSayingWhy) {
    std::ostringstream remarks;
    const Level level = readQuietly(std::string(VELMORA_SOURCE_DIR) + "/levels/05-slingshot.lvl");
    const std::string code = levelCode(level);
    const std::string flight = *replayCode(flownReplay(level));
    std::string altered = code;
    // An 'A' becomes 'B' and anything else becomes 'A', so the character surely changes and the
    // length stays the same.
    altered[code.size() / 2] = altered[code.size() / 2] == 'A' ? 'B' : 'A';
    std::string alteredFlight = flight;
    alteredFlight[flight.size() - 3] = alteredFlight[flight.size() - 3] == 'x' ? 'y' : 'x';
    // Everything from the dot on is kept, so the version number is the one difference and the
    // refusal must come from it.
    const std::string newer = "velmora-level-2" + code.substr(code.find('.'));
    const std::string sky = skyCode({4021, 3});
    std::string alteredSky = sky;
    // The prefix "velmora-sky-" takes 12 characters, so a search from 13 starts past the first
    // digit of the version and finds the dash behind the seed. The digit before it changes,
    // turning 4021 into 4029 while the ending stays that of the old seed.
    alteredSky[sky.find('-', 13) - 1] = '9' == alteredSky[sky.find('-', 13) - 1] ? '8' : '9';
    struct Case {
        std::string code;
        std::string fault;
    };
    // Each fault is a part of the expected message. The 16000 letters with their 16-character
    // prefix stay under the limit of 16384, so that code gets past the length check, which the
    // 20000 digits do not.
    const Case cases[] = {
        {code.substr(0, code.size() - 5), "the level code is cut short"},
        {code.substr(0, code.find('.') + 1), "the level code is cut short"},
        {flight.substr(0, flight.size() / 2), "the replay code is cut short"},
        {code + "AAAA", "the level code is altered (it goes on after its end)"},
        {altered, "the level code is altered"},
        {alteredFlight, "the replay code is altered"},
        {code.substr(0, 20) + "*" + code.substr(21), "the level code is altered"},
        {newer, "the level code is of version 2, from a newer Velmora (this one reads version 1)"},
        {"velmora-replay-7" + flight.substr(flight.find('.')), "from a newer Velmora"},
        {"velmora-sky-" + std::to_string(generatorVersion + 1) + ".4021-3-0000",
         "the sky code is of generator version " + std::to_string(generatorVersion + 1) +
             ", from a newer Velmora"},
        {alteredSky, "the sky code is altered"},
        {sky.substr(0, sky.size() - 2), "the sky code is cut short"},
        {"velmora-level-" + std::string(20000, '1'), "the code is longer than 16384 characters"},
        {"velmora-level-1." + std::string(16000, 'A'), "the level code"},
        {"hello", "not a Velmora code"},
        {"velmora-house-1.AAAA", "not a Velmora code"},
        {"velmora-level-1.abc def", "not one line of printable characters"},
        {"velmora-level-1.\x1b[2J", "not one line of printable characters"},
        {"", "the code is empty"},
        {"velmora-level", "not a Velmora code"},
        {"velmora-level-", "the level code is cut short"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 60 characters because the longest case runs to over 20000.
        SCOPED_TRACE(c.code.substr(0, 60));
        const ReadCode read = openCode(c.code);
        ASSERT_FALSE(read.opened);
        EXPECT_NE(read.fault.find(c.fault), std::string::npos) << read.fault;
        EXPECT_EQ(read.fault.find('\n'), std::string::npos);
        EXPECT_TRUE(isTerminalSafe(read.fault));
    }
}

TEST(ShareCodes, ACodeOfAPatternThatUnpacksPastTheLimitIsRefused) {
    // A run of 1048576 equal characters packs very small yet unpacks to four times the limit of
    // 262144 bytes.
    const std::string huge = packCode("level", levelCodeVersion, std::string(1 << 20, '0'));
    // The packed code must fit the length limit, or the refusal would come from its length and the
    // unpacking limit would go untested.
    ASSERT_LE(huge.size(), longestCode);
    const ReadCode read = openCode(huge);
    ASSERT_FALSE(read.opened);
    EXPECT_EQ(read.fault, "the level code unpacks to more than 262144 bytes");
    // A code of text that is no level is not offered either.
    EXPECT_EQ(openCode(packCode("level", levelCodeVersion, "0\n1\n")).fault,
              "the level code holds no level that can be played");
}

TEST(ReplayWithItsLevel, TheFirstVersionStillReadsAndTheLevelMustReadToItsHash) {
    const Level level =
        readQuietly(std::string(VELMORA_SOURCE_DIR) + "/levels/01-first-flight.lvl");
    Replay replay = flownReplay(level);
    const std::string withText = formatReplay(replay);
    EXPECT_TRUE(withText.starts_with("velmora replay 2\n"));
    EXPECT_NE(withText.find("\nlevel-text 6\n0\n2\n"), std::string::npos) << withText;
    // The same flight without its level text must be written in the first format, read back with
    // the text empty, and yield no carried level.
    Replay named = replay;
    named.levelText.clear();
    const std::string old = formatReplay(named);
    EXPECT_TRUE(old.starts_with("velmora replay 1\n"));
    const ParsedReplay oldRead = parseReplay(old);
    ASSERT_TRUE(oldRead.replay) << oldRead.fault;
    EXPECT_TRUE(oldRead.replay->levelText.empty());
    EXPECT_FALSE(carriedLevel(*oldRead.replay));

    // Another number in the carried level: the replay does not read.
    std::string changed = withText;
    // The marker is 14 characters long and the level's first two lines take 4 more, so an offset
    // of 20 lands two characters into its third line. The recorded hash is left as it was, so the
    // two no longer agree.
    const std::size_t at = changed.find("\nlevel-text 6\n") + 20;
    changed.insert(at, "1");
    const ParsedReplay refused = parseReplay(changed);
    ASSERT_FALSE(refused.replay);
    EXPECT_NE(refused.fault.find("the level text does not read to the level hash"),
              std::string::npos)
        << refused.fault;
    // Everything from the aim line on is dropped; the replay must be refused, whatever the
    // wording.
    const ParsedReplay cut = parseReplay(withText.substr(0, withText.find("aim ")));
    EXPECT_FALSE(cut.replay);
}

TEST(DailySky, OneSkyADateTheSameEveryTimeAndOnlyRealDates) {
    const auto date = dateNamed("2027-01-03");
    ASSERT_TRUE(date);
    EXPECT_EQ(dateText(*date), "2027-01-03");
    EXPECT_EQ(dailyLevelName(*date), "daily-2027-01-03");
    EXPECT_EQ(dailyDateOf("daily-2027-01-03"), date);
    const EndlessLevel sky = dailySky(*date);
    // The date is parsed anew, so the seed must follow from the date alone.
    EXPECT_EQ(sky.seed, dailySky(*dateNamed("2027-01-03")).seed);
    // 3 January 2027 is a Sunday; the Monday after starts the week at 1.
    EXPECT_EQ(sky.difficulty, 2u);
    EXPECT_EQ(dailySky(*dateNamed("2027-01-04")).difficulty, 1u);
    // 8 January 2027 is the Friday of the week that starts on the 4th, so the difficulty has gone
    // from 1 to 5 by then and is back at 2 on a Sunday.
    EXPECT_EQ(dailySky(*dateNamed("2027-01-08")).difficulty, 5u);
    EXPECT_NE(dailySky(*dateNamed("2027-01-04")).seed, sky.seed);
    // 2027 is no leap year, so it has no 29 February. The last day of 1999 is a real date and is
    // refused all the same; the others have a month 13, a month of one digit, no date form, a
    // character too many or nothing.
    for (const char* wrong :
         {"2027-02-29", "2027-13-01", "1999-12-31", "2027-1-03", "tomorrow", "2027-01-03x", ""}) {
        EXPECT_FALSE(dateNamed(wrong)) << wrong;
    }
    // The date inside a level's name is held to the calendar as well, and a name of another kind
    // gives no date.
    EXPECT_FALSE(dailyDateOf("daily-2027-02-30"));
    EXPECT_FALSE(dailyDateOf("endless-1-1"));
}

}  // namespace
}  // namespace velmora
