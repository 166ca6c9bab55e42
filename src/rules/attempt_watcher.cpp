#include "rules/attempt_watcher.hpp"

#include <utility>

namespace velmora {

AttemptWatcher::AttemptWatcher(const Game& game) : levelName(game.level.name) {}

void AttemptWatcher::afterRequest(const Game& game, const GameEvents& events) {
    follow(game, events);
}

void AttemptWatcher::afterTick(const Game& game, const GameEvents& events) {
    // The tick that ends the flight is still part of its path.
    if (flying) {
        flightTrail.record(game.ship.position);
    }
    follow(game, events);
}

void AttemptWatcher::follow(const Game& game, const GameEvents& events) {
    bool scoreGrew = false;
    for (const GameEvent& event : events) {
        switch (event.kind) {
            case GameEventKind::LevelLoaded:
                // A restart keeps the level's count and the last path, also of a flight cut
                // short by it; any other level starts both afresh.
                flightTrail.finishFlight();
                if (event.movedOn || game.level.name != levelName) {
                    flightTrail.clear();
                    launchCount = 0;
                    levelName = game.level.name;
                }
                flying = false;
                won = false;
                reportedWinScore = 0;
                scoreGrew = false;
                break;
            case GameEventKind::Launched:
                ++launchCount;
                flying = true;
                flightTrail.beginFlight();
                news.push_back({levelName, false, 0, launchCount});
                break;
            case GameEventKind::Won:
                won = true;
                scoreGrew = true;
                [[fallthrough]];
            case GameEventKind::Lost:
            case GameEventKind::SignalLost:
                flying = false;
                flightTrail.finishFlight();
                break;
            case GameEventKind::BoxScored:
                // Boxes may still score after the landing: a won attempt's score is news
                // each time it grows.
                scoreGrew = scoreGrew || (won && event.points > 0);
                break;
            default:
                break;
        }
    }
    if (scoreGrew && game.level.score > reportedWinScore) {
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
