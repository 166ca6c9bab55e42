#include "rules/game.hpp"

#include <iostream>
#include <utility>
#include <vector>

#include "levels/level_catalog.hpp"
#include "levels/terminal_text.hpp"
#include "rules/aim_grid.hpp"
#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

// A body of the list whose mark started in this very tick scores for a box at the point.
template <typename Body>
bool freshlyMarkedNear(const std::vector<Body>& bodies, Vec2 point) {
    for (const Body& body : bodies) {
        if (boxScoresOn(body.mark, point, body.position, body.radius)) {
            return true;
        }
    }
    return false;
}

// The body of the level at that address, by its place in its list.
std::optional<BodyRef> bodyRefOf(const Level& level, const PointMass* body) {
    const auto find = [body](const auto& bodies, BodyKind kind) -> std::optional<BodyRef> {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (&bodies[i] == body) {
                return BodyRef{kind, static_cast<std::uint32_t>(i)};
            }
        }
        return std::nullopt;
    };
    if (auto found = find(level.pointMasses, BodyKind::PointMass)) {
        return found;
    }
    if (auto found = find(level.planets, BodyKind::Planet)) {
        return found;
    }
    if (auto found = find(level.moons, BodyKind::Moon)) {
        return found;
    }
    return find(level.blackHoles, BodyKind::BlackHole);
}

// The first body in registry order within the ship's contact distance of the position:
// the one a landed ship touched.
std::optional<BodyRef> bodyTouchedAt(const Level& level, Vec2 position) {
    for (const PointMass* body : level.registry) {
        if (length(position - body->position) - body->radius <= shipContactDistance) {
            return bodyRefOf(level, body);
        }
    }
    return std::nullopt;
}

