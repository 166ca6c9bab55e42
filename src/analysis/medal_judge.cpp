/*
 * Decides which goals a replay has earned by flying it again, and turns a goal's shot into a
 * replay of the same kind. Both ways go through playReplay(), so outcomes come from the simulation
 * and not from stored claims.
 */
#include "analysis/medal_judge.hpp"

namespace velmora {

std::uint8_t MedalVerdict::medalBits() const {
    std::uint8_t bits = 0;
    // Each kind sets its own bit, so a repeated kind changes nothing: values 0 and 2 give 1 | 4 =
    // 5. Values must stay below 8 to fit the byte.
    for (const GoalKind kind : reached) bits = static_cast<std::uint8_t>(bits | medalBit(kind));
    return bits;
}

MedalVerdict judgeMedals(const Level& level, const LevelGoals& goals, const Replay& replay) {
    MedalVerdict verdict;
    verdict.playback = playReplay(level, replay);
    verdict.proven = replay.levelHash == level.contentHash &&
                     goals.levelHash == level.contentHash && replay.levelName == level.name &&
                     verdict.playback.matches(replay.outcome);
    // The playback is filled in even when the proof fails; only reached stays empty.
    if (!verdict.proven)
        return verdict;
    const GoalOutcome outcome{verdict.playback.end == AttemptEnd::Won, verdict.playback.ticks,
                              verdict.playback.score};
    for (const Goal& goal : goals.goals) {
        if (goal.reachedBy(outcome))
            verdict.reached.push_back(goal.kind);
    }
    return verdict;
}

Replay goalReplay(const Level& level, const Goal& goal, const std::string& programVersion) {
    Replay replay;
    replay.programVersion = programVersion;
    replay.levelName = level.name;
    replay.levelHash = level.contentHash;
    replay.levelText = level.text;
    replay.aimTenths = static_cast<std::int32_t>(goal.shot.angleTenths);
    replay.speedTenths = static_cast<std::int32_t>(goal.shot.speedTenths);
    for (const std::uint32_t tick : goal.shot.boxTicks)
        replay.events.push_back({tick, ReplayAction::Box});
    // Played to the goal's own ticks at most, then as far as it went.
    replay.outcome.ticks = goal.shotTicks;
    const ReplayPlayback playback = playReplay(level, replay);
    // Replaces the provisional ticks set above. A playback without an end is recorded as Lost.
    replay.outcome = {playback.end.value_or(AttemptEnd::Lost), playback.ticks, playback.score};
    return replay;
}

}  // namespace velmora
