// The player's own levels: which names the game writes and lists, and what the level
// select finds in the folder.
#include "levels/own_levels.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <string>

#include "support/level_files.hpp"

using namespace velmora;
using velmora::testing::TemporaryFolder;
using velmora::testing::twoPlanets;

namespace {

TEST(OwnLevelNames, UnsafeNamesAreRefusedInOneLine) {
    struct Case {
        std::string name;
        const char* refusal;  // nullptr: accepted
    };
    const std::string sixty(60, 'a');
    const std::string sixtyWide = [] {
        std::string text;
        for (int i = 0; i < 60; ++i) text += "\xC3\xA9";  // e acute: one character, two bytes
        return text;
    }();
    const Case cases[] = {
        {"orbit", nullptr},
        {"my level 2", nullptr},
        {"a.b..c", nullptr},
        {sixty, nullptr},
        {sixtyWide, nullptr},
        {"", "Error: the level needs a name"},
        {"a/b", "Error: a level name cannot hold a slash"},
        {"../up", "Error: a level name cannot hold a slash"},
        {".", "Error: a level name cannot start with a dot"},
        {"..", "Error: a level name cannot start with a dot"},
        {".hidden", "Error: a level name cannot start with a dot"},
        {"tab\there", "Error: a level name cannot hold control characters"},
        {"line\nend", "Error: a level name cannot hold control characters"},
        {std::string("nul\0x", 5), "Error: a level name cannot hold control characters"},
        {"del\x7F", "Error: a level name cannot hold control characters"},
        {"c1\xC2\x85", "Error: a level name cannot hold control characters"},
        {sixty + "a", "Error: a level name is at most 60 characters long"},
        {sixtyWide + "\xC3\xA9", "Error: a level name is at most 60 characters long"},
    };
    for (const Case& c : cases) {
        const auto problem = levelNameProblem(c.name);
        if (c.refusal == nullptr) {
            EXPECT_FALSE(problem) << c.name << ": " << problem.value_or("");
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_EQ(*problem, c.refusal) << c.name;
            EXPECT_EQ(problem->find('\n'), std::string::npos);
        }
    }
}

TEST(OwnLevels, ListsThePlayableLevelsOfTheFolderByName) {
    TemporaryFolder folder;
    folder.write("b-second.lvl", twoPlanets());
    folder.write("A-first.lvl", twoPlanets());
    folder.write("c third.lvl", twoPlanets());
    // Not listed: no start and target, a reader's remark, not ".lvl", hidden, a folder.
    folder.write("one-planet.lvl", "0\n1\n100 30 0.2 0.5 1.0 200 360 0 0\n0\n0\n");
    folder.write("heavy-moon.lvl",
                 "0\n2\n10 30 1 1 1 200 360 0 0\n10 30 1 1 1 900 360 0 0\n"
                 "1\n9 5 1 1 1 0 60 0 0\n0\n");
    folder.write("notes.txt", twoPlanets());
    folder.write(".hidden.lvl", twoPlanets());
    folder.write("folder.lvl/x.lvl", twoPlanets());
    ASSERT_EQ(mkfifo((folder.path() / "pipe.lvl").c_str(), 0600), 0);

    const std::vector<OwnLevel> levels = listOwnLevels(folder.path());
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].name, "A-first");
    EXPECT_EQ(levels[1].name, "b-second");
    EXPECT_EQ(levels[2].name, "c third");
    EXPECT_EQ(levels[2].file, folder.path() / "c third.lvl");

    EXPECT_TRUE(listOwnLevels(folder.path() / "missing").empty());
    EXPECT_TRUE(listOwnLevels({}).empty());
}

TEST(OwnLevels, RecordsAreKeptApartFromTheCampaignsLevelOfTheSameName) {
    EXPECT_NE(ownLevelKey("01-first-flight"), "01-first-flight");
    EXPECT_NE(ownLevelKey("a"), ownLevelKey("b"));
}

// A replay names its level by the key; only a key of a name the folder can hold leads to a
// file there, so a replay from elsewhere cannot point outside the folder.
TEST(OwnLevels, TheKeyLeadsBackToTheOwnLevelItNames) {
    EXPECT_EQ(ownLevelOfKey(ownLevelKey("c third")), "c third");
    EXPECT_EQ(ownLevelOfKey("01-first-flight"), std::nullopt);
    EXPECT_EQ(ownLevelOfKey(" (yours)"), std::nullopt);
    EXPECT_EQ(ownLevelOfKey("../../etc/x (yours)"), std::nullopt);
    EXPECT_EQ(ownLevelOfKey(".hidden (yours)"), std::nullopt);
}

}  // namespace
