// A replay is judged against the level it is played on: the level's content decides
// whether it is the level the replay was recorded on, the playback whether it still ends
// the same.
#include <gtest/gtest.h>

#include <sstream>

#include "levels/level_reader.hpp"
#include "replay/replay_player.hpp"

using namespace velmora;

namespace {

// Straight up from the start planet onto the target: won in a few dozen ticks.
const std::string straight =
    "1\n5 100 100 0 0\n"
    "2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "1\n0.1 5 0.5 0.5 0.5 1 60 45 0\n"
    "0\n";

Level read(const std::string& text, const std::string& path = "levels/straight.lvl") {
    std::ostringstream messages;
    Level level = parseLevel(text, path, messages);
    EXPECT_EQ(messages.str(), "");
    level.registerBodies();
    return level;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(LevelContent, IsTheNumbersReadNotTheWayTheyAreWritten) {
    const std::uint64_t hash = read(straight).contentHash;
    const std::pair<const char*, std::string> same[] = {
        {"another name", straight},
        {"other blanks and line ends",
         replaced(replaced(straight, "\n2\n", "\r\n2\t\t\n"), " 640 400", "\n640   400")},
        {"numbers written differently",
         replaced(replaced(straight, "1 30 1.0 0.4", "+1 30.000 1 4e-1"), "640 100",
                  "6.4e2 100.0")},
        {"text after the last section", straight + "angle 90.0 speed 3.0\n"},
    };
    for (const auto& [what, text] : same) {
        SCOPED_TRACE(what);
        EXPECT_EQ(read(text, "elsewhere/renamed.lvl").contentHash, hash);
    }
    const std::pair<const char*, std::string> changed[] = {
        {"a planet moved", replaced(straight, "640 400", "640 401")},
        {"a colour", replaced(straight, "1.0 0.4 0.2", "1.0 0.4 0.3")},
        {"an unused point-mass value", replaced(straight, "5 100 100 0 0", "5 100 100 0 1")},
        {"a moon's direction", replaced(straight, "45 0\n", "45 1\n")},
        {"a zero's sign", replaced(straight, "640 100 0 0", "640 100 -0 0")},
        {"a body more", replaced(straight, "\n0\n", "\n1\n1000 100 600 0 0\n")},
    };
    for (const auto& [what, text] : changed) {
        SCOPED_TRACE(what);
        EXPECT_NE(read(text).contentHash, hash);
    }
}

Replay recordedOn(const Level& level) {
    Replay replay;
    replay.programVersion = "0.9.1";
    replay.levelName = level.name;
    replay.levelHash = level.contentHash;
    replay.outcome.ticks = 10000;
    const ReplayPlayback playback = playReplay(level, replay);
    EXPECT_TRUE(playback.end);
    replay.outcome = {*playback.end, playback.ticks, playback.score};
    return replay;
}

TEST(ReplayVerdict, SaysWhetherTheLevelOrTheOutcomeChanged) {
    const Level level = read(straight);
    const Replay replay = recordedOn(level);
    ASSERT_EQ(replay.outcome.end, AttemptEnd::Won);

    const ReplayPlayback same = playReplay(level, replay);
    EXPECT_EQ(playbackLine(same),
              "result: won ticks: " + std::to_string(replay.outcome.ticks) + " score: 200");
    EXPECT_EQ(verdictText(judgeReplay(level, replay, same), replay), "matches");

    // The target a little higher: the same inputs, a later landing, and the level says why.
    const Level edited = read(replaced(straight, "640 400", "640 420"));
    const ReplayPlayback later = playReplay(edited, replay);
    EXPECT_EQ(verdictText(judgeReplay(edited, replay, later), replay), "level changed");

    Replay doctored = replay;
    doctored.outcome.score = 100;
    EXPECT_EQ(verdictText(judgeReplay(level, doctored, playReplay(level, doctored)), doctored),
              "outcome differs (recorded with 0.9.1)");
    // Recorded as lasting longer than it does: it still ends where it ends.
    doctored = replay;
    doctored.outcome.ticks += 50;
    const ReplayPlayback early = playReplay(level, doctored);
    EXPECT_EQ(early.ticks, replay.outcome.ticks);
    EXPECT_EQ(judgeReplay(level, doctored, early), ReplayVerdict::OutcomeDiffers);
    // Recorded as ending sooner: played only up to there, still flying.
    doctored.outcome.ticks = replay.outcome.ticks - 1;
    EXPECT_EQ(playbackLine(playReplay(level, doctored)),
              "result: flying ticks: " + std::to_string(doctored.outcome.ticks) + " score: 0");
}

}  // namespace
