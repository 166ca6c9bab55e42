/*
 * Turns the game's events into a replay while the attempt goes on. A level load clears the state
 * and clones the level; unpaused ticks then count as waiting until the launch, which fixes the
 * aim, speed and level; inputs and pauses follow until a tick brings an ending event. That tick
 * closes the attempt and leaves the result for takeFinished(). Requests must be reported before
 * the tick that follows them, since an input is stamped with the next tick.
 */
#include "replay/replay_recorder.hpp"

#include <algorithm>
#include <utility>

#include "replay/replay_player.hpp"
#include "rules/aim_grid.hpp"

namespace velmora {
namespace {

// Both are taken bit for bit: an aim the grid does not give back exactly is not recorded.
bool sameBits(float a, float b) {
    // Comparing bits also tells 0.0 from -0.0, which == would not.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

ReplayRecorder::ReplayRecorder(const Game& game, std::string programVersion)
    : version(std::move(programVersion)) {
    startOver(game);
}

// A finished attempt not yet taken is left alone, so a restart right after the end does not lose
// it.
void ReplayRecorder::startOver(const Game& game) {
    loaded = game.level.clone();
    waited = 0;
    launched = false;
    ended = false;
    exact = true;
    current = Replay{};
}

void ReplayRecorder::afterRequest(const Game& game, const GameEvents& events) {
    for (const GameEvent& event : events) {
        switch (event.kind) {
            case GameEventKind::LevelLoaded:
                startOver(game);
                break;
            case GameEventKind::Launched:
                noteLaunch(game);
                break;
            case GameEventKind::BoxDropped:
                noteInput(game, ReplayAction::Box);
                break;
            case GameEventKind::Boosted:
                noteInput(game, ReplayAction::Boost);
                break;
            default:
                break;
        }
    }
    // Runs after the events, because a box clears the noted pause itself; the resume it brings is
    // then not written a second time.
    notePause(game);
}

void ReplayRecorder::noteLaunch(const Game& game) {
    if (launched) {
        return;
    }
    const SpaceShip& ship = game.ship;
    launched = true;
    current.programVersion = version;
    current.levelName = game.level.name;
    current.levelHash = game.level.contentHash;
    current.levelText = game.level.text;
    current.aimTenths = aimTenthsOf(ship.launchAngle);
    current.speedTenths = speedTenthsOf(ship.launchSpeed);
    current.waitTicks = waited;
    // The tenths are turned back the way the driver does it: 900 gives launchAngleFor(90.0), which
    // must equal the ship's angle.
    exact = sameBits(launchAngleFor(current.aimTenths / 10.0), ship.launchAngle) &&
            sameBits(launchSpeedFor(current.speedTenths / 10.0), ship.launchSpeed);
    paused = game.input.paused;
}

bool ReplayRecorder::taking(const Game& game) const {
    return launched && !ended && !game.session.gameOver;
}

void ReplayRecorder::noteInput(const Game& game, ReplayAction action) {
    if (!taking(game)) {
        return;
    }
    // The input acts in the tick that has yet to run: after 811 flight ticks it is written as 812.
    const auto tick = static_cast<std::uint32_t>(game.session.flightTicks + 1);
    current.events.push_back({tick, action});
    if (action == ReplayAction::Box) {
        // Space resumes the game as it fires.
        paused = false;
    }
    if (current.events.size() > maxReplayEvents) {
        exact = false;
    }
}

void ReplayRecorder::notePause(const Game& game) {
    if (!taking(game) || game.input.paused == paused) {
        return;
    }
    const auto tick = static_cast<std::uint32_t>(game.session.flightTicks + 1);
    std::vector<ReplayEvent>& events = current.events;
    paused = game.input.paused;
    // P twice before one tick changes nothing that tick could see.
    const ReplayAction undone = paused ? ReplayAction::Resume : ReplayAction::Pause;
    // Dropping the earlier half of the pair keeps pauses and resumes alternating, as the replay
    // parser demands.
    if (!events.empty() && events.back().tick == tick && events.back().action == undone) {
        events.pop_back();
    } else {
        events.push_back({tick, paused ? ReplayAction::Pause : ReplayAction::Resume});
    }
    if (events.size() > maxReplayEvents) {
        exact = false;
    }
}

void ReplayRecorder::afterTick(const Game& game, const GameEvents& events) {
    if (!launched) {
        // The world ran while the ship rested.
        if (!game.input.paused && waited < maxReplayTicks) {
            ++waited;
        } else if (!game.input.paused) {
            exact = false;
        }
        return;
    }
    // Once an attempt is closed, further ending events are ignored until the next load.
    if (ended || std::ranges::none_of(events, endsAttempt)) {
        return;
    }
    ended = true;
    const GameSession& session = game.session;
    current.outcome.end = session.won          ? AttemptEnd::Won
                          : session.signalLost ? AttemptEnd::SignalLost
                                               : AttemptEnd::Lost;
    current.outcome.ticks = static_cast<std::uint32_t>(session.flightTicks);
    current.outcome.score = game.level.score;
    if (session.flightTicks > maxReplayTicks) {
        exact = false;
    }
    RecordedAttempt attempt{current, false};
    // The playback runs the whole attempt within this call, on the clone. An attempt known to be
    // inexact is handed out unproven without it.
    if (exact) {
        attempt.proven = playReplay(loaded, current).matches(current.outcome);
    }
    finished = std::move(attempt);
}

std::optional<RecordedAttempt> ReplayRecorder::takeFinished() {
    return std::exchange(finished, std::nullopt);
}

}  // namespace velmora
