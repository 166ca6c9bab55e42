// AttemptWatcher: follows the game from outside its rules, step by step, by the events the
// rules tell, and keeps what the player is shown about their attempts on the current
// level: how many launches, the path of the last finished flight, and what is worth keeping.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/flight_trail.hpp"
#include "rules/game.hpp"

namespace velmora {

// A moment worth keeping in the player's progress: a launch on a level (it has been
// tried), or a won attempt's score, reported again whenever it grows.
struct AttemptNews {
    std::string levelName;
    bool won = false;
    std::uint32_t score = 0;
    // The attempt's number: launches since the level was entered, this one included.
    std::uint32_t attempt = 0;
    // Launched with a hint shown: told by whoever shows the hints.
    bool hinted = false;
    // The medals the attempt's replay proved (bits as the progress keeps them): told by
    // whoever judges the replay.
    std::uint8_t medals = 0;

    bool operator==(const AttemptNews&) const = default;
};

class AttemptWatcher {
  public:
    // At the start, with the game as set up.
    explicit AttemptWatcher(const Game& game);

    // After each request the game acted on (a reload, a launch), with what happened in it.
    void afterRequest(const Game& game, const GameEvents& events);
    // After every tick, with what happened in it.
    void afterTick(const Game& game, const GameEvents& events);

    // The news since the last call, oldest first.
    std::vector<AttemptNews> takeNews();

    // Launches on this level since it was entered (kept over restarts).
    std::uint32_t launches() const { return launchCount; }
    // The number of the attempt being prepared or flown: while aiming, the next launch's.
    std::uint32_t attemptNumber(const Game& game) const;
    const FlightTrail& trail() const { return flightTrail; }

  private:
    void follow(const Game& game, const GameEvents& events);

    std::string levelName;
    std::uint32_t launchCount = 0;
    // Launched and not ended yet.
    bool flying = false;
    bool won = false;
    std::uint32_t reportedWinScore = 0;
    FlightTrail flightTrail;
    std::vector<AttemptNews> news;
};

}  // namespace velmora
