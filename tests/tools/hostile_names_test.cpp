// `velmora-level check` on files whose names or sizes are hostile: what reaches the
// terminal is exactly one safe line per problem, byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/tool_run.hpp"

namespace {

using velmora::testing_tool::ToolRun;

// A valid level, so that a refusal in these tests comes from the file's name or size and not from
// its contents.
const std::string twoPlanets =
    "0\n2\n100 30 0.2 0.5 1.0 200 360 0 0\n80 25 1.0 0.4 0.2 1080 360 0 0\n0\n0\n";

// Runs `check` in `folder` with the given file names, so the names it prints are the bare ones.
ToolRun check(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    // The command goes first and the files follow in the caller's order, which is also the order
    // the expected output relies on.
    std::vector<std::string> args{"check"};
    args.insert(args.end(), files.begin(), files.end());
    return velmora::testing_tool::runTool(args, folder.string());
}

// Gives each test a new folder, so that its oddly named files meet no others and vanish with it.
class HostileNames : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The folder part of `name` must already exist, since only the file is created.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(HostileNames, CheckPrintsEveryNameSafely) {
    struct Case {
        std::string file;
        std::string out;  // everything check prints for it
    };
    // The shared end of the result line for refused files, which follows the error line.
    const std::string malformed = ": not valid (malformed: see the error above)\n";
    // Names with control characters or broken UTF-8 are expected in $'...' form: the escape byte
    // as \033, the bell as \a, a line feed as \n and the byte 0xff as octal \377. Valid UTF-8 such
    // as the two bytes of the accented letter stays as it is.
    const std::vector<Case> table{
        {"good.lvl", "good.lvl: valid\n"},
        {"caf\xc3\xa9.lvl", "caf\xc3\xa9.lvl: valid\n"},
        {"\x1b]0;owned\x07.lvl",
         "Error: $'\\033]0;owned\\a.lvl': the file name holds a control character\n"
         "$'\\033]0;owned\\a.lvl'" +
             malformed},
        {"two\nlines.lvl",
         "Error: $'two\\nlines.lvl': the file name holds a control character\n"
         "$'two\\nlines.lvl'" +
             malformed},
        {"bad\xff.lvl",
         "Error: $'bad\\377.lvl': the file name is not valid UTF-8\n$'bad\\377.lvl'" + malformed},
        {".lvl", "Error: .lvl: the file name has nothing before \".lvl\"\n.lvl" + malformed},
        {"big.lvl",
         "Error: big.lvl: the file holds 1073741824 bytes, more than the limit of 4194304 "
         "(4 MiB)\nbig.lvl" +
             malformed},
        {"missing\x1b[2J.lvl",
         "Error: $'missing\\033[2J.lvl': the file name holds a control character\n"
         "$'missing\\033[2J.lvl'" +
             malformed},
    };
    // The "missing" file is never created, yet its expected message is about the control
    // character: the name is judged before the file is opened.
    for (const Case& c : table) {
        if (c.file != "big.lvl" && c.file.rfind("missing", 0) != 0)
            write(c.file, twoPlanets);
    }
    write("big.lvl", twoPlanets);
    // Sets the length to 2^30 = 1073741824 bytes without writing that much data; the limit in the
    // message is 4 x 1024 x 1024 = 4194304.
    std::filesystem::resize_file(folder / "big.lvl", std::uintmax_t{1} << 30);

    std::vector<std::string> files;
    std::string expected;
    for (const Case& c : table) {
        files.push_back(c.file);
        expected += c.out;
    }
    const ToolRun run = check(folder, files);
    EXPECT_EQ(run.out, expected);
    // One refused file is enough for status 1, although two in the list are valid.
    EXPECT_EQ(run.status, 1);
    // One file at a time gives the same lines: nothing leaks from one file to the next.
    for (const Case& c : table) {
        EXPECT_EQ(check(folder, {c.file}).out, c.out);
    }
}

TEST_F(HostileNames, AnUnsafeFolderIsShownEscapedAroundASafeName) {
    // Here the escape character is in the folder and not in the file's own name, so the level is
    // still accepted and only the printed path is escaped.
    std::filesystem::create_directory(folder / "dir\x1b[1m");
    write("dir\x1b[1m/ok.lvl", twoPlanets);
    EXPECT_EQ(check(folder, {"dir\x1b[1m/ok.lvl"}).out, "$'dir\\033[1m/ok.lvl': valid\n");
    // With a harmless file name the check gets as far as opening the file, so this absent one is
    // reported as such.
    EXPECT_EQ(check(folder, {"dir\x1b[1m/gone.lvl"}).out,
              "Could not open $'dir\\033[1m/gone.lvl'\n$'dir\\033[1m/gone.lvl': not valid "
              "(could not open)\n");
}
