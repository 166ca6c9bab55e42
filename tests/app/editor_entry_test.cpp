// --edit on a file of the shipped levels folder edits a copy: which files are the shipped
// ones, however the path is written.
#include <gtest/gtest.h>

#include <fstream>

#include "app/editor/editor_entry.hpp"
#include "support/storage_fixture.hpp"

namespace {

using ShippedLevels = StorageFolder;

TEST_F(ShippedLevels, AFileInTheLevelsFolderIsOneHoweverItsPathIsWritten) {
    namespace fs = std::filesystem;
    write(root / "levels" / "05-slingshot.lvl", "0\n");
    write(root / "mine" / "05-slingshot.lvl", "0\n");
    fs::create_directories(root / "levels" / "deeper");
    const fs::path shipped = root / "levels";
    EXPECT_TRUE(velmora::inShippedLevels(root / "levels" / "05-slingshot.lvl", shipped));
    EXPECT_TRUE(velmora::inShippedLevels(root / "mine" / ".." / "levels" / "05-slingshot.lvl",
                                         shipped));
    // A level not there yet would be a new file in the shipped folder all the same.
    EXPECT_TRUE(velmora::inShippedLevels(root / "levels" / "new.lvl", shipped));
    EXPECT_FALSE(velmora::inShippedLevels(root / "mine" / "05-slingshot.lvl", shipped));
    EXPECT_FALSE(velmora::inShippedLevels(root / "levels" / "deeper" / "x.lvl", shipped));
    // No shipped folder at all: nothing is shipped.
    EXPECT_FALSE(velmora::inShippedLevels(root / "levels" / "05-slingshot.lvl", root / "none"));
}

}  // namespace
