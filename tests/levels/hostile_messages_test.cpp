// Bytes a terminal would act on, planted in every file and name the game reads, through
// every path by which they could come back out in a message: no line printed holds one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "progress/progress.hpp"
#include "replay/replay_player.hpp"
#include "replay/replay_text.hpp"
#include "settings/settings_reader.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// Each would retitle, recolour, ring, rewrite the line, reorder it, or is not UTF-8.
const std::vector<std::string> hostile{
    "\x1b]2;TITLE\x07",
    "\x1b[31mRED",
    "\a",
    "\r",
    "\v",
    "\x7f",
    "\xc2\x9b"
    "31m",
    "\xe2\x80\xae",
    "\xff\xfe",
    "\xc0\xaf",
    "\xed\xa0\x80",
    "\xc3",
};

// Every line of the text is one a terminal shows as it is.
void expectSafeLines(const std::string& text, const std::string& where) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(isTerminalSafe(line)) << where << ": " << shownName(line);
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

const std::string validReplay =
    "velmora replay 1\nprogram 1.0.0\nlevel 05-slingshot\nlevel-hash 0123456789abcdef\n"
    "aim 329.6\nspeed 5.5\nwait 37\nresult signal lost\nticks 1830\nscore 0\n";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// What the code under `body` prints on standard output.
std::string printed(const std::function<void()>& body) {
    std::ostringstream captured;
    std::streambuf* const before = std::cout.rdbuf(captured.rdbuf());
    body();
    std::cout.rdbuf(before);
    return captured.str();
}

}  // namespace

TEST(HostileMessages, NoPrintedLineHoldsARawControlByte) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("hostile-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const std::string& bytes : hostile) {
        SCOPED_TRACE(shownName(bytes));
        // Settings: a name, a value, a key's name and a line that is no setting.
        std::vector<std::string> messages;
        readSettings("ui.scale = 1.0" + bytes + "\n" + bytes + " = 1\nkey.restart = " + bytes +
                         "\nkey." + bytes + " = K\nfield.palette = x # " + bytes + "\n" + bytes +
                         "\n",
                     messages);
        EXPECT_GE(messages.size(), 4u);
        expectSafeLines(joined(messages), "settings");

        // Progress: a level named twice.
        const std::string record = "1 200 1 level" + bytes + "\n";
        const ParsedProgress progress =
            parseProgress("velmora progress 1\n" + record + record + "end 2\n");
        ASSERT_TRUE(progress.fault);
        expectSafeLines(*progress.fault, "progress");

        // Replays: the program that recorded it, and the level's name, in the reader's
        // refusal and in the verdict.
        for (const std::string& text :
             {replaced(validReplay, "program 1.0.0", "program 1.0" + bytes),
              replaced(validReplay, "level 05-slingshot", "level 05" + bytes),
              replaced(validReplay, "velmora replay 1", "velmora replay 1" + bytes)}) {
            const ParsedReplay parsed = parseReplay(text);
            expectSafeLines(parsed.fault, "replay reader");
            if (parsed.replay) {
                expectSafeLines(verdictText(ReplayVerdict::OutcomeDiffers, *parsed.replay),
                                "verdict");
            }
        }
        Replay planted;
        planted.programVersion = "1.0" + bytes;
        expectSafeLines(verdictText(ReplayVerdict::OutcomeDiffers, planted), "verdict");

        // Levels: a file's name, in the reader's messages and in the catalogue's.
        std::ostringstream reader;
        readLevelFile((folder / ("gone" + bytes + ".lvl")).string(), reader);
        parseLevel("0\n2\n" + bytes + "\n", "levels/x" + bytes + ".lvl", reader);
        expectSafeLines(reader.str(), "level reader");
        std::ofstream(folder / ("level" + bytes + ".lvl")) << "0\n1\n" + bytes;
        expectSafeLines(printed([&] {
                            buildCatalog(loadAllLevels, folder.string());
                            buildCatalog("x/" + bytes, folder.string());
                            buildCatalog("level" + bytes, folder.string());
                        }),
                        "catalogue");

        // Own levels: a name the player typed is refused without echoing it.
        if (const auto problem = levelNameProblem("mine" + bytes)) {
            expectSafeLines(*problem, "own level name");
        }
    }
    fs::remove_all(folder);
}
