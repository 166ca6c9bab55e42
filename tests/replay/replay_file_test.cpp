// Replay files on disk and the replays the game keeps: written whole, read with one line
// for any file that cannot be used, and no file lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "replay/replay_file.hpp"
#include "replay/replay_keeper.hpp"
#include "replay/replay_text.hpp"
#include "support/level_files.hpp"

using namespace velmora;
using velmora::testing::TemporaryFolder;

namespace {

namespace fs = std::filesystem;

// Stands for a won attempt in every test here. The numbers are ticks, then score, then the hash of
// the level it was flown on. Equal arguments give equal replays, so an expected value is simply
// another call with the same numbers.
Replay win(const std::string& level, std::uint32_t ticks, std::uint32_t score,
           std::uint64_t hash = 7) {
    Replay replay;
    replay.programVersion = "1.0.0";
    replay.levelName = level;
    replay.levelHash = hash;
    replay.outcome = {AttemptEnd::Won, ticks, score};
    return replay;
}

// Reads in binary mode so that the comparisons are byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReplayFile, WritesWholeAndReadsBack) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "deep" / "er" / "a.replay";
    // The result converts to true on failure, hence ASSERT_FALSE. Neither "deep" nor "er" exists
    // yet, so the write has to create the missing folders itself.
    ASSERT_FALSE(writeReplayFile(file, win("a", 400, 200)));
    const ReadReplay read = readReplayFile(file);
    ASSERT_TRUE(read.replay) << read.message;
    EXPECT_EQ(*read.replay, win("a", 400, 200));
    // Nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
}

