/*
 * Feeds a recorded attempt into a game as key requests. One call before each tick counts the
 * ticks, and that count decides whether the ship is set up, rests, launches or gets its next
 * inputs. The caller must call once per tick, paused ticks included, or the inputs land in the
 * wrong ticks.
 */
#include "replay/replay_driver.hpp"

#include <utility>

#include "rules/aim_grid.hpp"

namespace velmora {
namespace {

void press(Game& game, bool InputState::*request, const StepObserver& observer) {
    game.input.*request = true;
    game.handleRequests(observer);
}

}  // namespace

ReplayDriver::ReplayDriver(Replay replay) : recorded(std::move(replay)) {}

// With waitTicks 5, calls 1 to 5 give 0 and call 6 gives 1, the launch tick.
std::uint64_t ReplayDriver::flightTick() const {
    return driven > recorded.waitTicks ? driven - recorded.waitTicks : 0;
}

void ReplayDriver::beforeTick(Game& game, const StepObserver& afterEachRequest) {
    ++driven;
    if (driven == 1) {
        // The aim as steering leaves it, and the ship placed on its rest circle there, as
        // the resting ticks before the launch would place it.
        game.ship.launchAngle = launchAngleFor(recorded.aimTenths / 10.0);
        game.ship.heading = game.ship.launchAngle;
        game.ship.launchSpeed = launchSpeedFor(recorded.speedTenths / 10.0);
        game.ship.restOn(game.level.planets.at(0));
    }
    if (driven <= recorded.waitTicks) {
        game.input.paused = false;
        return;
    }
    const std::uint64_t tick = flightTick();
    if (tick == 1) {
        press(game, &InputState::spacePressed, afterEachRequest);
    }
    const std::vector<ReplayEvent>& events = recorded.events;
    // Inputs of the same tick run in their recorded order, after the launch when the tick is 1.
    for (; nextEvent < events.size() && events[nextEvent].tick <= tick; ++nextEvent) {
        switch (events[nextEvent].action) {
            case ReplayAction::Box:
                press(game, &InputState::spacePressed, afterEachRequest);
                break;
            case ReplayAction::Boost:
                press(game, &InputState::upPressed, afterEachRequest);
                break;
            case ReplayAction::Pause:
                game.input.paused = true;
                break;
            case ReplayAction::Resume:
                game.input.paused = false;
                break;
        }
    }
}

}  // namespace velmora
