/*
 * Plays a recorded attempt back through the live game and says whether it ended as recorded. Each
 * frame, runTicks lets the driver act before every game tick. Once the session is over,
 * takeEndLine judges the outcome and stores the verdict, which label and drawLabel then show in
 * place of the plain running text.
 */
#include "app/play/replay_watch.hpp"
#include "app/hud/overlay_look.hpp"

#include <algorithm>
#include <utility>

#include "levels/terminal_text.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

using overlay_look::panelColor;
constexpr float labelScale = 0.5f;
constexpr float labelY = 690.0f;

AttemptEnd endOf(const GameSession& session) {
    if (session.won) {
        return AttemptEnd::Won;
    }
    return session.signalLost ? AttemptEnd::SignalLost : AttemptEnd::Lost;
}

}  // namespace

// levelChanged reads the hash from driver, not from the moved-from parameter, so driver must be
// declared before it in the class.
ReplayWatch::ReplayWatch(Replay replay, Game& game)
    : driver(std::move(replay)), levelChanged(game.level.contentHash != driver.replay().levelHash) {
    // From this frame on: no backlog of ticks from before the watching began.
    game.session.lastTickTime = game.session.frameTime;
}

void ReplayWatch::runTicks(Game& game, bool held, const StepObserver& afterEachStep) {
    if (held) {
        game.standStill();
        return;
    }
    unsigned ticks = 0;
    while (ticks < maxTicksPerFrame && game.tickDue()) {
        driver.beforeTick(game, afterEachStep);
        const GameEvents& events = game.tick();
        ++ticks;
        if (afterEachStep) {
            afterEachStep(game, events);
        }
    }
    // Still due after maxTicksPerFrame ticks: the rest of the backlog is dropped, so a slow frame
    // slows the playback instead of piling up ticks for later frames.
    if (game.tickDue()) {
        game.session.lastTickTime = game.session.frameTime;
    }
}

std::optional<std::string> ReplayWatch::takeEndLine(const Game& game) {
    // The stored verdict doubles as the "already told" mark, so the line is returned once.
    if (verdict || !game.session.gameOver) {
        return std::nullopt;
    }
    const ReplayPlayback seen{endOf(game.session),
                              static_cast<std::uint32_t>(game.session.flightTicks),
                              game.level.score};
    verdict = judgeReplay(game.level, driver.replay(), seen);
    // A level whose hash differed at the start overrides the judgement, even if the outcome
    // agrees.
    if (levelChanged) {
        verdict = ReplayVerdict::LevelChanged;
    }
    return "Replay of " + shownName(driver.replay().levelName) + ": " + playbackLine(seen) + ", " +
           verdictText(*verdict, driver.replay());
}

std::string ReplayWatch::stoppedLine() const {
    return "Replay of " + shownName(driver.replay().levelName) + ": stopped at tick " +
           std::to_string(driver.flightTick()) + " of " +
           std::to_string(driver.replay().outcome.ticks) + ", before its end";
}

std::string ReplayWatch::label(bool held) const {
    if (verdict) {
        switch (*verdict) {
            case ReplayVerdict::Matches:
                return "Replay: matches";
            case ReplayVerdict::LevelChanged:
                return "Replay: level changed";
            case ReplayVerdict::OutcomeDiffers:
                return "Replay: outcome differs";
        }
    }
    return held ? "Replay (held: P)" : "Replay";
}

void ReplayWatch::drawLabel(const Programs& programs, bool held, Vec3 textColor) const {
    const std::string text = label(held);
    const float width = textWidth(text, labelScale);
    const float x = (screenWidth - width) / 2.0f;
    // The panel writes no depth, so it can't hide the text drawn over it; writing is restored
    // afterwards.
    glDepthMask(GL_FALSE);
    drawRect(programs.guiProgram, x - 10.0f, labelY - 12.0f, width + 20.0f, 40.0f, panelColor);
    glDepthMask(GL_TRUE);
    drawText(programs.textProgram, text, x, labelY, labelScale, textColor);
}

}  // namespace velmora
