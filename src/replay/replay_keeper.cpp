#include "replay/replay_keeper.hpp"

#include <ostream>
#include <utility>

#include "replay/replay_file.hpp"

namespace velmora {

namespace fs = std::filesystem;

std::string bestReplayFileName(const std::string& levelName) {
    return "best-" + levelName + ".replay";
}

ReplayKeeper::ReplayKeeper(fs::path folder, std::ostream& out)
    : place(std::move(folder)), out(out) {}

fs::path ReplayKeeper::bestFile(const std::string& levelName) const {
    return place / bestReplayFileName(levelName);
}

void ReplayKeeper::tell(const std::string& line) {
    out << line << '\n';
}

const std::optional<Replay>& ReplayKeeper::kept(const std::string& levelName) {
    const auto found = best.find(levelName);
    if (found != best.end()) {
        return found->second;
    }
    std::optional<Replay>& slot = best[levelName];
    if (place.empty()) {
        return slot;
    }
    const fs::path file = bestFile(levelName);
    ReadReplay read = readReplayFile(file);
    if (read.replay && read.replay->levelName != levelName) {
        read.message = "Replay " + file.string() + ": it is a replay of another level (" +
                       read.replay->levelName + ")";
        read.replay.reset();
    }
    if (read.replay && read.replay->outcome.end != AttemptEnd::Won) {
        read.message = "Replay " + file.string() + ": it is not a win";
        read.replay.reset();
    }
    if (!read.replay && !read.missing) {
        unusable.insert(file);
        tell(read.message + "; it is left as it is and not used");
    }
    slot = std::move(read.replay);
    return slot;
}

std::optional<Replay> ReplayKeeper::bestWin(const std::string& levelName, std::uint64_t levelHash) {
    const std::optional<Replay>& replay = kept(levelName);
    if (replay && replay->levelHash == levelHash) {
        return replay;
    }
    return std::nullopt;
}

void ReplayKeeper::save(const fs::path& file, const Replay& replay) {
    if (unusable.contains(file)) {
        // Kept for whoever wants to look at it, under a name the game never reads.
        fs::path aside = file;
        aside += ".unreadable";
        std::error_code error;
        fs::rename(file, aside, error);
        if (error && fs::exists(file)) {
            return;
        }
        unusable.erase(file);
    }
    if (const auto failure = writeReplayFile(file, replay)) {
        if (!saveFailureTold) {
            saveFailureTold = true;
            tell("Replay " + file.string() + " cannot be saved (" + *failure + ")");
        }
    }
}

void ReplayKeeper::take(const RecordedAttempt& attempt) {
    if (place.empty()) {
        return;
    }
    if (!attempt.proven) {
        if (!unprovenTold) {
            unprovenTold = true;
            tell("An attempt on " + attempt.replay.levelName +
                 " did not play back the same from its inputs; its replay is not kept");
        }
        return;
    }
    const Replay& replay = attempt.replay;
    save(place / lastReplayFileName, replay);
    if (replay.outcome.end != AttemptEnd::Won) {
        return;
    }
    const std::optional<Replay>& current = kept(replay.levelName);
    const bool better = !current || current->levelHash != replay.levelHash ||
                        betterWin(replay.outcome, current->outcome);
    if (better) {
        save(bestFile(replay.levelName), replay);
        best[replay.levelName] = replay;
    }
}

}  // namespace velmora