TEST(ReplayFile, TellsInOneLineWhyAFileCannotBeUsed) {
    TemporaryFolder folder;
    const std::string good = formatReplay(win("a", 400, 200));
    folder.write("cut.replay", good.substr(0, good.size() / 2));
    // Only the first line is swapped; the rest, from the character after the first line end, stays
    // a well-formed replay, so the refusal can come from the version alone.
    folder.write("old.replay", "velmora replay 0\n" + good.substr(good.find('\n') + 1));
    folder.write("garbage.replay", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\xff'));
    // The text begins as a good replay and exceeds the limit by exactly the length of that replay,
    // so its size is what gets it refused.
    folder.write("huge.replay", good + std::string(largestReplayFile, '\n'));
    fs::create_directories(folder.path() / "folder.replay");
    const std::string at = folder.path().string() + "/";
    const std::pair<const char*, std::string> cases[] = {
        {"cut.replay",
         "Replay " + at + "cut.replay: line 4: the last line has no line end (cut short?)"},
        {"old.replay",
         "Replay " + at +
             "old.replay: line 1: format version '0' is not one this program reads (it reads 1 "
             "and 2)"},
        {"garbage.replay",
         "Replay " + at +
             "garbage.replay: line 1: not a replay file (it does not start with 'velmora replay')"},
        {"huge.replay", "Replay " + at + "huge.replay: cannot be read (larger than " +
                            std::to_string(largestReplayFile) + " bytes)"},
        {"folder.replay", "Replay " + at + "folder.replay: cannot be read (not a regular file)"},
        {"missing.replay", "Replay " + at + "missing.replay: no such file"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        // The folder and the missing file have no bytes to compare; they leave this empty, and the
        // check after the read is skipped for them.
        const std::string before =
            fs::is_regular_file(folder.path() / name) ? contents(folder.path() / name) : "";
        const ReadReplay read = readReplayFile(folder.path() / name);
        EXPECT_FALSE(read.replay);
        EXPECT_EQ(read.message, message);
        EXPECT_EQ(read.message.find('\n'), std::string::npos);
        if (!before.empty()) {
            EXPECT_EQ(contents(folder.path() / name), before);
        }
    }
}

TEST(ReplayKeeper, KeepsTheBestWinOfEachLevelAndTheLastAttempt) {
    TemporaryFolder folder;
    std::ostringstream told;
    ReplayKeeper keeper(folder.path() / "replays", told);
    Replay lost = win("a", 90, 0);
    // Differs from a win in how it ended. Its 90 ticks are fewer than those of any win below, so
    // it would show up if ticks were compared without looking at the end.
    lost.outcome.end = AttemptEnd::Lost;

    keeper.take({win("a", 500, 200), true});
    keeper.take({win("a", 400, 100), true});  // fewer ticks, lower score
    keeper.take({win("a", 450, 200), true});  // same score, fewer ticks
    keeper.take({win("b", 300, 100), true});
    // Taken after the wins, so last.replay must hold this one while best-a.replay still holds the
    // win of 450 ticks.
    keeper.take({lost, true});

    EXPECT_EQ(keeper.bestWin("a", 7), win("a", 450, 200));
    EXPECT_EQ(keeper.bestWin("a", 8), std::nullopt);  // the level has changed since
    EXPECT_EQ(readReplayFile(folder.path() / "replays" / "best-a.replay").replay,
              win("a", 450, 200));
    EXPECT_EQ(readReplayFile(folder.path() / "replays" / "best-b.replay").replay,
              win("b", 300, 100));
    EXPECT_EQ(readReplayFile(folder.path() / "replays" / "last.replay").replay, lost);
    EXPECT_EQ(told.str(), "");

    // Another run of the game finds them; a win on the changed level replaces the old best.
    ReplayKeeper later(folder.path() / "replays", told);
    EXPECT_EQ(later.bestWin("a", 7), win("a", 450, 200));
    // Worse than the stored win on both counts, 900 ticks against 450 and score 100 against 200.
    // It still replaces it, because the stored one belongs to hash 7 and this one to hash 8.
    later.take({win("a", 900, 100, 8), true});
    EXPECT_EQ(later.bestWin("a", 8), win("a", 900, 100, 8));
}

TEST(ReplayKeeper, TellsABrokenFileOnceAndSetsItAsideBeforeKeepingANewWin) {
    TemporaryFolder folder;
    folder.write("replays/best-a.replay", "velmora replay 1\nprogram 1.0.0\nlev");
    // A readable replay under the wrong name: the file is named for level b but the text inside
    // names level c.
    folder.write("replays/best-b.replay", formatReplay(win("c", 100, 200)));
    std::ostringstream told;
    ReplayKeeper keeper(folder.path() / "replays", told);
    const fs::path broken = folder.path() / "replays" / "best-a.replay";

    EXPECT_EQ(keeper.bestWin("a", 7), std::nullopt);
    // Asked again on purpose: the text compared below holds one line for this file, not two.
    EXPECT_EQ(keeper.bestWin("a", 7), std::nullopt);
    EXPECT_EQ(keeper.bestWin("b", 7), std::nullopt);
    EXPECT_EQ(told.str(),
              "Replay " + broken.string() +
                  ": line 3: the last line has no line end (cut short?); it is not used, and set "
                  "aside before a new win is kept\n"
                  "Replay " +
                  (folder.path() / "replays" / "best-b.replay").string() +
                  ": it is a replay of another level (c); it is not used, and set aside before a "
                  "new win is kept\n");
    // The new win needs the name best-a.replay, which the broken file still holds, so taking it is
    // what moves the broken file aside.
    keeper.take({win("a", 500, 200), true});
    EXPECT_EQ(keeper.bestWin("a", 7), win("a", 500, 200));
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(broken.parent_path())) {
        // Only the start of the new name is fixed here; whatever follows it may vary.
        if (entry.path().filename().string().starts_with("best-a.replay.damaged-")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(aside[0]), "velmora replay 1\nprogram 1.0.0\nlev");
    // Another game that kept a better win meanwhile keeps it.
    ReplayKeeper other(folder.path() / "replays", told);
    other.take({win("a", 300, 200), true});
    // Beats the 500 ticks this keeper stored itself, but not the 300 the other keeper has since
    // written. It must therefore go by the file on disk and not by what it remembers, or the
    // better win would be lost.
    keeper.take({win("a", 400, 200), true});
    EXPECT_EQ(keeper.bestWin("a", 7), win("a", 300, 200));
    EXPECT_EQ(readReplayFile(broken).replay, win("a", 300, 200));
}

// A best replay that is a link out of the replays folder: not read, not set aside, not
// written over; the file it names stays as it was, and a new win is not kept there.
TEST(ReplayKeeper, ALinkOutOfTheFolderIsNeitherReadNorReplaced) {
    TemporaryFolder folder;
    // The linked file is a valid win on level a, with the same hash and fewer ticks than the one
    // taken below. Only the link can be the reason it is not used.
    folder.write("elsewhere/mine.txt", formatReplay(win("a", 100, 200)));
    fs::create_directories(folder.path() / "replays");
    const fs::path link = folder.path() / "replays" / "best-a.replay";
    fs::create_symlink(folder.path() / "elsewhere" / "mine.txt", link);
    std::ostringstream told;
    ReplayKeeper keeper(folder.path() / "replays", told);
    EXPECT_EQ(keeper.bestWin("a", 7), std::nullopt);
    keeper.take({win("a", 500, 200), true});
    const std::string reason = "a symbolic link to a place outside its folder, left as it is";
    // One line comes from asking for the best win and one from trying to keep the new one.
    EXPECT_EQ(told.str(), "Replay " + link.string() + ": " + reason + "; it is not used\n" +
                              "Replay " + link.string() + " cannot be saved (" + link.string() +
                              ": " + reason + ")\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(folder.path() / "elsewhere" / "mine.txt"), formatReplay(win("a", 100, 200)));
    // Failing to keep the best win does not stop the last attempt from being written.
    EXPECT_EQ(readReplayFile(folder.path() / "replays" / "last.replay").replay, win("a", 500, 200));
}

TEST(ReplayKeeper, KeepsNothingThatDidNotProveItself) {
    TemporaryFolder folder;
    std::ostringstream told;
    ReplayKeeper keeper(folder.path(), told);
    // The replay itself is as good as those kept in the other tests; the false flag alone keeps it
    // out of both files. The second, identical call must add no second line.
    keeper.take({win("a", 500, 200), false});
    keeper.take({win("a", 500, 200), false});
    EXPECT_FALSE(fs::exists(folder.path() / "last.replay"));
    EXPECT_FALSE(fs::exists(folder.path() / "best-a.replay"));
    EXPECT_EQ(told.str(),
              "An attempt on a did not play back the same from its inputs; its replay "
              "is not kept\n");
}

TEST(ReplayKeeper, ToldOnceWhenTheFolderTakesNoFile) {
    TemporaryFolder folder;
    // A regular file at the folder's path makes every write beneath it fail, whatever rights the
    // user running the test has.
    folder.write("replays", "a file where the folder should be");
    std::ostringstream told;
    ReplayKeeper keeper(folder.path() / "replays", told);
    keeper.take({win("a", 500, 200), true});
    keeper.take({win("a", 400, 200), true});
    const std::string lines = told.str();
    // Two attempts, each a win with a last and a best file to write, still give a single line in
    // all.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
    EXPECT_NE(lines.find("cannot be saved"), std::string::npos);
    EXPECT_EQ(contents(folder.path() / "replays"), "a file where the folder should be");
}

}  // namespace
