#include "rules/game.hpp"

#include <iostream>
#include <utility>
#include <vector>

#include "levels/level_catalog.hpp"
#include "levels/terminal_text.hpp"
#include "rules/aim_grid.hpp"
#include "rules/scoring.hpp"
#include "world/constants.hpp"

namespace velmora {
namespace {

// The first body of the list whose mark started in this very tick and whose surface is
// within a box's contact distance of the point.
template <typename Body>
bool freshlyMarkedNear(const std::vector<Body>& bodies, Vec2 point) {
    for (const Body& body : bodies) {
        if (body.mark == 1 && length(point - body.position) <= boxContactDistance + body.radius) {
            return true;
        }
    }
    return false;
}

}  // namespace

Game::Game(Level& level, InputState& input, Clock clock, GameOptions options)
    : level(level), input(input), clock(std::move(clock)), options(options) {
    keepAsLoaded();
    ship = SpaceShip(level.planets.at(0));
    trajectory = Trajectory(ship, level.registry);
    if (options.views) {
        trajectory.predict();
        fieldGrid.sample(fieldColumns, fieldRows, level.registry, screenWidth, screenHeight);
    }
    targetMarker = TargetMarker(level.planets.at(1), this->clock());
}

void Game::beginFrame(double frameTime) {
    session.frameTime = frameTime;
    if (frameTime - session.lastFpsTime >= 1.0) {
        session.fps = session.frameCount;
        session.lastFpsTime = frameTime;
        session.frameCount = 0;
        if (input.speedIndicatorSeconds > 0) {
            --input.speedIndicatorSeconds;
        }
    } else {
        ++session.frameCount;
    }
}

FrameEvent Game::handleRequests(const RequestObserver& afterEach) {
    if (input.clickPending) {
        pickBody(level, input.clickX, input.clickY, session.selection);
        input.clickPending = false;
    }
    FrameEvent frameEvent = FrameEvent::None;
    const bool flagged =
        input.levelChangeRequested || input.spacePressed || input.upPressed || input.downPressed;
    if (flagged) {
        RequestOutcome outcome;
        if (input.levelChangeRequested) {
            outcome.reloaded = true;
            outcome.event = reload(input.restartRequested);
        }
        if (input.spacePressed) {
            launchOrFire();
            input.spacePressed = false;
        }
        if (input.upPressed) {
            stepSpeed(true, input.fine());
            input.upPressed = false;
        }
        if (input.downPressed) {
            stepSpeed(false, input.fine());
            input.downPressed = false;
        }
        frameEvent = outcome.event;
        if (afterEach) {
            afterEach(*this, outcome);
        }
    }
    // Taken as a whole first: an observer may not see a press twice.
    const std::vector<RequestPress> presses = std::exchange(input.presses, {});
    for (const RequestPress& press : presses) {
        const RequestOutcome outcome = handlePress(press);
        if (outcome.event == FrameEvent::NextLevelLoaded) {
            frameEvent = outcome.event;
        }
        if (afterEach) {
            afterEach(*this, outcome);
        }
    }
    return frameEvent;
}

RequestOutcome Game::handlePress(const RequestPress& press) {
    switch (press.request) {
        case Request::LaunchOrFire:
            launchOrFire();
            return {};
        case Request::SpeedUp:
            stepSpeed(true, press.fine);
            return {};
        case Request::SpeedDown:
            stepSpeed(false, press.fine);
            return {};
        case Request::NextLevel:
            return {true, reload(false)};
        case Request::Restart:
            return {true, reload(true)};
    }
    return {};
}

void Game::stepSpeed(bool up, bool fine) {
    const std::int32_t step = fine ? fineSpeedStepTenths : speedStepTenths;
    if (ship.launchState == LaunchState::Resting) {
        ship.launchSpeed = steppedLaunchSpeed(ship.launchSpeed, up ? step : -step);
    } else if (up && ship.launchState == LaunchState::Flying) {
        ship.launchProgress();
    }
}

bool Game::tickDue() const {
    return session.frameTime - session.lastTickTime > static_cast<double>(input.tickInterval);
}

unsigned Game::runDueTicks(const std::function<void(const Game&)>& afterEachTick) {
    unsigned ticks = 0;
    while (ticks < maxTicksPerFrame && tickDue()) {
        simulateTick();
        ++ticks;
        if (afterEachTick) {
            afterEachTick(*this);
        }
    }
    if (tickDue()) {
        // More than the machine can catch up with: the world slows down from here.
        session.lastTickTime = session.frameTime;
    }
    if (ticks > 0) {
        updatePreview();
    }
    return ticks;
}

void Game::tick() {
    simulateTick();
    updatePreview();
}

void Game::standStill() {
    session.lastTickTime = session.frameTime;
    waitForArrowPresses(false);
}

void Game::waitForArrowPresses(bool keepTaps) {
    const auto wait = [keepTaps](bool held, PendingTurns& turns, ArrowHold& hold) {
        // A press owed by a key still down is part of the hold; taps of a flight were
        // for its heading, not for the aim the reload restores.
        if (held || !keepTaps) {
            turns.presses = 0;
        }
        hold.waitForPress = held;
        hold.since = -1.0;
    };
    wait(input.rotateLeftHeld, input.leftTurns, leftHold);
    wait(input.rotateRightHeld, input.rightTurns, rightHold);
}

void Game::steer(bool held, PendingTurns& turns, ArrowHold& hold, bool clockwise) {
    const bool owed = turns.presses > 0;
    if (hold.waitForPress) {
        if (held && !owed) {
            return;
        }
        hold.waitForPress = false;
    }
    // A hold is timed from the last press seen: taps quicker than the frames are never
    // taken for one long hold.
    if (!held) {
        hold.since = -1.0;
    } else if (hold.since < 0.0 || owed) {
        hold.since = session.frameTime;
    }
    // At 120 ticks a second even a quick tap spans several ticks: only a key held past
    // the delay turns the aim in every tick, and each press turns it once.
    const bool repeating = held && session.frameTime - hold.since >= steeringHoldDelay;
    if (!repeating && !owed) {
        return;
    }
    const bool fine = owed ? turns.fine : input.fine();
    if (owed) {
        --turns.presses;
    }
    if (ship.launchState == LaunchState::Resting) {
        const std::int32_t step = fine ? fineSteeringTenths : steeringTenths;
        ship.launchAngle = steppedLaunchAngle(ship.launchAngle, clockwise ? -step : step);
        ship.heading = ship.launchAngle;
    } else if (held) {
        // In flight the arrows only bring the heading into one turn.
        ship.rotate(clockwise, fine);
    }
}

void Game::updatePreview() {
    if (ship.launchState == LaunchState::Resting && input.showTrajectory) {
        trajectory.predict();
    }
}

void Game::simulateTick() {
    session.lastTickTime += static_cast<double>(input.tickInterval);
    steer(input.rotateLeftHeld, input.leftTurns, leftHold, false);
    steer(input.rotateRightHeld, input.rightTurns, rightHold, true);
    // Stops with the attempt: then it is the tick in which the attempt ended.
    if (ship.launchState != LaunchState::Resting && !session.gameOver) {
        ++session.flightTicks;
    }
    if (!input.paused) {
        level.stepWorld();
    }
    const bool resting = ship.launchState == LaunchState::Resting;
    if ((!input.paused && !session.gameOver) || resting) {
        ship.advance(level.registry);
    }
    if (input.showCenterOfMass) {
        centerOfMass.compute(level.registry);
    }
    targetMarker.follow(clock());
    if (!session.gameOver) {
        endOfGameTests();
    }
    scoreBoxes();
}

FrameEvent Game::reload(bool restart) {
    const bool wasAiming = ship.launchState == LaunchState::Resting;
    const LevelLoad found = levelSource ? levelSource(level, restart) : LevelLoad::Catalogue;
    bool loaded =
        found != LevelLoad::Catalogue || level.loadFromCatalog(restart ? levelIndex : nextLevel);
    bool movedOn = found == LevelLoad::Catalogue ? !restart : found == LevelLoad::Another;
    // A level whose file broke since start-up is never played: move on to the next one
    // that can be, trying each of the other entries once.
    for (std::size_t tries = 0; !loaded && tries + 1 < levelCatalog.size(); ++tries) {
        loaded = level.loadFromCatalog(nextLevel);
        movedOn = true;
    }
    input.levelChangeRequested = false;
    input.restartRequested = false;
    if (loaded) {
        keepAsLoaded();
    } else {
        // Every file broke since it was read: the level already read plays on, from its
        // start, rather than the game ending with a level in hand.
        level = asLoaded.clone();
        levelIndex = asLoadedIndex;
        movedOn = false;
        std::cout << "Playing on with the level " << quotedName(level.name)
                  << " as it was loaded\n";
    }
    if (movedOn) {
        input.showTrajectory = false;
    }

    level.registerBodies();
    // An arrow held through the reload would spin the restored aim.
    waitForArrowPresses(wasAiming);
    // Back on the aim, whatever way the last flight was heading.
    ship.heading = ship.launchAngle;
    ship.restOn(level.planets[0]);
    targetMarker.bind(level.planets[1]);
    trajectory.attractors = level.registry;
    if (options.views) {
        trajectory.predict();
    }

    input.paused = true;
    session.gameOver = false;
    session.won = false;
    session.signalLost = false;
    session.flightTicks = 0;
    session.offScreenSinceTick = 0;
    session.selection = Selection{};
    return movedOn ? FrameEvent::NextLevelLoaded : FrameEvent::None;
}

void Game::keepAsLoaded() {
    asLoaded = level.clone();
    // Registered again whenever it is played.
    asLoaded.registry.clear();
    asLoadedIndex = levelIndex;
}

void Game::launchOrFire() {
    input.paused = false;
    if (ship.launchState == LaunchState::Resting) {
        ship.launchProgress();
    } else if (ship.inFlight() && level.boxes.size() < maxBoxes) {
        level.boxes.emplace_back(ship.position, ship.velocity, level.registry);
    }
}

bool Game::shipOffScreen() const {
    const Vec2 p = ship.position;
    // Written as "not on screen" so that a position that overflowed to NaN is off screen
    // too, and such an attempt ends by losing the signal.
    const bool onScreen = p.x >= -offScreenMargin && p.x <= screenWidth + offScreenMargin &&
                          p.y >= -offScreenMargin && p.y <= screenHeight + offScreenMargin;
    return !onScreen;
}

void Game::endOfGameTests() {
    if (ship.launchState == LaunchState::Landed) {
        session.gameOver = true;
        const Planet& target = level.planets[1];
        if (length(ship.position - target.position) <= shipContactDistance + target.radius) {
            session.won = true;
            level.score += landingBonus - (ship.boostUsed ? boostPenalty : 0);
        } else {
            session.won = false;
        }
        return;
    }
    // A ship still on its planet has not left: a start planet near an edge is no loss.
    if (ship.launchState == LaunchState::Resting || !shipOffScreen()) {
        session.offScreenSinceTick = 0;
    } else if (session.offScreenSinceTick == 0) {
        session.offScreenSinceTick = session.flightTicks;
    } else if (offScreenSeconds(session) >= signalLostSeconds) {
        session.gameOver = true;
        session.signalLost = true;
    }
}

void Game::scoreBoxes() {
    for (Box& box : level.boxes) {
        if (!box.stuck || box.scored) {
            continue;
        }
        if (freshlyMarkedNear(level.planets, box.position)) {
            level.score += planetMarkPoints;
        }
        if (freshlyMarkedNear(level.moons, box.position)) {
            level.score += moonMarkPoints;
        }
        box.scored = true;
    }
}

}  // namespace velmora
