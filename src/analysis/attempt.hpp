// One attempt at a level, played frame by frame by the game's own rules, without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stop_request.hpp"
#include "rules/aim_grid.hpp"
#include "world/body_ref.hpp"
#include "world/level.hpp"

namespace velmora {

inline constexpr std::uint32_t defaultMaxTicks = 7200;
// The longest attempt the tool plays: about 2 hours 19 minutes of play, far below where a
// tick count could wrap, and short enough that even such an attempt ends in seconds.
inline constexpr std::uint32_t maxTickLimit = 1'000'000;

// What the player does in one attempt. Frames count from 1; Space in frame 1 launches.
struct Shot {
    // The aim, counter-clockwise from +x, 0 to below 360.
    double angleDegrees = 90.0;
    // The launch speed as the HUD shows it, 1 to 7.
    double hudSpeed = 3.0;
    // Frame in which Up is pressed (the boost once flying); 0 for none.
    std::uint32_t boostFrame = 0;
    // Frames in which Space is pressed again (a box once flying).
    std::vector<std::uint32_t> fireFrames;
    std::uint32_t maxTicks = defaultMaxTicks;
};

enum class Outcome { Won, Lost, SignalLost, Flying };

struct AttemptResult {
    Outcome outcome = Outcome::Flying;
    // The tick in which the attempt ended, or the last tick run.
    std::uint32_t ticks = 0;
    std::uint32_t score = 0;
    // The body a lost attempt ended on: the first the ship touches, in the order gravity
    // visits them.
    std::optional<BodyRef> hit;
    // Cut short by a stop request before it ended; the outcome is then Flying.
    bool stopped = false;
};

std::string_view outcomeName(Outcome outcome);
// "planet 3", "moon 0", "black hole 1", "point mass 2": counted from 0 in the file.
std::string bodyName(BodyRef body);

class Game;

// What a picture of a flight needs to see: called after every tick that was run, with the
// game as that tick left it.
using TickObserver = std::function<void(std::uint32_t frame, const Game& game)>;

struct AttemptWatch {
    TickObserver onTick;
    // Asked every few dozen ticks; when raised the attempt stops where it is.
    const StopRequest* stop = nullptr;
};

// Plays one attempt on a copy of a playable level whose bodies are registered; the level
// itself is left untouched, so many attempts (also on several threads) can share it.
// Frame k runs exactly one tick and its time source reads k / 120 s throughout.
// shot.maxTicks must not exceed maxTickLimit.
AttemptResult playAttempt(const Level& level, const Shot& shot, const AttemptWatch& watch = {});

}  // namespace velmora
