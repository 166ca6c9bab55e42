// A game on a shipped level played the way the window loop plays it, frame by frame with
// keys pressed between frames and several ticks in a frame, with a replay recorder (and,
// when given, a ghost) following it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replay/ghost_flight.hpp"
#include "replay/replay_recorder.hpp"
#include "rules/game.hpp"
#include "support/level_files.hpp"

namespace velmora::testing {

enum class Press { Space, Up, P, R, Faster, Slower };

struct KeyPress {
    std::uint32_t frame;
    Press key;
};

class PlayedSession {
  public:
    // The level is read from the source tree's levels/ as the game reads it.
    explicit PlayedSession(const std::string& levelName);
    ~PlayedSession();

    // Sets the aim as steering leaves it.
    void aim(std::int32_t angleTenths, std::int32_t speedTenths);
    // Frames from the next one on, keys by frame number counted from 1 in this call; stops
    // after `frames` frames.
    void play(const std::vector<KeyPress>& keys, std::uint32_t frames);
    // Plays frames until the attempt has ended (at most `frames`).
    void playOut(std::uint32_t frames = 20000);

    // From now on, a ghost flies this replay beside every attempt.
    void followWith(const Replay& replay);

    std::vector<RecordedAttempt> attempts;
    // The ship after every tick, as bit patterns, for comparing two sessions.
    std::vector<std::uint64_t> shipTrace;
    std::optional<GhostFlight> ghost;
    std::unique_ptr<Game> game;
    std::unique_ptr<ReplayRecorder> recorder;
    InputState input;

  private:
    void frame(const std::vector<Press>& presses);

    WorkingDirectory here;
    Level level;
    std::optional<Replay> ghostReplay;
    double now = 0.0;
    std::uint32_t frameCount = 0;
};

}  // namespace velmora::testing
