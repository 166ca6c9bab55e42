#include "attempt.hpp"

#include <algorithm>
#include <numbers>

#include "rules/game.hpp"
#include "world/constants.hpp"

namespace velmora {
namespace {

Outcome outcomeOf(const GameSession& session) {
    if (session.won)
        return Outcome::Won;
    if (session.signalLost)
        return Outcome::SignalLost;
    return Outcome::Lost;
}

}  // namespace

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

float launchAngleFor(double degrees) {
    float angle = static_cast<float>(degrees * (std::numbers::pi / 180.0));
    // An aim a hair below 360 degrees rounds up to the full turn in floats.
    if (angle >= fullTurn)
        angle -= fullTurn;
    return angle;
}

float launchSpeedFor(double hudSpeed) {
    return static_cast<float>((hudSpeed + 1.0) / 2.0);
}

AttemptResult playAttempt(const Level& source, const Shot& shot) {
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

    for (std::uint32_t frame = 1; frame <= shot.maxTicks; ++frame) {
        now = frame / framesPerSecond;
        game.beginFrame(now);
        const bool fires = std::find(shot.fireFrames.begin(), shot.fireFrames.end(), frame) !=
                           shot.fireFrames.end();
        input.spacePressed = frame == 1 || fires;
        input.upPressed = frame == shot.boostFrame;
        game.handleRequests();
        game.tick();
        if (game.session.gameOver) {
            return {outcomeOf(game.session), frame, level.score};
        }
    }
    return {Outcome::Flying, shot.maxTicks, level.score};
}

}  // namespace velmora
