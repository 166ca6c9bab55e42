/*
 * Runs a game on a clock that moves only when a frame is played, so the same keys can be played
 * again with the same timing. Each frame advances the clock, applies the key presses to the shared
 * input, lets the game handle requests and then runs the ticks that are due. The recorder sees
 * every request and tick, the ghost follows the ticks, and finished attempts are collected at the
 * end of the frame. The level catalog lies outside the session, which fills it on construction and
 * empties it on destruction.
 */
#include "support/played_session.hpp"

#include <algorithm>
#include <bit>
#include <iostream>

#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "rules/aim_grid.hpp"

namespace velmora::testing {

// `here` changes the working directory before the body runs, so loadLevel finds the level by its
// relative path.
PlayedSession::PlayedSession(const std::string& levelName) : here(VELMORA_SOURCE_DIR) {
    levelCatalog = {levelName};
    levelIndex = 0;
    level = loadLevel(levelName);
    level.registerBodies();
    game = std::make_unique<Game>(level, input, [this] { return now; });
    recorder = std::make_unique<ReplayRecorder>(*game, "test");
}

PlayedSession::~PlayedSession() {
    levelCatalog.clear();
    levelIndex = 0;
}

// Whole tenths keep the aim exact in the caller: 625 becomes 62.5.
void PlayedSession::aim(std::int32_t angleTenths, std::int32_t speedTenths) {
    game->ship.launchAngle = launchAngleFor(angleTenths / 10.0);
    game->ship.heading = game->ship.launchAngle;
    game->ship.launchSpeed = launchSpeedFor(speedTenths / 10.0);
    // Where the resting ticks of steering leave the ship.
    game->ship.restOn(game->level.planets.at(0));
}

void PlayedSession::followWith(const Replay& replay) {
    ghostReplay = replay;
    ghost.emplace(recorder->loadedLevel(), replay);
}

void PlayedSession::frame(const std::vector<Press>& presses) {
    // The count runs on across calls of play() and playOut(), so the short frame is every third of
    // the session, not of a call.
    ++frameCount;
    // Uneven frames: none, one or several ticks fall into one.
    now += (frameCount % 3 == 0) ? 1.0 / 170.0 : 1.0 / 45.0;
    game->beginFrame(now);
    for (const Press press : presses) {
        switch (press) {
            case Press::Space:
                input.spacePressed = true;
                break;
            case Press::Up:
                input.upPressed = true;
                break;
            case Press::P:
                input.paused = !input.paused;
                break;
            case Press::R:
                input.levelChangeRequested = true;
                input.restartRequested = true;
                break;
            case Press::Faster:
            case Press::Slower: {
                const float factor = press == Press::Faster ? 2.0f : 0.5f;
                input.timeScale *= factor;
                input.tickRate *= factor;
                // Derived again from the new rate so that the two stay in step.
                input.tickInterval = 1.0f / input.tickRate;
                break;
            }
        }
    }
    game->handleRequests([this](const Game& handled, const GameEvents& events) {
        recorder->afterRequest(handled, events);
        const bool reloaded = std::ranges::any_of(events, [](const GameEvent& event) {
            return event.kind == GameEventKind::LevelLoaded;
        });
        // A reload starts a new attempt, so the ghost starts again too, from the level the
        // recorder has just been told about.
        if (reloaded && ghostReplay) {
            ghost.emplace(recorder->loadedLevel(), *ghostReplay);
        }
    });
    // A pause toggled without any request.
    recorder->afterRequest(*game, {});
    game->runDueTicks([this](const Game& ticked, const GameEvents& events) {
        recorder->afterTick(ticked, events);
        if (ghost) {
            ghost->follow(ticked);
        }
        const Vec2 p = ticked.ship.position;
        // x fills the upper 32 bits and y the lower: x = 1.0f and y = 0.0f give
        // 0x3F80000000000000.
        shipTrace.push_back(std::uint64_t{std::bit_cast<std::uint32_t>(p.x)} << 32 |
                            std::bit_cast<std::uint32_t>(p.y));
    });
    if (auto finished = recorder->takeFinished()) {
        attempts.push_back(std::move(*finished));
    }
}

// Keys for the same frame are pressed in the order listed; a key for frame 0 or beyond `frames` is
// never pressed.
void PlayedSession::play(const std::vector<KeyPress>& keys, std::uint32_t frames) {
    for (std::uint32_t f = 1; f <= frames; ++f) {
        std::vector<Press> presses;
        for (const KeyPress& key : keys) {
            if (key.frame == f) {
                presses.push_back(key.key);
            }
        }
        frame(presses);
    }
}

void PlayedSession::playOut(std::uint32_t frames) {
    for (std::uint32_t f = 0; f < frames && !game->session.gameOver; ++f) {
        frame({});
    }
}

}  // namespace velmora::testing
