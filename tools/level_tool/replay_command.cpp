/*
 * Plays a recorded replay on a level and prints the playback and the verdict on it. The replay is
 * read first because it supplies the level's name when no level file is given.
 */
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "replay/replay_file.hpp"
#include "replay/replay_player.hpp"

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

std::string replayLevelFile(const Replay& replay, const std::string& levelFile) {
    // A replay of a level named orbit gives levels/orbit.lvl, relative to the current folder.
    return levelFile.empty() ? "levels/" + replay.levelName + ".lvl" : levelFile;
}

int replayLevel(const std::string& file, const std::string& levelFile, std::ostream& out,
                std::ostream& err) {
    const auto replay = readReplayFor(file, err);
    if (!replay)
        return exitUsage;
    const auto inspection = playableLevel(replayLevelFile(*replay, levelFile), err);
    if (!inspection)
        return exitUsage;
    const ReplayPlayback playback = playReplay(inspection->level, *replay);
    const ReplayVerdict verdict = judgeReplay(inspection->level, *replay, playback);
    out << playbackLine(playback) << '\n' << verdictText(verdict, *replay) << '\n';
    // A verdict other than Matches exits with exitNegative, which keeps it apart from unusable
    // input.
    return verdict == ReplayVerdict::Matches ? exitOk : exitNegative;
}

}  // namespace velmora
