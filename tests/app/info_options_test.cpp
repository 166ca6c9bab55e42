/*
 * Checks the answers to command-line options that print something and quit instead of starting
 * play: the text written to a stream, and an optional exit status that stays empty when the
 * arguments are left to the game. The controls test reduces the key table, the help text and the
 * manual page to sets of key names and compares those, so order and repeats do not matter. The
 * progress test works on real files by pointing XDG_DATA_HOME at a temporary folder for its
 * duration. The last test covers refuseUnknownOption, whose answer also depends on the files in a
 * levels folder.
 */
#include "app/info_options.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/unknown_option.hpp"
#include "progress/progress_file.hpp"
#include "settings/key_action.hpp"
#include "settings/key_names.hpp"

using velmora::answerInfoOption;

TEST(InfoOptions, HelpListsTheControlsAndExitsCleanly) {
    std::ostringstream out;
    EXPECT_EQ(answerInfoOption({"--help"}, out), 0);
    // The last piece carries its blanks so that it matches a key standing alone in its column, not
    // a capital E inside a word.
    for (const char* line : {"Usage: velmora [LEVEL]", "Space", "Escape", "Left, Right",
                             "--edit FILE.lvl opens the level editor", "--in-place", "  E "}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << line;
    }
}

namespace {

using namespace velmora;

// Each key named in a list, the pieces of "H, F1" and "] and /".
std::set<std::string> keysNamedIn(const std::vector<std::string>& columns) {
    std::set<std::string> names;
    for (std::string column : columns) {
        for (const std::string separator : {", ", " and "}) {
            // A newline takes each separator's place, so the search ends once none is left, and
            // getline can then split on a single character.
            for (std::size_t at; (at = column.find(separator)) != std::string::npos;) {
                column.replace(at, separator.size(), "\n");
            }
        }
        std::istringstream pieces(column);
        for (std::string name; std::getline(pieces, name);) {
            names.insert(name);
        }
    }
    return names;
}

// The help's and the manual's lists of controls name the table's own keys of the game, every
// one of them and no other: the table is where a default key changes.
TEST(InfoOptions, TheHelpAndTheManualNameTheTablesKeys) {
    std::set<std::string> table;
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place != KeyPlace::Game) {
            continue;
        }
        // The mouse's buttons and wheel are all named, listed in the keys list or not.
        const bool listed = !info.meaning.empty() || !info.joiner.empty();
        for (const Control& control : info.defaults) {
            // Pad controls are left out altogether, and a control of another device than the mouse
            // counts only when its action is listed.
            if (control.device == Device::Mouse || (listed && control.device != Device::Pad)) {
                table.insert(controlName(control));
            }
        }
    }
    std::ostringstream help;
    answerInfoOption({"--help"}, help);
    std::istringstream helpLines(help.str());
    std::vector<std::string> helpColumns;
    bool controls = false;
    for (std::string line; std::getline(helpLines, line);) {
        if (line == "Controls:") {
            controls = true;
        } else if (controls && line.empty()) {
            // The first blank line after the heading ends the list, so the options or notes that
            // follow are not read as keys.
            break;
        } else if (controls && line.size() > 2 && line[2] != ' ') {
            // A key column starts at index 2 and runs to the next pair of blanks: in "  H, F1
            // text" the pair is found at 7, so 5 characters, "H, F1", are taken. Lines indented
            // deeper are continuations and name no key.
            helpColumns.push_back(line.substr(2, line.find("  ", 2) - 2));
        }
    }
    EXPECT_EQ(keysNamedIn(helpColumns), table);

    std::ifstream manual(std::string(VELMORA_SOURCE_DIR) + "/data/velmora.6");
    std::vector<std::string> manualColumns;
    controls = false;
    std::string previous;
    // The step of the loop stores the line just handled, so previous is the line before the
    // current one even when no branch applied.
    for (std::string line; std::getline(manual, line); previous = line) {
        if (line.starts_with(".SH")) {
            controls = line == ".SH CONTROLS";
        } else if (controls && previous == ".TP" && line.starts_with(".B ")) {
            // Only a .B line directly after .TP is the tag of an entry; bold text elsewhere in the
            // section is no key. The three characters of ".B " are dropped.
            manualColumns.push_back(line.substr(3));
        }
    }
    EXPECT_EQ(keysNamedIn(manualColumns), table);
}

}  // namespace

TEST(InfoOptions, VersionPrintsOneLine) {
    std::ostringstream out;
    EXPECT_EQ(answerInfoOption({"--version", "ignored"}, out), 0);
    // The literals are joined at compile time, so the macro has to be a string literal.
    EXPECT_EQ(out.str(), "velmora " VELMORA_TEST_VERSION "\n");
}

TEST(InfoOptions, ResetProgressForgetsTheFileOnly) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velmora-reset-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's, which is why it gets the string's own
    // buffer and pattern is read as the path only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const char* const saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the text that getenv's pointer refers to; saved
    // itself is only compared with null later.
    const std::string previous = saved == nullptr ? "" : saved;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const fs::path file = home / "velmora" / velmora::progressFileName;
    // Saving also creates the velmora folder, which the stream on the next line needs, as it would
    // not create one.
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
    // rfind from position 0 tests only the beginning, so the system's reason may follow in any
    // wording.
    EXPECT_EQ(failed.str().rfind("Progress could not be forgotten: " + file.string(), 0), 0u);

    if (saved != nullptr) {
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        // A variable that was not set is removed again, since an empty value is not the same as
        // none.
        unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(home);
}

TEST(InfoOptions, EverythingElseIsALevelName) {
    // An option counts only as the first argument and in its exact spelling: after "level", --help
    // is passed over.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"01-first-flight"}, {"level", "--help"}, {"-h"}, {"--helpme"}}) {
        std::ostringstream out;
        EXPECT_FALSE(answerInfoOption(arguments, out).has_value());
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(UnknownOption, IsRefusedUnlessALevelFileHasItsName) {
    namespace fs = std::filesystem;
    const fs::path levels = fs::path(::testing::TempDir()) / "velmora-unknown-option-levels";
    fs::remove_all(levels);
    fs::create_directories(levels);
    std::ofstream(levels / "-dash.lvl") << "0\n";
    struct Case {
        std::vector<std::string> arguments;
        std::optional<int> status;
        std::string said;
    };
    const std::vector<Case> table{
        {{"--verison"},
         2,
         "Error: unknown option '--verison' (velmora --help lists the options)\n"},
        {{"-x", "alpha"}, 2, "Error: unknown option '-x' (velmora --help lists the options)\n"},
        {{"-\x1b[2J"},
         2,
         "Error: unknown option $'-\\033[2J' (velmora --help lists the options)\n"},
        {{"-dash"}, std::nullopt, ""},             // a level of that name
        {{"alpha", "--bogus"}, std::nullopt, ""},  // after the level, ignored
        {{}, std::nullopt, ""},
    };
    for (const Case& c : table) {
        // front() must not be called on the empty argument list of the last case.
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        std::ostringstream out;
        EXPECT_EQ(velmora::refuseUnknownOption(c.arguments, out, levels.string()), c.status);
        EXPECT_EQ(out.str(), c.said);
    }
    fs::remove_all(levels);
}
