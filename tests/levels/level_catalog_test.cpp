/*
 * Checks which level files a catalogue takes, in what order, and what is printed for those it
 * refuses, by writing real files into a temporary folder and comparing the returned names and the
 * captured output. The later tests play from such a catalogue through loadFromCatalog, which works
 * on the global levelCatalog and levelIndex, so their fixture fills both before each test and
 * resets both after it. Taking the captured output also empties it, so a comparison covers what
 * was printed since the one before. A table of files with awkward names or sizes runs through one
 * parameterised test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/level_catalog.hpp"
#include "levels/level_limits.hpp"
#include "levels/level_reader.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"

using namespace velmora;
using velmora::testing::exampleLevel;
using velmora::testing::OutputCapture;
using velmora::testing::TemporaryFolder;
using velmora::testing::twoPlanets;
using velmora::testing::WorkingDirectory;

namespace {

struct Catalogue : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture out;

    LevelCatalog build(const std::string& argument = loadAllLevels) {
        // The folder is passed as a full path, so a test using this helper does not depend on the
        // working directory. It need not exist yet: the test for unlistable folders relies on
        // that.
        return buildCatalog(argument, (folder.path() / "levels").string());
    }
    std::string levels() const { return (folder.path() / "levels").string(); }
};

}  // namespace

// Neither notes.txt nor c.LVL holds a playable level, so reading either would print an error; the
// empty output shows that they were passed over by name, with the extension matched in its exact
// case.
TEST_F(Catalogue, TakesOnlyValidDotLvlFilesSorted) {
    folder.write("levels/b.lvl", twoPlanets());
    folder.write("levels/a.lvl", exampleLevel);
    folder.write("levels/notes.txt", "not a level");
    folder.write("levels/c.LVL", "not read at all");
    EXPECT_EQ(build(), (LevelCatalog{"a", "b"}));
    EXPECT_EQ(out.take(), "");
}

// 'B' (0x42) comes before 'a' (0x61), and level10 before level2 because '1' is less than '2' at
// the first byte that differs; digits are not compared as numbers.
TEST_F(Catalogue, SortsByteByByte) {
    for (const char* name : {"level2", "level10", "a", "B", "level1"}) {
        folder.write(std::string("levels/") + name + ".lvl", twoPlanets());
    }
    EXPECT_EQ(build(), (LevelCatalog{"B", "a", "level1", "level10", "level2"}));
}

TEST_F(Catalogue, LeavesOutLevelsThatCannotBePlayed) {
    folder.write("levels/good.lvl", exampleLevel);
    folder.write("levels/lonely.lvl", "0\n1\n100 30 1 1 1 200 360 0 0\n0\n0\n");
    folder.write("levels/broken.lvl", "0\n2\n100 30 1 1 1 200 360 0 0\n");
    folder.write("levels/empty.lvl", "");
    folder.write("levels/folder.lvl/inner.lvl", exampleLevel);
    folder.write("levels/deeper/hidden.lvl", exampleLevel);
    EXPECT_EQ(build(), (LevelCatalog{"good"}));
    const std::string messages = out.take();
    EXPECT_NE(messages.find("Error: Level needs at least 2 planets\n"), std::string::npos);
    EXPECT_NE(messages.find("Error: " + levels() + "/broken.lvl:3: "), std::string::npos);
    EXPECT_NE(messages.find("Error: " + levels() + "/empty.lvl:1: "), std::string::npos);
    EXPECT_NE(messages.find("Could not open " + levels() + "/folder.lvl\n"), std::string::npos);
    EXPECT_EQ(messages.find("hidden"), std::string::npos);
}

TEST_F(Catalogue, AFifoNamedLikeALevelIsNotWaitedOn) {
    folder.write("levels/good.lvl", exampleLevel);
    const std::string fifo = levels() + "/pipe.lvl";
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does, so a reader that simply opened it would hang the test. Mode 0600 lets the owner read
    // it, which rules out permissions as the cause of the refusal.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(build(), (LevelCatalog{"good"}));
    EXPECT_NE(out.take().find("Could not open " + fifo + "\n"), std::string::npos);
}

namespace {

// A file the catalogue must refuse with exactly one line, whatever its name or size does.
struct HostileFile {
    std::string label;
    std::string fileName;
    // Writes the file at the given path.
    std::function<void(const std::filesystem::path&)> make;
    // The line printed, given the folder's path as the reader names it.
    std::function<std::string(const std::string& levels)> line;
};

void PrintTo(const HostileFile& file, std::ostream* os) {
    *os << file.label;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void writePlayable(const std::filesystem::path& path) {
    writeText(path, twoPlanets());
}

// A file of the given size whose text is a playable level followed by blanks.
void writeLarge(const std::filesystem::path& path, std::uintmax_t size) {
    // size must be at least the length of the level text: the subtraction is unsigned, and a
    // smaller size would wrap to an enormous count of blanks.
    writeText(path, twoPlanets() + std::string(size - twoPlanets().size(), ' '));
}

// A file of the given size that takes no room on disk: a level, then a hole.
void writeSparse(const std::filesystem::path& path, std::uintmax_t size) {
    writePlayable(path);
    std::filesystem::resize_file(path, size);
}

std::string tooManyBodies() {
    // Dropping the first four characters removes the counts 0 and 2 with their line ends. The new
    // planet count is one over the limit while only two planets follow, so the refusal must come
    // from the count and not from the missing records.
    return "0\n" + std::to_string(maxLevelBodies + 1) + "\n" + twoPlanets().substr(4);
}

const std::string bodyLimit = std::to_string(maxLevelBodies);

class HostileFiles : public ::testing::TestWithParam<HostileFile> {};

}  // namespace

TEST_P(HostileFiles, AreRefusedWithOneSafeLine) {
    const HostileFile& hostile = GetParam();
    TemporaryFolder folder;
    OutputCapture out;
    const std::string levels = (folder.path() / "levels").string();
    folder.write("levels/good.lvl", twoPlanets());
    // Comes after good.lvl is written, since that creates the levels folder and an output stream
    // does not create missing folders.
    hostile.make(folder.path() / "levels" / hostile.fileName);

    const auto start = std::chrono::steady_clock::now();
    const LevelCatalog catalogue = buildCatalog(loadAllLevels, levels);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(catalogue, LevelCatalog{"good"});
    EXPECT_EQ(out.take(), hostile.line(levels));
    // Refused before it is read: a sparse gigabyte costs no more than a small file.
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileFiles,
    ::testing::Values(
        HostileFile{"escape_sequences", "\x1b]0;owned\x07\x1b[31mred.lvl", writePlayable,
                    [](const std::string& levels) {
                        // A name with such bytes is printed in the shell's $'...' quoting: ESC
                        // becomes \033 and BEL becomes \a, and the whole path goes inside the
                        // quotes.
                        return "Error: $'" + levels +
                               "/\\033]0;owned\\a\\033[31mred.lvl': the file name holds a "
                               "control character\n";
                    }},
        HostileFile{"newline", "two\nlines.lvl", writePlayable,
                    [](const std::string& levels) {
                        return "Error: $'" + levels +
                               "/two\\nlines.lvl': the file name holds a control character\n";
                    }},
        HostileFile{"c1_control",
                    "csi\xc2\x9b"
                    "2J.lvl",
                    writePlayable,
                    [](const std::string& levels) {
                        // The bytes c2 9b are valid UTF-8 for U+009B, a control character above
                        // ASCII, so a check for single bytes below 0x20 would miss it. They print
                        // in octal: 0xc2 is 302 and 0x9b is 233.
                        return "Error: $'" + levels +
                               "/csi\\302\\2332J.lvl': the file name holds a control "
                               "character\n";
                    }},
        HostileFile{"invalid_utf8", "bad\xff\xc3(.lvl", writePlayable,
                    [](const std::string& levels) {
                        // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that '('
                        // cannot finish; the bracket itself is printed as it is.
                        return "Error: $'" + levels +
                               "/bad\\377\\303(.lvl': the file name is not valid UTF-8\n";
                    }},
        HostileFile{"empty_name", ".lvl", writePlayable,
                    [](const std::string& levels) {
                        // std::filesystem counts a leading dot as part of the stem, so extension()
                        // is empty for this name; a filter built on it alone would skip the file
                        // without this line.
                        return "Error: " + levels +
                               "/.lvl: the file name has nothing before \".lvl\"\n";
                    }},
        HostileFile{
            "oversize", "big.lvl",
            [](const std::filesystem::path& path) { writeLarge(path, maxLevelFileBytes + 1); },
            [](const std::string& levels) {
                return "Error: " + levels + "/big.lvl: the file holds " +
                       std::to_string(maxLevelFileBytes + 1) +
                       " bytes, more than the limit of 4194304 (4 MiB)\n";
            }},
        HostileFile{"sparse_gigabyte", "sparse.lvl",
                    [](const std::filesystem::path& path) { writeSparse(path, 1u << 30); },
                    [](const std::string& levels) {
                        return "Error: " + levels +
                               "/sparse.lvl: the file holds 1073741824 bytes, more than the "
                               "limit of 4194304 (4 MiB)\n";
                    }},
        HostileFile{"too_many_bodies", "crowd.lvl",
                    [](const std::filesystem::path& path) { writeText(path, tooManyBodies()); },
                    [](const std::string& levels) {
                        return "Error: " + levels + "/crowd.lvl:2: the planet count " +
                               std::to_string(maxLevelBodies + 1) + " brings the level to " +
                               std::to_string(maxLevelBodies + 1) +
                               " bodies, more than the limit of " + bodyLimit + "\n";
                    }}));

TEST_F(Catalogue, TakesNamesThatAreSafeToPrint) {
    // Letters beyond ASCII, blanks and quotes print as they are.
    for (const char* name : {"caf\xc3\xa9", "two words", "it's", "\xe2\x9c\x93"}) {
        folder.write(std::string("levels/") + name + ".lvl", twoPlanets());
    }
    // std::string compares bytes as unsigned, so the name starting with 0xe2 comes after the ASCII
    // ones, even where char is signed.
    EXPECT_EQ(build(), (LevelCatalog{"caf\xc3\xa9", "it's", "two words", "\xe2\x9c\x93"}));
    EXPECT_EQ(out.take(), "");
}

TEST_F(Catalogue, ALevelOfExactlyTheLargestSizeIsRead) {
    // The largest size itself is allowed: this is the oversize case less one byte. The empty file
    // is written first to create the folder, then overwritten.
    folder.write("levels/full.lvl", "");
    writeLarge(folder.path() / "levels" / "full.lvl", maxLevelFileBytes);
    EXPECT_EQ(build(), LevelCatalog{"full"});
    EXPECT_EQ(out.take(), "");
}

TEST_F(Catalogue, AHostileNamedLevelIsRefusedWithItsNameEscaped) {
    folder.write("levels/\x1b[2J.lvl", twoPlanets());
    EXPECT_EQ(build("\x1b[2J"), LevelCatalog{});
    EXPECT_EQ(out.take(),
              "Error: $'" + levels() + "/\\033[2J.lvl': the file name holds a control character\n");
    EXPECT_EQ(build("../\x1b[2J"), LevelCatalog{});
    EXPECT_EQ(out.take(),
              "Error: the level name $'../\\033[2J' is not a file name in the levels folder\n");
}

TEST_F(Catalogue, OneNamedLevel) {
    folder.write("levels/tutorial.lvl", twoPlanets());
    folder.write("levels/other.lvl", twoPlanets());
    folder.write("levels/lonely.lvl", "0 1 100 30 1 1 1 200 360 0 0 0 0");
    EXPECT_EQ(build("tutorial"), (LevelCatalog{"tutorial"}));
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(build("lonely"), LevelCatalog{});
    EXPECT_EQ(out.take(), "Error: Level needs at least 2 planets\nError: " + levels() +
                              "/lonely.lvl:1: the planet count is 1\n");
    EXPECT_EQ(build("missing"), LevelCatalog{});
    EXPECT_EQ(out.take(), "Could not open " + levels() + "/missing.lvl\n");
}

TEST_F(Catalogue, NamesOutsideTheFolderAreRefused) {
    // A playable level, so only its place outside the folder can be the reason for the refusal.
    folder.write("outside.lvl", twoPlanets());
    EXPECT_EQ(build("../outside"), LevelCatalog{});
    EXPECT_NE(out.take().rfind("Error: ", 0), std::string::npos);
}

TEST_F(Catalogue, AFolderThatCannotBeListedIsNamedWithTheReason) {
    // The entry explains a missing folder with the working directory it looked in.
    EXPECT_EQ(build(), LevelCatalog{});
    EXPECT_EQ(out.take(), "");

    folder.write("levels", "a file where the folder should be");
    EXPECT_EQ(build(), LevelCatalog{});
    EXPECT_EQ(out.take(), "Error: cannot read the folder " + levels() + ": Not a directory\n");

    // The superuser reads any folder, so the permission case only means something without.
    if (::geteuid() != 0) {
        std::filesystem::remove(levels());
        folder.write("levels/good.lvl", twoPlanets());
        std::filesystem::permissions(levels(), std::filesystem::perms::none);
        EXPECT_EQ(build(), LevelCatalog{});
        EXPECT_EQ(out.take(),
                  "Error: cannot read the folder " + levels() + ": Permission denied\n");
        std::filesystem::permissions(levels(), std::filesystem::perms::owner_all);
    }
    // A named level in a missing folder is reported by the reader alone.
    std::filesystem::remove(levels());
    EXPECT_EQ(build("x"), LevelCatalog{});
    EXPECT_EQ(out.take(), "Could not open " + levels() + "/x.lvl\n");
}

TEST_F(Catalogue, DefaultFolderIsLevelsInTheWorkingDirectory) {
    folder.write("levels/only.lvl", twoPlanets());
    const WorkingDirectory here(folder.path());
    EXPECT_EQ(buildCatalog("_loadAll"), (LevelCatalog{"only"}));
    EXPECT_EQ(buildCatalog("only"), (LevelCatalog{"only"}));
}

namespace {

// A catalogue of three levels, played from a temporary working directory.
struct LoadFromCatalog : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture out;
    // Empty until SetUp has written the levels, and declared last so that it is destroyed before
    // the folder it refers to.
    std::optional<WorkingDirectory> here;

    void SetUp() override {
        folder.write("levels/a.lvl", twoPlanets("100 30 1 1 1 100 100 0 0"));
        folder.write("levels/b.lvl", exampleLevel);
        folder.write("levels/c.lvl", twoPlanets("100 30 1 1 1 300 300 0 0"));
        here.emplace(folder.path());
        levelCatalog = buildCatalog(loadAllLevels);
        levelIndex = 0;
        out.take();
    }
    void TearDown() override {
        levelCatalog.clear();
        levelIndex = 0;
    }
};

}  // namespace

TEST_F(LoadFromCatalog, NextLevelWrapsAfterTheLast) {
    ASSERT_EQ(levelCatalog, (LevelCatalog{"a", "b", "c"}));
    Level level = loadLevel("a");
    // The last of three entries: 2 + 1 reaches the size, so the index returns to 0, and the call
    // after it moves on to 1.
    levelIndex = 2;
    EXPECT_TRUE(level.loadFromCatalog(nextLevel));
    EXPECT_EQ(levelIndex, 0u);
    EXPECT_EQ(level.name, "a");
    EXPECT_TRUE(level.loadFromCatalog(nextLevel));
    EXPECT_EQ(levelIndex, 1u);
    EXPECT_EQ(level.name, "b");
    EXPECT_EQ(out.take(), "Loading level: a\nLoading level: b\n");
}

TEST_F(LoadFromCatalog, AnIndexOutOfRangeReloadsTheCurrentLevel) {
    Level level;
    levelIndex = 1;
    // With three entries the valid indices are 0 to 2, so 7 leaves levelIndex at 1 and loads b
    // again.
    EXPECT_TRUE(level.loadFromCatalog(7));
    EXPECT_EQ(levelIndex, 1u);
    EXPECT_EQ(level.name, "b");
    EXPECT_TRUE(level.loadFromCatalog(2));
    EXPECT_EQ(levelIndex, 2u);
    EXPECT_EQ(level.name, "c");
}

TEST_F(LoadFromCatalog, OneEntryCatalogueReloadsItself) {
    levelCatalog = {"b"};
    Level level;
    EXPECT_TRUE(level.loadFromCatalog(nextLevel));
    EXPECT_EQ(levelIndex, 0u);
    EXPECT_EQ(level.name, "b");
}

TEST_F(LoadFromCatalog, ReplacesTheWholeLevel) {
    Level level = loadLevel("b");
    level.registerBodies();
    level.score = 300;
    level.boxes.emplace_back(Vec2{1.0f, 1.0f}, Vec2{0.0f, 0.0f}, level.registry);
    level.moons[0].mark = 40;
    levelIndex = 1;
    EXPECT_TRUE(level.loadFromCatalog(levelIndex));
    EXPECT_EQ(level.score, 0u);
    EXPECT_TRUE(level.boxes.empty());
    EXPECT_TRUE(level.registry.empty());
    EXPECT_EQ(level.planets[0].mark, 0u);
    EXPECT_EQ(level.moons[0].mark, 0u);
    // The moon points at a planet by address, so after the reload it must point into this level's
    // own planets and not at those of a temporary.
    EXPECT_EQ(level.moons[0].parent, &level.planets[1]);
    level.registerBodies();
    EXPECT_EQ(level.planets[1].mark, 100u);
}

TEST_F(LoadFromCatalog, AFileThatBrokeIsNotTaken) {
    Level level = loadLevel("a");
    // b was valid when SetUp built the catalogue, so its entry is still there; the file now ends
    // after its counts.
    folder.write("levels/b.lvl", "0\n2\n");
    out.take();
    EXPECT_FALSE(level.loadFromCatalog(nextLevel));
    // The index moves even though the load fails, while the level stays a; a further nextLevel
    // would therefore go on to c instead of trying b again.
    EXPECT_EQ(levelIndex, 1u);
    EXPECT_EQ(level.name, "a");
    EXPECT_EQ(level.planets.size(), 2u);
    const std::string messages = out.take();
    EXPECT_NE(messages.find("Error: levels/b.lvl:2: "), std::string::npos);
    EXPECT_EQ(messages.find("Loading level"), std::string::npos);

    // With no entries there is nothing to wrap to, so the call must fail and leave the level
    // alone.
    levelCatalog.clear();
    EXPECT_FALSE(level.loadFromCatalog(nextLevel));
    EXPECT_EQ(level.name, "a");
}
