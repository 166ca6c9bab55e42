/*
 * Keeps the last attempt and each level's best win on disk, with a map in memory in front of the
 * best wins. A finished attempt is written as the last one first; a win is then compared with the
 * map's entry and, if better, stored there and written to the level's file. The write compares
 * again with what the file holds at that moment, and a better win found there goes back into the
 * map.
 */
#include "replay/replay_keeper.hpp"

#include <ostream>
#include <utility>

#include "levels/terminal_text.hpp"
#include "replay/replay_file.hpp"
#include "replay/replay_text.hpp"
#include "storage/fitted_name.hpp"
#include "storage/kept_file.hpp"
#include "storage/kept_link.hpp"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// What a best-win file may hold: a win on the same level as the one to keep.
bool keepsBest(const Replay& there, const Replay& replay) {
    return there.outcome.end == AttemptEnd::Won && there.levelName == replay.levelName;
}

}  // namespace

std::string bestReplayFileName(const std::string& levelName) {
    return fittedName("best-" + levelName, ".replay");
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
    // The entry is made before the file is looked at, so a refusal below leaves an empty one, and
    // the file is neither read nor told about again on the next call.
    std::optional<Replay>& slot = best[levelName];
    if (place.empty()) {
        return slot;
    }
    const fs::path file = bestFile(levelName);
    // A link out of the folder is not followed, not even to read it: it is not the game's.
    if (const auto problem = keptLinkProblem(file)) {
        tell("Replay " + shownName(file.string()) + ": " + problem->reason + "; it is not used");
        return slot;
    }
    ReadReplay read = readReplayFile(file);
    // Compared with itself the names agree, so this tests only for a win; the level's name is
    // checked next, with a message of its own.
    if (read.replay && !keepsBest(*read.replay, *read.replay)) {
        read.message = "Replay " + shownName(file.string()) + ": it is not a win";
        read.replay.reset();
    }
    // A long level name is cut to fit the file name, so the name inside the file decides whose win
    // it is.
    if (read.replay && read.replay->levelName != levelName) {
        read.message = "Replay " + shownName(file.string()) +
                       ": it is a replay of another level (" + shownName(read.replay->levelName) +
                       ")";
        read.replay.reset();
    }
    if (!read.replay && !read.missing) {
        tell(read.message + "; it is not used, and set aside before a new win is kept");
    }
    slot = std::move(read.replay);
    return slot;
}

std::optional<Replay> ReplayKeeper::bestWin(const std::string& levelName, std::uint64_t levelHash) {
    const std::optional<Replay>& replay = kept(levelName);
    // A win on other contents of the level stays in the map but is not handed out.
    if (replay && replay->levelHash == levelHash) {
        return replay;
    }
    return std::nullopt;
}

void ReplayKeeper::save(const fs::path& file, const Replay& replay, bool onlyBetter) {
    std::optional<Replay> betterThere;
    const KeptFileOutcome outcome = editKeptFile(
        file, largestReplayFile,
        [&](const WholeFile& current) {
            KeptFileEdit edit{formatReplay(replay), false};
            // Only a file that was read whole can be compared; in the other states the edit goes
            // back as it is.
            if (current.state != WholeFile::State::whole) {
                return edit;
            }
            ParsedReplay there = parseReplay(current.text);
            // For the last attempt, whatever replay parses is usable; for a best win it must also
            // be a win on this level.
            const bool usable = there.replay && (!onlyBetter || keepsBest(*there.replay, replay));
            // Kept for whoever wants to look at it, under a name the game never reads.
            edit.keepAside = !usable;
            // Another game may have kept a better win meanwhile.
            if (usable && onlyBetter && there.replay->levelHash == replay.levelHash &&
                !betterWin(replay.outcome, there.replay->outcome)) {
                edit.text.reset();
                betterThere = std::move(there.replay);
            }
            return edit;
        },
        // One lock for the folder: a generated level won once would leave a lock file
        // of its own for good.
        place / replaysFolderName);
    // The map follows the file, so the next win is measured against the better one.
    if (betterThere) {
        best[replay.levelName] = std::move(betterThere);
    }
    if (outcome.failure && !saveFailureTold) {
        saveFailureTold = true;
        tell("Replay " + shownName(file.string()) + " cannot be saved (" +
             shownName(outcome.failure->place.string()) + ": " + outcome.failure->reason + ")");
    }
}

void ReplayKeeper::take(const RecordedAttempt& attempt) {
    if (place.empty()) {
        return;
    }
    if (!attempt.proven) {
        if (!unprovenTold) {
            unprovenTold = true;
            tell("An attempt on " + shownName(attempt.replay.levelName) +
                 " did not play back the same from its inputs; its replay is not kept");
        }
        return;
    }
    const Replay& replay = attempt.replay;
    save(place / lastReplayFileName, replay, false);
    if (replay.outcome.end != AttemptEnd::Won) {
        return;
    }
    const std::optional<Replay>& current = kept(replay.levelName);
    // Scores are compared only between equal hashes: a win on other contents of the level does not
    // hold back a new one.
    const bool better = !current || current->levelHash != replay.levelHash ||
                        betterWin(replay.outcome, current->outcome);
    if (better) {
        // The map takes the win before the write, so it still counts for this run when the file
        // cannot be saved.
        best[replay.levelName] = replay;
        save(bestFile(replay.levelName), replay, true);
    }
}

}  // namespace velmora
