#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "progress/progress_file.hpp"
#include "progress/progress_keeper.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

class ProgressFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-progress-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        file = root / "data" / "velmora" / progressFileName;
    }
    void TearDown() override {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path root;
    fs::path file;
};

TEST(ProgressFolder, FollowsTheDataHomeConvention) {
    EXPECT_EQ(progressFolder("/data", "/home/a"), fs::path("/data/velmora"));
    EXPECT_EQ(progressFolder(nullptr, "/home/a"), fs::path("/home/a/.local/share/velmora"));
    EXPECT_EQ(progressFolder("", "/home/a"), fs::path("/home/a/.local/share/velmora"));
    EXPECT_EQ(progressFolder("relative", "/home/a"), fs::path("/home/a/.local/share/velmora"))
        << "a relative data home is ignored";
    EXPECT_EQ(progressFolder(nullptr, nullptr), fs::path());
}

TEST_F(ProgressFile, SavedProgressReadsBackAndCreatesTheFolder) {
    Progress progress;
    progress["01-first-flight"] = {true, 200, 1};
    progress["02-long-throw"] = {};
    ASSERT_EQ(saveProgress(file, progress), std::nullopt);
    const LoadedProgress loaded = loadProgress(file);
    EXPECT_EQ(loaded.message, std::nullopt);
    EXPECT_EQ(loaded.progress, progress);
    // Nothing but the file is left behind in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(ProgressFile, AMissingFileIsAnEmptyStartWithoutAMessage) {
    const LoadedProgress loaded = loadProgress(file);
    EXPECT_TRUE(loaded.progress.empty());
    EXPECT_EQ(loaded.message, std::nullopt);
}

TEST_F(ProgressFile, AnUnusableFileIsOneLineAndNoProgress) {
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"garbage",
         "\x7f"
         "ELF\x02\x01\n",
         "is damaged (line 1 is not a progress header)"},
        {"truncated", "velmora progress 1\n1 200 1 a\n", "is damaged (the end line is missing)"},
        {"huge", "velmora progress 1\n" + std::string(2 << 20, 'x'), "is damaged (far too large)"},
    };
    for (const auto& c : cases) {
        write(file, c.text);
        const LoadedProgress loaded = loadProgress(file);
        EXPECT_TRUE(loaded.progress.empty()) << c.name;
        ASSERT_TRUE(loaded.message) << c.name;
        EXPECT_EQ(*loaded.message, "Progress file " + file.string() + " " + c.expected +
                                       "; playing on with no saved progress")
            << c.name;
        EXPECT_EQ(loaded.message->find('\n'), std::string::npos) << c.name;
    }
    fs::remove(file);
    fs::create_directories(file);
    const LoadedProgress folder = loadProgress(file);
    ASSERT_TRUE(folder.message);
    EXPECT_NE(folder.message->find("cannot be read (not a regular file)"), std::string::npos);
}

TEST_F(ProgressFile, ASaveReplacesADamagedFileWhole) {
    write(file, "velmora progress 1\n1 200 1 a\n" + std::string(5000, '#'));
    Progress progress;
    progress["b"] = {true, 100, 2};
    ASSERT_EQ(saveProgress(file, progress), std::nullopt);
    EXPECT_EQ(contents(file), "velmora progress 1\n1 100 2 b\nend 1\n");
}

TEST_F(ProgressFile, AFailedSaveLeavesTheOldFileAsItWas) {
    Progress old;
    old["a"] = {true, 200, 1};
    ASSERT_EQ(saveProgress(file, old), std::nullopt);
    const std::string before = contents(file);
    // The temporary file cannot be made: its name is taken by a folder.
    fs::path blocker = file;
    blocker += ".new-" + std::to_string(::getpid());
    fs::create_directories(blocker / "inside");
    Progress changed;
    changed["b"] = {true, 300, 4};
    const auto failure = saveProgress(file, changed);
    ASSERT_TRUE(failure);
    EXPECT_EQ(contents(file), before);
    EXPECT_TRUE(fs::exists(blocker / "inside")) << "nothing of another's is removed";
}

TEST_F(ProgressFile, AnUnwritablePlaceIsReportedNotFatal) {
    // A file where the data folder should be: no one, not even root, can write in it.
    write(root / "data", "not a folder");
    Progress progress;
    progress["a"] = {true, 200, 1};
    const auto failure = saveProgress(file, progress);
    ASSERT_TRUE(failure);
    EXPECT_EQ(cannotSaveMessage(file.parent_path(), *failure),
              "Progress cannot be saved in " + file.parent_path().string() + " (" + *failure + ")");
    const auto judged = unwritableReason(file.parent_path());
    ASSERT_TRUE(judged);
    EXPECT_EQ(*judged, (root / "data").string() + " is not a folder");
    EXPECT_EQ(loadProgress(file).progress, Progress{});
}

TEST_F(ProgressFile, AReadOnlyFolderIsJudgedBeforeAnyWrite) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    fs::create_directories(file.parent_path());
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(unwritableReason(file.parent_path()));
    EXPECT_TRUE(saveProgress(file, {}));
    fs::permissions(file.parent_path(), fs::perms::owner_all);
}

TEST_F(ProgressFile, AFolderStillToBeMadeIsJudgedByItsParent) {
    EXPECT_EQ(unwritableReason(root / "a" / "b" / "velmora"), std::nullopt);
    EXPECT_TRUE(unwritableReason({}));
}

TEST_F(ProgressFile, ForgettingRemovesTheFileAndToleratesNone) {
    ASSERT_EQ(saveProgress(file, {}), std::nullopt);
    EXPECT_EQ(forgetProgress(file), std::nullopt);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(forgetProgress(file), std::nullopt);
}

}  // namespace

namespace {

TEST_F(ProgressFile, TheKeeperTellsOnceAndSavesEachChange) {
    write(file, "velmora progress 1\nnonsense\n");
    std::ostringstream out;
    ProgressKeeper keeper(file.parent_path(), out);
    EXPECT_EQ(out.str(), "Progress file " + file.string() +
                             " is damaged (line 2: expected three numbers and a level name); "
                             "playing on with no saved progress\n");
    EXPECT_TRUE(keeper.progress().empty());
    EXPECT_FALSE(keeper.saveProblem());

    keeper.take({{"a", false, 0, 1}, {"a", true, 200, 1}});
    EXPECT_EQ(contents(file), "velmora progress 1\n1 200 1 a\nend 1\n");
    keeper.take({{"a", true, 100, 2}});
    EXPECT_EQ(contents(file), "velmora progress 1\n1 200 1 a\nend 1\n");

    // The folder becomes unusable: told once, kept as the reason, the records go on.
    fs::remove_all(file.parent_path());
    write(file.parent_path(), "a file");
    keeper.take({{"b", true, 200, 1}});
    keeper.take({{"c", true, 200, 1}});
    const std::string told = out.str().substr(out.str().find('\n') + 1);
    EXPECT_EQ(told.rfind("Progress cannot be saved in " + file.parent_path().string(), 0), 0u);
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
    EXPECT_TRUE(keeper.saveProblem());
    EXPECT_EQ(keeper.progress().size(), 3u);

    std::ostringstream quiet;
    ProgressKeeper unwritable(file.parent_path(), quiet);
    EXPECT_TRUE(unwritable.saveProblem()) << "judged at the start for the screen";
    EXPECT_EQ(quiet.str(), "") << "but not printed until a save fails";
}

}  // namespace
