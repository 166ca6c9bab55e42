/*
 * Counts the lost attempts on the current level from the game's events and turns them into hint
 * stages. The counts outlive a restart and a win, and go back to 0 when another level loads.
 */
#include "rules/hint_ladder.hpp"

namespace velmora {

HintLadder::HintLadder(const Game& game) : levelName(game.level.name) {}

void HintLadder::follow(const Game& game, const GameEvents& events) {
    for (const GameEvent& event : events) {
        switch (event.kind) {
            case GameEventKind::LevelLoaded:
                // A flight cut short by the reload was given up: lost like any other.
                if (flying) {
                    ++lost;
                }
                // The name is compared too, so a differently named level starts afresh even
                // without `movedOn`.
                if (event.movedOn || game.level.name != levelName) {
                    levelName = game.level.name;
                    lost = 0;
                    shown = 0;
                    ++visit;
                }
                flying = false;
                hintedLaunch = false;
                break;
            case GameEventKind::Launched:
                flying = true;
                // Fixed at launch: a hint asked for in mid-flight does not mark the flight under
                // way.
                hintedLaunch = shown > 0;
                break;
            case GameEventKind::Lost:
            case GameEventKind::SignalLost:
                ++lost;
                flying = false;
                break;
            case GameEventKind::Won:
                flying = false;
                break;
            default:
                break;
        }
    }
}

bool HintLadder::ask() {
    if (!offered() || shown >= hintStages) {
        return false;
    }
    ++shown;
    return true;
}

}  // namespace velmora
