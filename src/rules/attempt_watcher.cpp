/*
 * Derives launches, flight paths and wins by comparing the game's state with what was seen at the
 * previous call. Requests and ticks both end in follow(), which spots the changes and queues the
 * news until takeNews() empties it. A call left out can therefore hide a change.
 */
#include "rules/attempt_watcher.hpp"

#include <utility>

namespace velmora {

AttemptWatcher::AttemptWatcher(const Game& game) : levelName(game.level.name) {}

void AttemptWatcher::beforeRequests(const InputState& input) {
    // Read ahead of the requests because Game::reload clears the flag while handling them.
    reloadComing = input.levelChangeRequested;
}

void AttemptWatcher::afterRequests(const Game& game, FrameEvent event) {
    afterRequest(game, {std::exchange(reloadComing, false), event});
}

void AttemptWatcher::afterRequest(const Game& game, const RequestOutcome& outcome) {
    if (outcome.reloaded) {
        const FrameEvent event = outcome.event;
        // A restart keeps the level's count and the last path, also of a flight cut short
        // by it; any other level starts both afresh.
        flightTrail.finishFlight();
        if (event == FrameEvent::NextLevelLoaded || game.level.name != levelName) {
            flightTrail.clear();
            launchCount = 0;
            levelName = game.level.name;
        }
        // Set back before follow() runs, so a launch made in the same request as the reload still
        // counts as a new one.
        wasResting = true;
        wasOver = false;
        winReported = false;
        reportedWinScore = 0;
    }
    follow(game);
}

void AttemptWatcher::afterTick(const Game& game) {
    const LaunchState state = game.ship.launchState;
    // `wasOver` is still the previous call's value here, so the landing point is recorded before
    // follow() closes the path.
    if (!wasOver && (game.ship.inFlight() || state == LaunchState::Landed)) {
        flightTrail.record(game.ship.position);
    }
    follow(game);
}

void AttemptWatcher::follow(const Game& game) {
    const bool resting = game.ship.launchState == LaunchState::Resting;
    if (wasResting && !resting) {
        ++launchCount;
        flightTrail.beginFlight();
        news.push_back({levelName, false, 0, launchCount});
    }
    wasResting = resting;

    const bool over = game.session.gameOver;
    if (over && !wasOver) {
        flightTrail.finishFlight();
    }
    wasOver = over;

    // Boxes may still score after the landing: a won attempt's score is news each time
    // it grows.
    if (over && game.session.won && (!winReported || game.level.score > reportedWinScore)) {
        winReported = true;
        reportedWinScore = game.level.score;
        news.push_back({levelName, true, game.level.score, launchCount});
    }
}

std::vector<AttemptNews> AttemptWatcher::takeNews() {
    return std::exchange(news, {});
}

std::uint32_t AttemptWatcher::attemptNumber(const Game& game) const {
    const bool aiming = game.ship.launchState == LaunchState::Resting && !game.session.gameOver;
    return launchCount + (aiming ? 1 : 0);
}

}  // namespace velmora
