#include <ostream>
#include <sstream>

#include "analysis/goal_lines.hpp"
#include "analysis/medal_judge.hpp"
#include "campaign_folder.hpp"
#include "command_support.hpp"
#include "commands.hpp"
#include "levels/level_catalog.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "replay/carried_level.hpp"
#include "replay/replay_file.hpp"
#include "replay/replay_player.hpp"
#include "storage/user_folders.hpp"

namespace velmora {

// On failure the message is already on err, so a caller only has to return its exit code.
std::optional<Replay> readReplayFor(const std::string& file, std::ostream& err) {
    ReadReplay read = readReplayFile(file);
    if (!read.replay) {
        err << "Error: " << read.message << '\n';
        return std::nullopt;
    }
    return std::move(read.replay);
}

// The name comes from the file's contents, which anyone may have written: it never becomes
// a path of its own ("../../x"), only a level of the two folders the game plays from.
std::optional<std::string> replayLevelFile(const Replay& replay, const std::string& levelFile,
                                           std::ostream& err) {
    if (!levelFile.empty())
        return levelFile;
    const std::string& name = replay.levelName;
    if (const std::optional<std::string> own = ownLevelOfKey(name)) {
        const std::filesystem::path folder = userDataFolderFromEnvironment();
        if (!folder.empty())
            return (folder / "levels" / (*own + ".lvl")).string();
    } else if (isSafeLevelName(name) && !levelFileNameProblem(name + ".lvl")) {
        return campaignLevelFile(name);
    }
    err << "Error: the replay's level " << quotedName(name)
        << " is neither a level of the levels folder nor one of your own levels\n";
    return std::nullopt;
}

int replayLevel(const std::string& file, const std::string& levelFile, std::ostream& out,
                std::ostream& err, bool goals) {
    const auto replay = readReplayFor(file, err);
    if (!replay)
        return exitUsage;
    // A replay that carries its level plays on it wherever it is; only --level, the user's
    // own choice, plays it on another.
    std::optional<Level> carried = levelFile.empty() ? carriedLevel(*replay) : std::nullopt;
    std::optional<std::string> levelPath;
    std::optional<LevelInspection> inspection;
    if (!carried) {
        levelPath = replayLevelFile(*replay, levelFile, err);
        if (!levelPath)
            return exitNegative;
        inspection = playableLevel(*levelPath, err);
        if (!inspection)
            return exitUsage;
    }
    const Level& level = carried ? *carried : inspection->level;
    const ReplayPlayback playback = playReplay(level, *replay);
    const ReplayVerdict verdict = judgeReplay(level, *replay, playback);
    out << playbackLine(playback) << '\n' << verdictText(verdict, *replay) << '\n';
    if (goals) {
        // The goals the level file carries for these contents, else set now.
        std::ostringstream quiet;
        if (!levelPath)
            levelPath = replayLevelFile(*replay, levelFile, quiet);
        const auto shipped =
            levelPath ? shippedGoals(*levelPath, level.contentHash) : std::optional<LevelGoals>{};
        const LevelGoals levelGoals = shipped ? *shipped : computeGoals(level).goals;
        const MedalVerdict medals = judgeMedals(level, levelGoals, *replay);
        if (levelGoals.goals.empty())
            out << "no goals: no winning shot\n";
        for (const Goal& goal : levelGoals.goals) {
            const bool reached = (medals.medalBits() & medalBit(goal.kind)) != 0;
            out << goalDescription(goal) << ": " << (reached ? "reached" : "not reached") << '\n';
        }
    }
    return verdict == ReplayVerdict::Matches ? exitOk : exitNegative;
}

}  // namespace velmora
