/*
 * Checks how level progress is found, loaded, saved and forgotten on disk, and how a keeper ties
 * loading and saving together during play. A save writes one line per level between a header and
 * an end line with the count. A load takes back a sound file, or moves a damaged one aside and
 * writes the records it could salvage to a new file. Failures come back as optional messages, so
 * an empty one means there is nothing to report. The file tests share a fixture with a temporary
 * folder of their own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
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
        // Neither data nor velmora exists yet, so a save must build both levels, and a test may
        // put something else where either should be.
        file = root / "data" / "velmora" / progressFileName;
    }
    void TearDown() override {
        // Deleting needs write and search rights on the folder, so the owner's bits are put back
        // first. This reaches only `root`; a test that locks a folder below it must unlock that
        // folder itself.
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
    // An absolute data home wins; a null, empty or relative one falls back to the home folder.
    // With neither there is no place at all, shown by an empty path.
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
    // Nothing but the file and its lock is left behind in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".progress.txt.lock", "progress.txt"}));
}

TEST_F(ProgressFile, AMissingFileIsAnEmptyStartWithoutAMessage) {
    const LoadedProgress loaded = loadProgress(file);
    EXPECT_TRUE(loaded.progress.empty());
    EXPECT_EQ(loaded.message, std::nullopt);
}

// Every file that cannot be used whole is kept aside byte for byte, its intact records are
// salvaged into a new file, and one line says what happened and how many were kept.
TEST_F(ProgressFile, ADamagedFileIsKeptAsideAndItsIntactRecordsSalvaged) {
    const std::string won01 = "1 200 1 01-first-flight\n";
    // Salvage judges each line by itself: it must have its line end, hold three numbers and a
    // name, and not contradict itself as `0 5 0 a` does. So `0 0 0 02-lo` is dropped, because its
    // name may be cut. A wrong header, end line or count does not cost the good records. For a
    // level found twice the better of each figure is taken: `1 200 3 a` and `1 100 1 a` give
    // {true, 200, 1}.
    const struct {
        const char* name;
        std::string text;
        const char* fault;
        Progress salvaged;
    } cases[] = {
        {"garbage",
         "\x7f"
         "ELF\x02\x01\n",
         "is damaged (line 1 is not a progress header)",
         {}},
        {"cut after an intact line",
         "velmora progress 1\n" + won01 + "0 0 0 02-lo",
         "is damaged (the last line is cut short)",
         {{"01-first-flight", {true, 200, 1}}}},
        {"cut inside a name",
         "velmora progress 1\n1 200 1 01-first-fl",
         "is damaged (the last line is cut short)",
         {}},
        {"cut before the end line",
         "velmora progress 1\n" + won01,
         "is damaged (the end line is missing)",
         {{"01-first-flight", {true, 200, 1}}}},
        {"no final line end",
         "velmora progress 1\n" + won01 + "end 1",
         "is damaged (the last line is cut short)",
         {{"01-first-flight", {true, 200, 1}}}},
        {"CRLF line ends",
         "velmora progress 1\r\n1 200 1 a\r\n0 0 0 b\r\nend 2\r\n",
         "is damaged (line 1 is not a progress header)",
         {{"a", {true, 200, 1}}, {"b", {}}}},
        {"newer format",
         "velmora progress 4\n1 200 1 a\nend 1\n",
         "is damaged (line 1 is not a progress header)",
         {{"a", {true, 200, 1}}}},
        {"bad line between good ones",
         "velmora progress 1\n1 200 1 a\nnonsense\n1 50 3 b\nend 2\n",
         "is damaged (line 3: expected three numbers and a level name)",
         {{"a", {true, 200, 1}}, {"b", {true, 50, 3}}}},
        {"contradicting line",
         "velmora progress 1\n0 5 0 a\n1 10 2 b\nend 2\n",
         "is damaged (line 2: a record that contradicts itself)",
         {{"b", {true, 10, 2}}}},
        {"a level twice",
         "velmora progress 1\n1 200 3 a\n1 100 1 a\nend 2\n",
         "is damaged (line 3: the level 'a' twice)",
         {{"a", {true, 200, 1}}}},
        {"wrong count",
         "velmora progress 1\n1 200 1 a\nend 7\n",
         "is damaged (line 3: the level count does not match)",
         {{"a", {true, 200, 1}}}},
        {"far too large",
         "velmora progress 1\n1 200 1 a\n" + std::string(2 << 20, 'x'),
         "cannot be read (larger than 1048576 bytes)",
         {{"a", {true, 200, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        write(file, c.text);
        const LoadedProgress loaded = loadProgress(file);
        EXPECT_EQ(loaded.progress, c.salvaged);
        EXPECT_EQ(loaded.failure, std::nullopt);
        ASSERT_TRUE(loaded.message);
        const std::string& line = *loaded.message;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const std::string opening = "Progress file " + file.string() + " " + c.fault + "; kept as ";
        ASSERT_EQ(line.rfind(opening, 0), 0u) << line;
        // The path runs from the end of the opening to the last comma. Searching from the back
        // keeps a comma inside the path from cutting it short.
        const std::size_t comma = line.rfind(", ");
        const fs::path aside = line.substr(opening.size(), comma - opening.size());
        EXPECT_EQ(aside.parent_path(), file.parent_path());
        EXPECT_EQ(aside.filename().string().rfind("progress.txt.damaged-", 0), 0u);
        EXPECT_EQ(contents(aside), c.text) << "kept byte for byte";
        EXPECT_EQ(line.substr(comma), ", " + std::to_string(c.salvaged.size()) +
                                          (c.salvaged.size() == 1 ? " record" : " records") +
                                          " salvaged");
        // With nothing salvaged no new file is written, and the next load meets a missing file,
        // which is silent.
        if (c.salvaged.empty()) {
            EXPECT_FALSE(fs::exists(file));
        } else {
            EXPECT_EQ(contents(file), formatProgress(c.salvaged));
        }
        // The next start finds a sound file and says nothing.
        EXPECT_EQ(loadProgress(file).message, std::nullopt);
    }
}

TEST_F(ProgressFile, WhatIsNoFileOrCannotBeOpenedIsKeptAsideToo) {
    const auto check = [this](const char* fault) {
        const LoadedProgress loaded = loadProgress(file);
        ASSERT_TRUE(loaded.message);
        EXPECT_EQ(loaded.message->rfind("Progress file " + file.string() + " " + fault +
                                            "; kept as " + file.string() + ".damaged-",
                                        0),
                  0u)
            << *loaded.message;
        EXPECT_FALSE(fs::exists(file));
    };
    fs::create_directories(file / "inside");
    check("cannot be read (not a regular file)");
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    // An ordinary open of a pipe for reading waits until someone opens it for writing, so a load
    // that treated it like a regular file would hang here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    check("cannot be read (not a regular file)");
}

// Mode 000 stops everyone but root, so the load runs in a child that gave root up.
TEST_F(ProgressFile, AFileThatCannotBeOpenedIsKeptAsideAndNotOverwritten) {
    write(file, "velmora progress 1\n1 200 1 a\nend 1\n");
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    // mkdtemp makes its folder for the owner alone. The child may run as another user, so it needs
    // rights all the way down, and write rights in the last folder to rename the file.
    fs::permissions(root, fs::perms::all);
    fs::permissions(root / "data", fs::perms::all);
    fs::permissions(file.parent_path(), fs::perms::all);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit on both paths: a normal return would run TearDown, delete the
    // folder under the parent and go on with the other tests.
    if (child == 0) {
        // The group goes first, because after setuid the process has no right left to change it.
        // Exit code 3 means root could not be given up, 4 that the message was wrong.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        const LoadedProgress loaded = loadProgress(file);
        const bool told = loaded.message &&
                          loaded.message->find(" cannot be read (Permission denied); kept as ") !=
                              std::string::npos &&
                          loaded.message->ends_with(", 0 records salvaged");
        ::_exit(told ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with("progress.txt.damaged-")) {
            kept.push_back(entry.path());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(contents(kept.front()), "velmora progress 1\n1 200 1 a\nend 1\n");
}

// The first save after a damaged load keeps every salvaged record beside the new one.
TEST_F(ProgressFile, TheFirstSaveAfterADamagedLoadLosesNoRecord) {
    // The last line, `1 9`, is cut, so two records are salvaged. The keeper loads in its
    // constructor, and its first save must write those two along with 03, hence `end 3`.
    write(file, "velmora progress 1\n1 200 1 01\n0 0 0 02\n1 9");
    std::ostringstream out;
    ProgressKeeper keeper(file.parent_path(), out);
    EXPECT_NE(out.str().find("2 records salvaged"), std::string::npos) << out.str();
    keeper.take({{"03", true, 150, 2}});
    EXPECT_EQ(contents(file), "velmora progress 1\n1 200 1 01\n0 0 0 02\n1 150 2 03\nend 3\n");
}

TEST_F(ProgressFile, ASaveReplacesADamagedFileWhole) {
    // The old text is far longer than the new, so a save that wrote over it without cutting it
    // would leave a tail of #. Level a is gone too: saveProgress writes just what it is given and
    // merges nothing from disk.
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
    // More than the reader would take back: refused before anything is written, so the
    // game never writes a file it then calls damaged.
    Progress changed;
    // Each line is at least 250 bytes: 240 of padding, one digit, `1 300 4 ` and the line end.
    // 5000 of them make 1250000, above the limit of 1048576.
    for (int i = 0; i < 5000; ++i) {
        changed[std::to_string(i) + std::string(240, 'n')] = {true, 300, 4};
    }
    ASSERT_GT(formatProgress(changed).size(), largestProgressFile);
    const auto failure = saveProgress(file, changed);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("larger than 1048576 bytes"), std::string::npos) << *failure;
    EXPECT_EQ(contents(file), before);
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
    // The reason names the ancestor that is in the way, not the folder that was asked for.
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
    // TearDown does not restore this folder, so its rights come back here. The checks above are
    // EXPECT, not ASSERT, so this line is reached even when they fail.
    fs::permissions(file.parent_path(), fs::perms::owner_all);
}

TEST_F(ProgressFile, AFolderStillToBeMadeIsJudgedByItsParent) {
    EXPECT_EQ(unwritableReason(root / "a" / "b" / "velmora"), std::nullopt);
    // The empty path is what progressFolder gives without any home, and it counts as a place that
    // cannot be written.
    EXPECT_TRUE(unwritableReason({}));
}

TEST_F(ProgressFile, ForgettingRemovesTheFileAndToleratesNone) {
    // Even empty progress makes a file, so the first forget has something to delete and the second
    // finds none; both count as success.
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
    const std::string told = out.str();
    EXPECT_EQ(told.rfind("Progress file " + file.string() +
                             " is damaged (line 2: expected three numbers and a level name); "
                             "kept as " +
                             file.string() + ".damaged-",
                         0),
              0u)
        << told;
    EXPECT_TRUE(told.ends_with(", 0 records salvaged\n")) << told;
    EXPECT_TRUE(keeper.progress().empty());
    EXPECT_FALSE(keeper.saveProblem());

    keeper.take({{"a", false, 0, 1}, {"a", true, 200, 1}});
    EXPECT_EQ(contents(file), "velmora progress 1\n1 200 1 a\nend 1\n");
    // 100 is below 200 and 2 is above 1, so neither figure is better and the file keeps its text.
    keeper.take({{"a", true, 100, 2}});
    EXPECT_EQ(contents(file), "velmora progress 1\n1 200 1 a\nend 1\n");

    // The folder becomes unusable: told once, kept as the reason, the records go on.
    fs::remove_all(file.parent_path());
    write(file.parent_path(), "a file");
    keeper.take({{"b", true, 200, 1}});
    keeper.take({{"c", true, 200, 1}});
    // Drops the first line, the note on the damaged file, so that what is left is the output of
    // the two failed saves, b and c.
    const std::string failed = out.str().substr(out.str().find('\n') + 1);
    EXPECT_EQ(failed.rfind("Progress cannot be saved in " + file.parent_path().string(), 0), 0u);
    EXPECT_EQ(std::count(failed.begin(), failed.end(), '\n'), 1);
    EXPECT_TRUE(keeper.saveProblem());
    // a, b and c are all still held in memory, though b and c never reached the disk.
    EXPECT_EQ(keeper.progress().size(), 3u);

    std::ostringstream quiet;
    ProgressKeeper unwritable(file.parent_path(), quiet);
    EXPECT_TRUE(unwritable.saveProblem()) << "judged at the start for the screen";
    EXPECT_EQ(quiet.str(), "") << "but not printed until a save fails";
}

}  // namespace

namespace {

using ProgressLink = ProgressFile;

// progress.txt a link to a file of the player's elsewhere: a reset deletes nothing, a save
// writes nothing, and one line says why, once.
TEST_F(ProgressLink, ALinkOutOfTheFolderIsLeftAloneAndItsFileToo) {
    // This has the shape of a valid record line: a load that followed the link and salvaged from
    // it would find a level called `not progress`. The empty result below shows that it did not.
    write(root / "elsewhere" / "notes.txt", "1 200 1 not progress\n");
    fs::create_directories(file.parent_path());
    fs::create_symlink(root / "elsewhere" / "notes.txt", file);
    const std::string reason = "a symbolic link to a place outside its folder, left as it is";
    const LoadedProgress loaded = loadProgress(file);
    EXPECT_TRUE(loaded.progress.empty());
    EXPECT_EQ(loaded.message, "Progress file " + file.string() + " cannot be read (" + reason +
                                  "), so nothing is saved over it");
    EXPECT_EQ(forgetProgress(file), reason);
    Progress won;
    won["01-first-flight"] = {true, 200, 1};
    EXPECT_EQ(saveProgress(file, won), reason);
    // A save that renamed a new file over the path would replace the link, and one that wrote
    // through it would change the notes; these two checks cover both ways.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(contents(root / "elsewhere" / "notes.txt"), "1 200 1 not progress\n");
}

}  // namespace
