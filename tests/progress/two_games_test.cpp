/*
 * Runs several ProgressKeepers on one folder, in one process and in several, to show that a save
 * merges with what is on disk and does not overwrite it. The fixture tests cover interleaved and
 * concurrent saves, a reset from outside and a save that fails. The last test stands apart from
 * the fixture: it kills a saving child again and again and compares the disk with the saves the
 * child had reported through a pipe.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "progress/progress_file.hpp"
#include "progress/progress_keeper.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

class TwoGames : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-games-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    // Reads the file anew on each call, so the checks see the disk and not the memory of a keeper.
    Progress onDisk() const { return loadProgress(folder / progressFileName).progress; }

    fs::path folder;
    // Shared by the keepers of a test, so one check for an empty text covers the output of both.
    std::ostringstream out;
};

// The attempts are fixed at 1, so two wins of one level can differ only in score.
AttemptNews win(const std::string& level, std::uint32_t score = 200) {
    return {level, true, score, 1};
}

TEST_F(TwoGames, InterleavedSavesKeepBothGamesRecords) {
    // Both keepers start on an empty folder and neither is told of the other's saves; a keeper
    // that wrote only its own view would drop the other's records.
    ProgressKeeper first(folder, out);
    ProgressKeeper second(folder, out);
    first.take({win("01")});
    second.take({win("02")});
    first.take({win("03")});
    second.take({win("01", 300)});
    const Progress expected{{"01", {true, 300, 1}}, {"02", {true, 200, 1}}, {"03", {true, 200, 1}}};
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(second.progress(), expected) << "a save brings the game up to date";
    first.refresh();
    EXPECT_EQ(first.progress(), expected) << "and so does a refresh";
    EXPECT_EQ(out.str(), "");
}

// Games in separate processes saving at the same moments: no record is lost.
TEST_F(TwoGames, ConcurrentProcessesLoseNoRecord) {
    constexpr int games = 3;
    constexpr int levels = 15;
    std::vector<pid_t> children;
    for (int g = 0; g < games; ++g) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must end in _exit: returning would run TearDown and delete the folder the
        // other games are using.
        if (child == 0) {
            std::ostringstream quiet;
            ProgressKeeper keeper(folder, quiet);
            for (int l = 0; l < levels; ++l) {
                // The game number in the name keeps all levels distinct, so a record lost by any
                // process lowers the total from 3 * 15 = 45.
                keeper.take({win("g" + std::to_string(g) + "-" + std::to_string(l))});
            }
            ::_exit(keeper.saveProblem() ? 1 : 0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(onDisk().size(), static_cast<std::size_t>(games * levels));
}

// A reset while a game runs: the game's next save holds only what came after it, and a
// refresh shows the reset at once.
TEST_F(TwoGames, AResetIsSeenByARunningGame) {
    ProgressKeeper running(folder, out);
    running.take({win("01"), win("02")});
    ASSERT_EQ(forgetProgress(folder / progressFileName), std::nullopt);
    running.refresh();
    EXPECT_TRUE(running.progress().empty());
    running.take({win("03")});
    EXPECT_EQ(onDisk(), (Progress{{"03", {true, 200, 1}}}));

    // Without a refresh in between, the save alone does not bring the old records back.
    ASSERT_EQ(forgetProgress(folder / progressFileName), std::nullopt);
    // The keeper still has 03 in memory, but writes only its unsaved news on top of the file,
    // which is now gone.
    running.take({win("04")});
    EXPECT_EQ(onDisk(), (Progress{{"04", {true, 200, 1}}}));
    EXPECT_EQ(running.progress(), onDisk());
}

// A save that fails keeps its news for the next one, which then lands it.
TEST_F(TwoGames, NewsOfAFailedSaveIsSavedNextTime) {
    ProgressKeeper keeper(folder, out);
    fs::remove_all(folder);
    std::ofstream(folder) << "a file where the folder should be";
    keeper.take({win("01")});
    EXPECT_TRUE(keeper.saveFailure());
    EXPECT_EQ(keeper.saveFailure()->place, folder);
    fs::remove(folder);
    // The folder no longer exists, so this save creates it again and writes 01, still waiting from
    // the failed save, together with 02.
    keeper.take({win("02")});
    EXPECT_FALSE(keeper.saveFailure());
    EXPECT_EQ(onDisk(), (Progress{{"01", {true, 200, 1}}, {"02", {true, 200, 1}}}));
}

}  // namespace

// A game killed at random moments of its saves, round after round: every record a finished
// save reported is on disk, and the file always reads whole (nothing kept aside). Rounds
// from VELMORA_KILL_ROUNDS (default 20), figures on standard output.
TEST(KilledGame, LosesNoRecordItSaved) {
    std::string pattern = (fs::temp_directory_path() / "velmora-killed-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const char* wanted = std::getenv("VELMORA_KILL_ROUNDS");
    // With 0 rounds nothing would be confirmed, and the check on confirmed at the end fails, so an
    // empty run cannot pass.
    const int rounds = wanted != nullptr ? std::atoi(wanted) : 20;
    const auto name = [](int round, int save) {
        return "r" + std::to_string(round) + "-" + std::to_string(save);
    };
    // The fixed seed repeats the same delays in each run, though where a kill lands in a save
    // still depends on timing.
    std::mt19937 random(2026);
    int confirmed = 0;
    int lost = 0;
    int damaged = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        // What the child has written stays readable in the pipe after it is killed, which makes
        // the pipe a record of finished saves.
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            std::ostringstream quiet;
            ProgressKeeper keeper(folder, quiet);
            for (int save = 0;; ++save) {
                keeper.take({win(name(round, save))});
                // The number is sent only after take has returned without a save problem. A kill
                // between the two leaves a save unreported, which lowers confirmed but cannot
                // count as a loss.
                if (!keeper.saveProblem() && ::write(fds[1], &save, sizeof save) != sizeof save) {
                    ::_exit(1);
                }
            }
        }
        ::close(fds[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 80000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::vector<int> saved;
        // The loop ends at end of file, which comes only once every write end is closed: the
        // parent has closed its own and the child is dead.
        for (int save = 0; ::read(fds[0], &save, sizeof save) == sizeof save;) {
            saved.push_back(save);
        }
        ::close(fds[0]);
        const LoadedProgress loaded = loadProgress(folder / progressFileName);
        // A message means the load found a file it could not use whole, so each one counts as
        // damage.
        damaged += loaded.message.has_value();
        for (const int save : saved) {
            lost += loaded.progress.count(name(round, save)) == 0;
        }
        confirmed += static_cast<int>(saved.size());
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(damaged, 0);
    EXPECT_GT(confirmed, 0);
    std::printf(
        "killed game: %d kills, %d saves reported done, %d records lost, %d files kept "
        "aside\n",
        rounds, confirmed, lost, damaged);
    fs::remove_all(folder);
}
