#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "../world/output_capture.hpp"
#include "level_files.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"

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
        return buildCatalog(argument, (folder.path() / "levels").string());
    }
    std::string levels() const { return (folder.path() / "levels").string(); }
};

}  // namespace

TEST_F(Catalogue, TakesOnlyValidDotLvlFilesSorted) {
    folder.write("levels/b.lvl", twoPlanets());
    folder.write("levels/a.lvl", exampleLevel);
    folder.write("levels/notes.txt", "not a level");
    folder.write("levels/c.LVL", "not read at all");
    EXPECT_EQ(build(), (LevelCatalog{"a", "b"}));
    EXPECT_EQ(out.take(), "");
}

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
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(build(), (LevelCatalog{"good"}));
    EXPECT_NE(out.take().find("Could not open " + fifo + "\n"), std::string::npos);
}

TEST_F(Catalogue, AFileNamedDotLvlHasAnEmptyName) {
    folder.write("levels/.lvl", twoPlanets());
    EXPECT_EQ(build(), (LevelCatalog{""}));
}

TEST_F(Catalogue, OneNamedLevel) {
    folder.write("levels/tutorial.lvl", twoPlanets());
    folder.write("levels/other.lvl", twoPlanets());
    folder.write("levels/lonely.lvl", "0 1 100 30 1 1 1 200 360 0 0 0 0");
    EXPECT_EQ(build("tutorial"), (LevelCatalog{"tutorial"}));
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(build("lonely"), LevelCatalog{});
    EXPECT_EQ(out.take(), "Error: Level needs at least 2 planets\n");
    EXPECT_EQ(build("missing"), LevelCatalog{});
    EXPECT_EQ(out.take(), "Could not open " + levels() + "/missing.lvl\n");
}

TEST_F(Catalogue, NamesOutsideTheFolderAreRefused) {
    folder.write("outside.lvl", twoPlanets());
    EXPECT_EQ(build("../outside"), LevelCatalog{});
    EXPECT_NE(out.take().rfind("Error: ", 0), std::string::npos);
}

TEST_F(Catalogue, MissingFolderGivesAnEmptyCatalogue) {
    EXPECT_EQ(build(), LevelCatalog{});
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
    EXPECT_EQ(level.moons[0].parent, &level.planets[1]);
    level.registerBodies();
    EXPECT_EQ(level.planets[1].mark, 100u);
}

TEST_F(LoadFromCatalog, AFileThatBrokeIsNotTaken) {
    Level level = loadLevel("a");
    folder.write("levels/b.lvl", "0\n2\n");
    out.take();
    EXPECT_FALSE(level.loadFromCatalog(nextLevel));
    EXPECT_EQ(levelIndex, 1u);
    EXPECT_EQ(level.name, "a");
    EXPECT_EQ(level.planets.size(), 2u);
    const std::string messages = out.take();
    EXPECT_NE(messages.find("Error: levels/b.lvl:2: "), std::string::npos);
    EXPECT_EQ(messages.find("Loading level"), std::string::npos);

    levelCatalog.clear();
    EXPECT_FALSE(level.loadFromCatalog(nextLevel));
    EXPECT_EQ(level.name, "a");
}
