/*
 * Counts lost attempts by comparing the game with the state remembered from the previous call.
 * Both hooks end in follow, which looks for changes; afterRequest first settles a reload, since
 * the flight it cut off shows only in the old flags.
 */
#include "rules/hint_ladder.hpp"

namespace velmora {

HintLadder::HintLadder(const Game& game) : levelName(game.level.name) {
    follow(game);
}

void HintLadder::afterRequest(const Game& game, const RequestOutcome& outcome) {
    if (outcome.reloaded) {
        // A flight cut short by the reload was given up: lost like any other.
        if (!wasResting && !wasOver) {
            ++lost;
        }
        if (outcome.event == FrameEvent::NextLevelLoaded || game.level.name != levelName) {
            levelName = game.level.name;
            lost = 0;
            shown = 0;
            ++visit;
        }
        wasResting = true;
        wasOver = false;
        hintedLaunch = false;
    }
    follow(game);
}

void HintLadder::afterTick(const Game& game) {
    follow(game);
}

bool HintLadder::ask() {
    if (!offered() || shown >= hintStages) {
        return false;
    }
    ++shown;
    return true;
}

void HintLadder::follow(const Game& game) {
    const bool resting = game.ship.launchState == LaunchState::Resting;
    if (wasResting && !resting) {
        // Fixed at the moment of launch: a hint asked for in mid-flight does not mark that flight.
        hintedLaunch = shown > 0;
    }
    wasResting = resting;
    const bool over = game.session.gameOver;
    // Counts only the change to game over: later ticks, or a restart, find wasOver set and add
    // nothing.
    if (over && !wasOver && !game.session.won && !resting) {
        ++lost;
    }
    wasOver = over;
}

}  // namespace velmora