// The first of a box's bodies within its contact distance: the one it stuck to.
std::optional<BodyRef> bodyStuckTo(const Level& level, const Box& box) {
    for (const PointMass* body : box.attractors) {
        if (length(box.position - body->position) - body->radius <= boxContactDistance) {
            return bodyRefOf(level, body);
        }
    }
    return std::nullopt;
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
    publishAimTarget();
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

FrameEvent Game::handleRequests(const StepObserver& afterEach) {
    if (input.clickPending) {
        pickBody(level, input.clickX, input.clickY, session.selection);
        input.clickPending = false;
    }
    for (; input.nextDiscPresses > 0; --input.nextDiscPresses) {
        selectNextBody(level, session.selection);
    }
    FrameEvent frameEvent = FrameEvent::None;
    const bool flagged =
        input.levelChangeRequested || input.spacePressed || input.upPressed || input.downPressed;
    if (flagged) {
        happened.clear();
        if (input.levelChangeRequested) {
            frameEvent = reload(input.restartRequested);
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
        if (afterEach) {
            afterEach(*this, happened);
        }
    }
    // Taken as a whole first: an observer may not see a press twice.
    const std::vector<RequestPress> presses = std::exchange(input.presses, {});
    for (const RequestPress& press : presses) {
        happened.clear();
        if (handlePress(press) == FrameEvent::NextLevelLoaded) {
            frameEvent = FrameEvent::NextLevelLoaded;
        }
        if (afterEach) {
            afterEach(*this, happened);
        }
    }
    publishAimTarget();
    return frameEvent;
}

FrameEvent Game::handlePress(const RequestPress& press) {
    switch (press.request) {
        case Request::LaunchOrFire:
            launchOrFire();
            return FrameEvent::None;
        case Request::SpeedUp:
            stepSpeed(true, press.fine);
            return FrameEvent::None;
        case Request::SpeedDown:
            stepSpeed(false, press.fine);
            return FrameEvent::None;
        case Request::NextLevel:
            return reload(false);
        case Request::Restart:
            return reload(true);
        case Request::SetAim:
            setAim(press.aim);
            return FrameEvent::None;
        case Request::AimSpeedUp:
        case Request::AimSpeedDown:
            if (ship.launchState == LaunchState::Resting) {
                stepSpeed(press.request == Request::AimSpeedUp, press.fine);
            }
            return FrameEvent::None;
    }
    return FrameEvent::None;
}

void Game::stepSpeed(bool up, bool fine) {
    const std::int32_t step = fine ? fineSpeedStepTenths : speedStepTenths;
    if (ship.launchState == LaunchState::Resting) {
        ship.launchSpeed = steppedLaunchSpeed(ship.launchSpeed, up ? step : -step);
    } else if (up && ship.launchState == LaunchState::Flying) {
        ship.launchProgress();
        tell({.kind = GameEventKind::Boosted});
    }
}

void Game::setAim(AimPoint aim) {
    if (ship.launchState != LaunchState::Resting || session.gameOver) {
        return;
    }
    // The same points the keys step between, so the HUD's digits fly this very shot.
    ship.launchAngle = launchAngleFor(aim.aimTenths / 10.0);
    ship.heading = ship.launchAngle;
    ship.launchSpeed = launchSpeedFor(aim.speedTenths / 10.0);
}

void Game::publishAimTarget() {
    AimTarget& target = input.aimTarget;
    target.aiming = options.views && ship.launchState == LaunchState::Resting &&
                    !session.gameOver && ship.planet != nullptr;
    // Attempts played without a picture have no pointer; a flight has nothing to grab.
    if (!target.aiming) {
        return;
    }
    target.aim = {aimTenthsOf(ship.launchAngle), speedTenthsOf(ship.launchSpeed)};
    target.centre = ship.planet->position;
    target.restDistance = ship.restDistance;
    // Where the ship stands for the aim it has now, also before its next tick places it.
    target.ship = target.centre + ship.restDistance * direction(ship.launchAngle);
    target.discs.clear();
    const auto add = [&target](const auto& bodies) {
        for (const auto& body : bodies) {
            target.discs.push_back({body.position, body.radius});
        }
    };
    add(level.planets);
    add(level.moons);
    add(level.blackHoles);
}

bool Game::tickDue() const {
    return session.frameTime - session.lastTickTime > static_cast<double>(input.tickInterval);
}

unsigned Game::runDueTicks(const StepObserver& afterEachTick) {
    unsigned ticks = 0;
    while (ticks < maxTicksPerFrame && tickDue()) {
        simulateTick();
        ++ticks;
        if (afterEachTick) {
            afterEachTick(*this, happened);
        }
    }
    if (tickDue()) {
        // More than the machine can catch up with: the world slows down from here.
        session.lastTickTime = session.frameTime;
    }
    if (ticks > 0) {
        updatePreview();
        publishAimTarget();
    }
    return ticks;
}

const GameEvents& Game::tick() {
    simulateTick();
    updatePreview();
    publishAimTarget();
    return happened;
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
    const bool repeating = held && session.frameTime - hold.since >= input.holdDelay;
    if (!repeating && !owed) {
        return;
    }
    const bool fine = owed ? turns.fine : input.fine();
    if (owed) {
        --turns.presses;
    }
    if (ship.launchState == LaunchState::Resting) {
        // A held key may turn slower than a tap, as the player chose; a tap is one degree.
        const std::int32_t coarse = owed ? steeringTenths : input.heldTurnTenths;
        const std::int32_t step = fine ? fineSteeringTenths : coarse;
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
    happened.clear();
    session.lastTickTime += static_cast<double>(input.tickInterval);
    steer(input.rotateLeftHeld, input.leftTurns, leftHold, false);
    steer(input.rotateRightHeld, input.rightTurns, rightHold, true);
    // Stops with the attempt: then it is the tick in which the attempt ended.
    if (ship.launchState != LaunchState::Resting && !session.gameOver) {
        ++session.flightTicks;
    }
    if (!input.paused) {
        stepBoxes();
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
    if (options.views) {
        followCountdown();
    }
    scoreBoxes();
}

void Game::stepBoxes() {
    // Most ticks of most attempts fly no box.
    if (level.boxes.empty()) {
        level.stepWorld();
        return;
    }
    static_assert(maxBoxes <= 32);
    std::uint32_t stuckBefore = 0;
    for (std::size_t b = 0; b < level.boxes.size() && b < maxBoxes; ++b) {
        stuckBefore |= level.boxes[b].stuck ? 1u << b : 0u;
    }
    level.stepWorld();
    for (std::size_t b = 0; b < level.boxes.size() && b < maxBoxes; ++b) {
        const Box& box = level.boxes[b];
        if (box.stuck && (stuckBefore >> b & 1u) == 0) {
            tell({.kind = GameEventKind::BoxStuck,
                  .box = static_cast<std::uint32_t>(b),
                  .body = bodyStuckTo(level, box)});
        }
    }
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
    toldDigit = 0;
    tell({.kind = GameEventKind::LevelLoaded, .movedOn = movedOn});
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
        tell({.kind = GameEventKind::Launched});
    } else if (ship.inFlight() && level.boxes.size() < maxBoxes) {
        level.boxes.emplace_back(ship.position, ship.velocity, level.registry);
        tell({.kind = GameEventKind::BoxDropped,
              .box = static_cast<std::uint32_t>(level.boxes.size() - 1)});
    }
}

void Game::endOfGameTests() {
    if (ship.launchState == LaunchState::Landed) {
        session.gameOver = true;
        const Planet& target = level.planets[1];
        if (landedOnTarget(ship.position, target.position, target.radius)) {
            session.won = true;
            const std::uint32_t points = landingPoints(ship.boostUsed);
            level.score += points;
            tell({.kind = GameEventKind::Won, .points = points});
        } else {
            session.won = false;
            tell({.kind = GameEventKind::Lost, .body = bodyTouchedAt(level, ship.position)});
        }
        return;
    }
    // A ship still on its planet has not left: a start planet near an edge is no loss.
    if (ship.launchState == LaunchState::Resting) {
        session.offScreenSinceTick = 0;
    } else if (countOffScreen(session, onScreen(ship.position))) {
        session.gameOver = true;
        session.signalLost = true;
        tell({.kind = GameEventKind::SignalLost});
    }
}

void Game::followCountdown() {
    const std::int32_t digit = shownCountdownDigit(session);
    if (digit != toldDigit) {
        toldDigit = digit;
        if (digit != 0) {
            tell({.kind = GameEventKind::CountdownDigit, .digit = digit});
        }
    }
}

void Game::scoreBoxes() {
    for (std::size_t b = 0; b < level.boxes.size(); ++b) {
        Box& box = level.boxes[b];
        if (!box.stuck || box.scored) {
            continue;
        }
        std::uint32_t points = 0;
        if (freshlyMarkedNear(level.planets, box.position)) {
            level.score += planetMarkPoints;
            points += planetMarkPoints;
        }
        if (freshlyMarkedNear(level.moons, box.position)) {
            level.score += moonMarkPoints;
            points += moonMarkPoints;
        }
        box.scored = true;
        tell({.kind = GameEventKind::BoxScored,
              .box = static_cast<std::uint32_t>(b),
              .points = points});
    }
}

}  // namespace velmora
