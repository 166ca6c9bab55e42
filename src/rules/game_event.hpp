// GameEvent: one thing that happened in a step of the game (a request it acted on, or a
// tick), told by the rules themselves. The attempt watcher, the hints, the sound and the
// replay recorder read these instead of working out from two looks at the game what
// changed between them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/body_ref.hpp"

namespace velmora {

enum class GameEventKind : std::uint8_t {
    // A restart or next-level request loaded a level; `movedOn` when it is another one.
    LevelLoaded,
    // Space started the launch of the resting ship.
    Launched,
    Boosted,
    // A box was fired from the ship; `box` is its place in the level's boxes.
    BoxDropped,
    // A box touched a body and sticks to it from now on; `body` is the first it touched.
    BoxStuck,
    // A stuck box was judged, once: `points` it earned, 0 when it marked nothing fresh.
    BoxScored,
    // The ship landed on the target planet and earned `points`.
    Won,
    // The ship touched another body (`body`, the first it touches) and the attempt is lost.
    Lost,
    // The ship stayed off screen too long.
    SignalLost,
    // The off-screen countdown shows a new `digit`, 5 down to 1.
    CountdownDigit,
};

struct GameEvent {
    GameEventKind kind = GameEventKind::Launched;
    std::uint32_t box = 0;
    std::optional<BodyRef> body = std::nullopt;
    std::uint32_t points = 0;
    std::int32_t digit = 0;
    bool movedOn = false;

    bool operator==(const GameEvent&) const = default;
};

// The events of one step, in the order they happened.
using GameEvents = std::vector<GameEvent>;

// The attempt ended in this event.
inline bool endsAttempt(const GameEvent& event) {
    return event.kind == GameEventKind::Won || event.kind == GameEventKind::Lost ||
           event.kind == GameEventKind::SignalLost;
}

}  // namespace velmora
