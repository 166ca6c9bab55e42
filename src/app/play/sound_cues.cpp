#include "app/play/sound_cues.hpp"

#include <algorithm>

#include "app/hud/hud_text.hpp"
#include "rules/game.hpp"

namespace velmora {

GameLook lookAt(const Game& game) {
    const GameSession& session = game.session;
    GameLook look;
    look.launchState = game.ship.launchState;
    look.boostUsed = game.ship.boostUsed;
    look.boxes = game.level.boxes.size();
    look.stuckBoxes = static_cast<std::size_t>(
        std::ranges::count_if(game.level.boxes, [](const Box& box) { return box.stuck; }));
    look.gameOver = session.gameOver;
    look.won = session.won;
    look.signalLost = session.signalLost;
    // As the HUD counts, though the sound does not wait for the HUD to be drawn.
    if (!session.gameOver && session.offScreenSinceTick != 0) {
        look.countdownDigit = countdownAfter(offScreenSeconds(session)).digit;
    }
    return look;
}

std::vector<Effect> soundCues(const GameLook& before, const GameLook& after) {
    std::vector<Effect> cues;
    // Only Space makes a launch request; a restart in between can hide the Resting state.
    const bool requested = after.launchState == LaunchState::LaunchRequested &&
                           before.launchState != LaunchState::LaunchRequested;
    const bool leftRest =
        before.launchState == LaunchState::Resting && after.launchState != LaunchState::Resting;
    if (requested || leftRest) {
        cues.push_back(Effect::Launch);
    }
    if (after.boostUsed && !before.boostUsed) {
        cues.push_back(Effect::Boost);
    }
    // A reload empties the level of boxes: fewer is never a cue.
    if (after.boxes > before.boxes) {
        cues.push_back(Effect::BoxDrop);
    }
    if (after.stuckBoxes > before.stuckBoxes && after.boxes >= before.boxes) {
        cues.push_back(Effect::BoxStuck);
    }
    if (after.gameOver && !before.gameOver) {
        cues.push_back(after.won          ? Effect::LandingWon
                       : after.signalLost ? Effect::SignalLost
                                          : Effect::LandingLost);
    }
    if (after.countdownDigit != 0 && after.countdownDigit != before.countdownDigit) {
        cues.push_back(Effect::CountdownTick);
    }
    return cues;
}

}  // namespace velmora
