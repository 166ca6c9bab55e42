// AttemptWatcher: follows the game from outside its rules, frame by frame and tick by
// tick, and keeps what the player is shown about their attempts on the current level:
// how many launches, the path of the last finished flight, and what is worth keeping.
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

    // Before the frame's requests run: whether a reload is coming.
    void beforeRequests(const InputState& input);
    // After the requests (a reload, a launch), with what they did.
    void afterRequests(const Game& game, FrameEvent event);
    // After each request of a frame that may carry several: what that one did. Needs no
    // beforeRequests.
    void afterRequest(const Game& game, const RequestOutcome& outcome);
    // After every tick.
    void afterTick(const Game& game);

    // The news since the last call, oldest first.
    std::vector<AttemptNews> takeNews();

    // Launches on this level since it was entered (kept over restarts).
    std::uint32_t launches() const { return launchCount; }
    // The number of the attempt being prepared or flown: while aiming, the next launch's.
    std::uint32_t attemptNumber(const Game& game) const;
    const FlightTrail& trail() const { return flightTrail; }

  private:
    void follow(const Game& game);

    std::string levelName;
    std::uint32_t launchCount = 0;
    bool wasResting = true;
    bool wasOver = false;
    bool reloadComing = false;
    std::uint32_t reportedWinScore = 0;
    bool winReported = false;
    FlightTrail flightTrail;
    std::vector<AttemptNews> news;
};

}  // namespace velmora
