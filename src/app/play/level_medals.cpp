/*
 * Finds out which medals a proven win earns and keeps the best replay for each. A loaded level
 * gets its goals from those known for the same contents, or a solver starts working them out. A
 * win that comes before the solver is done waits, and poll judges it once the goals are there.
 * Each judgement can set the medals shown for the attempt, queue news for takeNews and write
 * replay files.
 */
#include "app/play/level_medals.hpp"

#include <ostream>
#include <sstream>
#include <utility>

#include "analysis/goal_lines.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "replay/replay_file.hpp"
#include "replay/replay_keeper.hpp"
#include "replay/replay_text.hpp"
#include "storage/kept_file.hpp"

namespace velmora {

std::string medalReplayFileName(GoalKind kind, const std::string& levelName) {
    return "medal-" + std::string(goalWord(kind)) + "-" + levelName + ".replay";
}

// Quick and Swift put time first: 300 ticks with score 100 beat 301 ticks with score 500, and
// score decides only between equal times. A full tie is not better, so the replay already kept
// stays.
bool betterForMedal(GoalKind kind, const RecordedOutcome& a, const RecordedOutcome& b) {
    if (kind == GoalKind::Quick || kind == GoalKind::Swift) {
        return a.ticks != b.ticks ? a.ticks < b.ticks : a.score > b.score;
    }
    return betterWin(a, b);
}

std::string earnedMedalsText(const std::vector<GoalKind>& reached) {
    std::string text = reached.size() == 1 ? "Medal: " : "Medals: ";
    for (std::size_t i = 0; i < reached.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::string(medalName(reached[i]));
    }
    return text;
}

LevelMedals::LevelMedals(const std::vector<std::string>& campaign,
                         std::filesystem::path levelsFolder, std::filesystem::path replays,
                         std::ostream& out)
    : campaignNames(campaign), replaysFolder(std::move(replays)), out(out) {
    for (const std::string& name : campaignNames) {
        const std::string file = (levelsFolder / (name + ".lvl")).string();
        // The catalogue told of each level's problems already.
        std::ostringstream quiet;
        // The level is read for its content hash, by which the goals are looked up.
        const Level level = readLevelFile(file, quiet);
        if (auto goals = shippedGoals(file, level.contentHash)) {
            known.emplace(name, std::move(*goals));
        }
    }
}

// Looks by name alone. A level of the same name may have other contents, so levelLoaded compares
// the hash as well.
const LevelGoals* LevelMedals::goalsOf(const std::string& levelName) const {
    const auto found = known.find(levelName);
    return found == known.end() ? nullptr : &found->second;
}

// Goals that poll adds for a campaign level count too, so the number can grow during play.
std::size_t LevelMedals::campaignGoalCount() const {
    std::size_t count = 0;
    for (const std::string& name : campaignNames) {
        if (const LevelGoals* goals = goalsOf(name)) {
            count += goals->goals.size();
        }
    }
    return count;
}

void LevelMedals::levelLoaded(const Level& level) {
    // A win still waiting for its goals moves aside with its level and solver, before the resets
    // below would drop them. There is one such place: a later waiting win takes it over from an
    // unfinished earlier one.
    if (waiting && solver) {
        earlier = Waiting{std::move(loaded), std::move(solver), std::move(*waiting)};
    }
    solver.reset();
    waiting.reset();
    earned.reset();
    loaded = level.clone();
    current.reset();
    const LevelGoals* goals = goalsOf(level.name);
    // A changed level under a known name fails the hash test and is solved afresh. One that is not
    // playable gets neither goals nor solver, so its wins are not judged.
    if (goals != nullptr && goals->levelHash == level.contentHash) {
        current = *goals;
    } else if (level.playable()) {
        solver = std::make_unique<GoalSolver>(loaded);
    }
}

std::optional<EarnedMedals> LevelMedals::takeNews() {
    if (news.empty()) {
        return std::nullopt;
    }
    EarnedMedals first = std::move(news.front());
    news.erase(news.begin());
    return first;
}

void LevelMedals::poll() {
    if (earlier) {
        if (std::optional<LevelGoals> set = earlier->solver->goals()) {
            known[earlier->level.name] = *set;
            // Judged without being shown, since another load has happened since that win; its news
            // and replays are still kept.
            judge(earlier->level, *set, earlier->replay, false);
            earlier.reset();
        }
    }
    if (!solver) {
        return;
    }
    std::optional<LevelGoals> set = solver->goals();
    if (!set) {
        return;
    }
    // The solver is dropped once it has answered, so later polls return early. The goals go under
    // the level's name too, and the next load of these contents needs no solver.
    solver.reset();
    known[loaded.name] = *set;
    current = std::move(set);
    if (waiting) {
        judge(loaded, *current, *std::exchange(waiting, std::nullopt), true);
    }
}

void LevelMedals::attemptFinished(const RecordedAttempt& attempt) {
    // What the attempt before earned is cleared first, so a loss or an unproven attempt shows no
    // medals.
    earned.reset();
    waiting.reset();
    const Replay& replay = attempt.replay;
    if (!attempt.proven || replay.outcome.end != AttemptEnd::Won) {
        return;
    }
    if (current) {
        judge(loaded, *current, replay, true);
    } else if (solver) {
        waiting = replay;
    }
}

void LevelMedals::judge(const Level& level, const LevelGoals& goals, const Replay& replay,
                        bool shown) {
    // The score and medals reported come from this verdict's own playback, not from the outcome
    // written in the replay.
    const MedalVerdict verdict = judgeMedals(level, goals, replay);
    if (!verdict.proven) {
        return;
    }
    const EarnedMedals medals{level.name, verdict.playback.score, verdict.reached,
                              verdict.medalBits()};
    if (shown) {
        earned = medals;
    }
    // A win that reaches no goal still sets earned, with an empty list, but makes no news.
    if (!verdict.reached.empty()) {
        news.push_back(medals);
    }
    for (const GoalKind kind : verdict.reached) {
        keepReplay(kind, replay);
    }
}

void LevelMedals::keepReplay(GoalKind kind, const Replay& replay) {
    if (replaysFolder.empty()) {
        return;
    }
    const std::filesystem::path file = replaysFolder / medalReplayFileName(kind, replay.levelName);
    // The choice is made inside the edit, from what the file holds at that moment under the lock,
    // so a better replay saved meanwhile is not overwritten on old knowledge.
    const KeptFileOutcome outcome = editKeptFile(
        file, largestReplayFile,
        [&](const WholeFile& there) {
            KeptFileEdit edit{formatReplay(replay), false};
            if (there.state != WholeFile::State::whole) {
                return edit;
            }
            const ParsedReplay parsed = parseReplay(there.text);
            const bool usable = parsed.replay && parsed.replay->levelName == replay.levelName &&
                                parsed.replay->outcome.end == AttemptEnd::Won;
            // Not a medal's replay: kept aside under a name the game never reads.
            edit.keepAside = !usable;
            // Results compare only on the same level contents; a replay of other contents gives
            // way even to a slower win. With equal contents, a Quick replay of 280 ticks stays
            // when the new one took 300: the text is emptied and nothing is written.
            if (usable && parsed.replay->levelHash == replay.levelHash &&
                !betterForMedal(kind, replay.outcome, parsed.replay->outcome)) {
                edit.text.reset();
            }
            return edit;
        },
        // The replays folder's one lock, shared with the other kept replays.
        replaysFolder / replaysFolderName);
    // Told once for the life of this object, as a folder that cannot be written would otherwise
    // repeat the message with every medal.
    if (outcome.failure && !saveFailureTold) {
        saveFailureTold = true;
        out << "Replay " << shownName(file.string()) << " cannot be saved ("
            << shownName(outcome.failure->place.string()) << ": " << outcome.failure->reason
            << ")\n";
    }
}

}  // namespace velmora
