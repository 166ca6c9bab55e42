/*
 * Runs a replay through a game without views and tells how the attempt went. Each pass of the loop
 * sets the clock, lets the driver put in the inputs and runs one tick, in that order, because an
 * input must be in place before the tick it took effect in. Judging and wording the result are
 * separate steps that work on the returned playback.
 */
#include "replay/replay_player.hpp"

#include "levels/terminal_text.hpp"
#include "replay/replay_driver.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

AttemptEnd endOf(const GameSession& session) {
    if (session.won) {
        return AttemptEnd::Won;
    }
    return session.signalLost ? AttemptEnd::SignalLost : AttemptEnd::Lost;
}

}  // namespace

ReplayPlayback playReplay(const Level& source, const Replay& replay,
                          const ReplayTickObserver& afterTick) {
    Level level = source.clone();
    InputState input;
    double now = 0.0;
    Game game(
        level, input, [&now] { return now; }, GameOptions{.views = false});
    ReplayDriver driver(replay);
    // The driver counts a tick on each pass, paused or not, so the loop ends at the latest once
    // the flight tick reaches the recorded end.
    for (std::uint64_t tick = 1;; ++tick) {
        // The clock only feeds the frame counter and the target marker's turn.
        now = static_cast<double>(tick) / ticksPerSecond;
        game.beginFrame(now);
        driver.beforeTick(game);
        game.tick();
        const std::uint64_t flightTick = driver.flightTick();
        if (flightTick == 0) {
            continue;
        }
        if (afterTick) {
            afterTick(static_cast<std::uint32_t>(flightTick), game);
        }
        // Asked before the tick limit: an attempt that ends exactly in its recorded tick, say 812,
        // counts as ended and not as still flying.
        if (game.session.gameOver) {
            return {endOf(game.session), static_cast<std::uint32_t>(game.session.flightTicks),
                    level.score};
        }
        if (flightTick >= replay.outcome.ticks) {
            return {std::nullopt, static_cast<std::uint32_t>(flightTick), level.score};
        }
    }
}

std::string playbackLine(const ReplayPlayback& playback) {
    const std::string result = playback.end ? std::string(attemptEndName(*playback.end)) : "flying";
    return "result: " + result + " ticks: " + std::to_string(playback.ticks) +
           " score: " + std::to_string(playback.score);
}

ReplayVerdict judgeReplay(const Level& level, const Replay& replay,
                          const ReplayPlayback& playback) {
    if (level.contentHash != replay.levelHash) {
        return ReplayVerdict::LevelChanged;
    }
    return playback.matches(replay.outcome) ? ReplayVerdict::Matches
                                            : ReplayVerdict::OutcomeDiffers;
}

std::string verdictText(ReplayVerdict verdict, const Replay& replay) {
    switch (verdict) {
        case ReplayVerdict::Matches:
            return "matches";
        case ReplayVerdict::LevelChanged:
            return "level changed";
        case ReplayVerdict::OutcomeDiffers:
            return "outcome differs (recorded with " + shownName(replay.programVersion) + ")";
    }
    // Reached only by a value outside the enumerators.
    return "outcome differs (recorded with " + shownName(replay.programVersion) + ")";
}

}  // namespace velmora
