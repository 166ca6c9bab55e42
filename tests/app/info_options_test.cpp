#include "app/info_options.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "progress/progress_file.hpp"

using velmora::answerInfoOption;

TEST(InfoOptions, HelpListsTheControlsAndExitsCleanly) {
    std::ostringstream out;
    EXPECT_EQ(answerInfoOption({"--help"}, out), 0);
    for (const char* line : {"Usage: velmora [LEVEL]", "Space", "Escape", "Left, Right"}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << line;
    }
}

TEST(InfoOptions, VersionPrintsOneLine) {
    std::ostringstream out;
    EXPECT_EQ(answerInfoOption({"--version", "ignored"}, out), 0);
    EXPECT_EQ(out.str(), "velmora " VELMORA_TEST_VERSION "\n");
}

TEST(InfoOptions, ResetProgressForgetsTheFileOnly) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velmora-reset-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const char* const saved = std::getenv("XDG_DATA_HOME");
    const std::string previous = saved == nullptr ? "" : saved;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const fs::path file = home / "velmora" / velmora::progressFileName;
    ASSERT_EQ(velmora::saveProgress(file, {{"a", {true, 200, 1}}}), std::nullopt);
    std::ofstream(home / "velmora" / "other") << "kept";

    std::ostringstream out;
    EXPECT_EQ(answerInfoOption({"--reset-progress"}, out), 0);
    EXPECT_EQ(out.str(), "Progress forgotten: " + file.string() + "\n");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(home / "velmora" / "other"));
    std::ostringstream again;
    EXPECT_EQ(answerInfoOption({"--reset-progress"}, again), 0) << "nothing left to forget";

    // A folder in the file's place cannot be removed as a file would.
    fs::create_directories(file / "inside");
    std::ostringstream failed;
    EXPECT_EQ(answerInfoOption({"--reset-progress"}, failed), 1);
    EXPECT_EQ(failed.str().rfind("Progress could not be forgotten: " + file.string(), 0), 0u);

    if (saved != nullptr) {
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(home);
}

TEST(InfoOptions, EverythingElseIsALevelName) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"01-first-flight"}, {"level", "--help"}, {"-h"}, {"--helpme"}}) {
        std::ostringstream out;
        EXPECT_FALSE(answerInfoOption(arguments, out).has_value());
        EXPECT_TRUE(out.str().empty());
    }
}
