// replay/: replays recorded, written, read and played back. Uses rules, storage.
//
// Replay: one attempt kept as its inputs, with the level it was flown on and how it ended.
//
// The world is deterministic to the bit, so the aim, the speed, how long the world ran
// before the launch and the inputs of the flight give the whole attempt back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Version 2 carries the level's text; version 1, which names the level only, is still read.
inline constexpr std::uint32_t replayFormatVersion = 2;
inline constexpr std::uint32_t namedLevelReplayVersion = 1;
// The longest attempt a replay holds, in ticks: over 23 hours of play at 120 ticks a
// second, and still played back headless in seconds.
inline constexpr std::uint32_t maxReplayTicks = 10'000'000;
// A box per press of Space: the game fires at most 3, but the count is not the file's to
// limit beyond a sanity bound; pauses are what a long attempt can pile up.
inline constexpr std::size_t maxReplayEvents = 20'000;

enum class AttemptEnd { Won, Lost, SignalLost };

// "won", "lost", "signal lost": the words the level tool prints.
std::string_view attemptEndName(AttemptEnd end);

// An input of the flight, by the flight tick it took effect in (the launch tick is 1).
enum class ReplayAction {
    // Space in flight: a box leaves the ship (and the game resumes).
    Box,
    // Up in flight: the one boost.
    Boost,
    // P: the world stops; the flight's clock, and so the off-screen limit, runs on.
    Pause,
    Resume,
};

struct ReplayEvent {
    std::uint32_t tick = 1;
    ReplayAction action = ReplayAction::Box;
    bool operator==(const ReplayEvent&) const = default;
};

struct RecordedOutcome {
    AttemptEnd end = AttemptEnd::Lost;
    // The flight tick in which the attempt ended.
    std::uint32_t ticks = 0;
    std::uint32_t score = 0;
    bool operator==(const RecordedOutcome&) const = default;
};

struct Replay {
    // The program that recorded it, as `velmora --version` prints it.
    std::string programVersion;
    std::string levelName;
    // The level's content fingerprint (Level::contentHash).
    std::uint64_t levelHash = 0;
    // The level's four sections as the level writer puts them, so the replay plays on any
    // machine; it reads to levelHash. Empty in a replay of the first version, which is
    // played on the level its name finds.
    std::string levelText;
    // The aim in tenths of a degree (0 to 3599) and the launch speed in tenths of the HUD's
    // 1 to 7 scale (10 to 70): the numbers the HUD shows.
    std::int32_t aimTenths = 900;
    std::int32_t speedTenths = 30;
    // Ticks the world ran (unpaused) while the ship rested, between the level's load and
    // the launch.
    std::uint32_t waitTicks = 0;
    // In the order they happened; ticks never decrease.
    std::vector<ReplayEvent> events;
    RecordedOutcome outcome;

    bool operator==(const Replay&) const = default;
};

// Better wins first: the higher score, then the fewer ticks.
bool betterWin(const RecordedOutcome& a, const RecordedOutcome& b);

}  // namespace velmora
