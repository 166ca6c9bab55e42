#include "app/info_options.hpp"

#include <gtest/gtest.h>

#include <sstream>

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

TEST(InfoOptions, EverythingElseIsALevelName) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"01-first-flight"}, {"level", "--help"}, {"-h"}, {"--helpme"}}) {
        std::ostringstream out;
        EXPECT_FALSE(answerInfoOption(arguments, out).has_value());
        EXPECT_TRUE(out.str().empty());
    }
}
