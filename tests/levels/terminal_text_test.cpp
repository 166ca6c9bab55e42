#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "levels/terminal_text.hpp"

using namespace velmora;

TEST(ShownName, LeavesPrintableNamesAsTheyAre) {
    for (const std::string name : {"01-first-flight", "two words", "it's", "caf\xc3\xa9",
                                   "\xe2\x9c\x93 done", "\xf0\x9f\x9a\x80", "$'x'", ""}) {
        EXPECT_TRUE(isTerminalSafe(name)) << name;
        EXPECT_EQ(shownName(name), name);
    }
}

TEST(ShownName, EscapesWhatATerminalWouldActOn) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const std::vector<Case> table{
        {"\x1b[31mred", "$'\\033[31mred'"},
        {"a\nb\tc\rd", "$'a\\nb\\tc\\rd'"},
        {"bell\a", "$'bell\\a'"},
        {"del\x7f", "$'del\\177'"},
        {"csi\xc2\x9b", "$'csi\\302\\233'"},            // C1 control, well-formed UTF-8
        {"cut\xc3", "$'cut\\303'"},                     // a lead byte without its tail
        {"overlong\xc0\xaf", "$'overlong\\300\\257'"},  // '/' in two bytes
        {"surrogate\xed\xa0\x80", "$'surrogate\\355\\240\\200'"},
        {"it's\x1b\\", "$'it\\'s\\033\\\\'"},    // quote and backslash escaped
        {"caf\xc3\xa9\n", "$'caf\xc3\xa9\\n'"},  // good UTF-8 kept inside
        // Bidirectional controls would show the name in another order than it is.
        {"evil\xe2\x80\xaegnp.lvl", "$'evil\\342\\200\\256gnp.lvl'"},  // U+202E
        {"\xe2\x81\xa6x\xe2\x81\xa9", "$'\\342\\201\\246x\\342\\201\\251'"},
        {"\xe2\x80\x8f", "$'\\342\\200\\217'"},  // U+200F
        {"\x01"
         "7",
         "$'\\0017'"},  // three digits, never two
    };
    for (const Case& c : table) {
        EXPECT_FALSE(isTerminalSafe(c.name)) << c.shown;
        EXPECT_EQ(shownName(c.name), c.shown);
        EXPECT_TRUE(isTerminalSafe(shownName(c.name))) << c.shown;
    }
}

TEST(ShownName, IsShellQuotingThatGivesBackTheExactBytes) {
    // Every byte value, and a few mixtures, must read back through bash unchanged.
    std::string everyByte;
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    for (const std::string& name :
         {everyByte, std::string("a'b\\c\x1b$(x)`y`\n"), std::string("\xc3\xa9\xc3"),
          std::string("a\xe2\x80\xae"
                      "b")}) {
        // The quoted form is bash's, which /bin/sh may not read: bash reads a script.
        const std::string script = ::testing::TempDir() + "velmora_shown_name.sh";
        std::ofstream(script, std::ios::binary) << "printf %s " << shownName(name) << '\n';
        const std::string command = "bash " + script;
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string back;
        std::array<char, 512> buffer{};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            back.append(buffer.data(), n);
        }
        EXPECT_EQ(pclose(pipe), 0);
        EXPECT_EQ(back, name);
    }
}

TEST(LevelFileName, SaysWhyANameIsNotALevel) {
    struct Case {
        std::string fileName;
        std::string problem;  // empty: a level name
    };
    const std::vector<Case> table{
        {"a.lvl", ""},
        {"caf\xc3\xa9.lvl", ""},
        {"\xe2\x80\xae"
         "evil.lvl",
         ""},  // shown escaped, but a level all the same
        {".hidden.lvl", ""},
        {".lvl", "the file name has nothing before \".lvl\""},
        {"x\x1b.lvl", "the file name holds a control character"},
        {"x\n.lvl", "the file name holds a control character"},
        {"x\xc2\x85.lvl", "the file name holds a control character"},
        {"x\xff.lvl", "the file name is not valid UTF-8"},
        {"x\xff\x1b.lvl", "the file name holds a control character"},
    };
    for (const Case& c : table) {
        const auto problem = levelFileNameProblem(c.fileName);
        EXPECT_EQ(problem.value_or(""), c.problem) << shownName(c.fileName);
    }
}
