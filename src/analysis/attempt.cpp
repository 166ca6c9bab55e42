/*
 * Plays a single shot through a real Game with views turned off, and turns outcomes and bodies
 * into text. playAttempt works on a clone of the level, sets aim and launch speed on the ship
 * directly, then makes up the inputs of each frame from the shot and runs one tick. It leaves the
 * loop when the game is over, when a stop request is seen or when the ticks run out. Only a
 * finished game is asked for its outcome, and only a loss for the body it ended on.
 */
#include "analysis/attempt.hpp"

#include <algorithm>

#include "analysis/stop_request.hpp"
#include "rules/game.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

Outcome outcomeOf(const GameSession& session) {
    // The order decides when both flags are set: a win outranks a lost signal, and a loss is what
    // remains.
    if (session.won)
        return Outcome::Won;
    if (session.signalLost)
        return Outcome::SignalLost;
    return Outcome::Lost;
}

// The body a lost attempt ended on, as the tick that ended it told.
std::optional<BodyRef> bodyLostOn(const GameEvents& events) {
    for (const GameEvent& event : events) {
        if (event.kind == GameEventKind::Lost)
            return event.body;
    }
    return std::nullopt;
}

}  // namespace

std::string bodyName(BodyRef body) {
    std::string kind;
    switch (body.kind) {
        case BodyKind::PointMass:
            kind = "point mass";
            break;
        case BodyKind::Planet:
            kind = "planet";
            break;
        case BodyKind::Moon:
            kind = "moon";
            break;
        case BodyKind::BlackHole:
            kind = "black hole";
            break;
    }
    return kind + " " + std::to_string(body.index);
}

std::string_view outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::SignalLost:
            return "signal lost";
        case Outcome::Flying:
            return "flying";
    }
    return "flying";
}

AttemptResult playAttempt(const Level& source, const Shot& shot, const AttemptWatch& watch) {
    Level level = source.clone();
    InputState input;
    double now = 0.0;
    Game game(
        level, input, [&now] { return now; }, GameOptions{.views = false});

    // Aim as steering leaves the ship, then place it on its rest circle at that aim, as
    // the resting ticks between steering and launch would.
    game.ship.heading = launchAngleFor(shot.angleDegrees);
    game.ship.launchAngle = game.ship.heading;
    game.ship.launchSpeed = launchSpeedFor(shot.hudSpeed);
    game.ship.restOn(level.planets.at(0));

    // A 64-bit count cannot wrap at the last tick, whatever the limit.
    const std::uint64_t lastFrame = std::min(shot.maxTicks, maxTickLimit);
    // With maxTicks 0 the loop never runs and the result is Flying after 0 ticks.
    for (std::uint64_t frame = 1; frame <= lastFrame; ++frame) {
        if (watch.stop != nullptr && frame % stopCheckInterval == 0 && watch.stop->requested()) {
            AttemptResult stopped;
            // The request is looked at before this frame's tick, so only frame - 1 ticks have been
            // run.
            stopped.ticks = static_cast<std::uint32_t>(frame - 1);
            stopped.score = level.score;
            stopped.stopped = true;
            return stopped;
        }
        // Worked out from the frame number instead of summed up, so rounding errors do not build
        // up: frame 240 reads 2.0 s.
        now = static_cast<double>(frame) / ticksPerSecond;
        game.beginFrame(now);
        const bool fires = std::find(shot.fireFrames.begin(), shot.fireFrames.end(), frame) !=
                           shot.fireFrames.end();
        // Both keys are set anew in each frame, so a press lasts one frame. A 1 in fireFrames
        // changes nothing.
        input.spacePressed = frame == 1 || fires;
        input.upPressed = frame == shot.boostFrame;
        game.handleRequests();
        const GameEvents& events = game.tick();
        // Called before the end test, so the observer also sees the tick that ends the game.
        if (watch.onTick)
            watch.onTick(static_cast<std::uint32_t>(frame), game);
        if (game.session.gameOver) {
            AttemptResult result;
            result.outcome = outcomeOf(game.session);
            result.ticks = static_cast<std::uint32_t>(frame);
            result.score = level.score;
            if (result.outcome == Outcome::Lost)
                result.hit = bodyLostOn(events);
            return result;
        }
    }
    AttemptResult flying;
    flying.ticks = static_cast<std::uint32_t>(lastFrame);
    flying.score = level.score;
    return flying;
}

}  // namespace velmora
