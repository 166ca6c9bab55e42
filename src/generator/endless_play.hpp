// EndlessPlay: a run of generated levels as the game plays it. The level after the one
// being played is generated on a thread of its own meanwhile, so moving on rarely waits;
// the first is generated on every core, since there is nothing to play yet.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "analysis/stop_request.hpp"
#include "generator/endless_run.hpp"
#include "generator/generator.hpp"
#include "progress/endless_record.hpp"
#include "world/level.hpp"

namespace velmora {

class EndlessPlay {
  public:
    // Starts generating the run's first level. `backgroundThreads`: threads for the levels
    // generated while one is played (0: every core).
    EndlessPlay(std::uint64_t runSeed, std::uint32_t startDifficulty,
                unsigned backgroundThreads = 1);
    // Stops the generation under way and waits for it (a few milliseconds).
    ~EndlessPlay();
    EndlessPlay(const EndlessPlay&) = delete;
    EndlessPlay& operator=(const EndlessPlay&) = delete;

    // The level to move on to is ready (before the first: the first).
    bool nextReady() const;
    // Candidates turned down so far by the generation under way.
    std::uint32_t candidatesTried() const;

    // The game's level source: the current level again from its start, or the next one
    // when it is ready (false while it is not, the level left as it was). The level comes
    // as read from its text, not yet registered.
    bool load(Level& level, bool restart);
    // The level being played; empty before the first is loaded.
    std::optional<EndlessLevel> current() const;
    // What the level being played is built round: "Slingshot: swing round the heavy planet".
    std::optional<std::string> currentIdea() const;
    // Its level file's text; empty before the first is loaded.
    std::optional<std::string> currentText() const;
    // The first win on the level being played: the run grows.
    void won();

    std::uint64_t runSeed() const { return seed; }
    // Levels won one after another in this run, none skipped.
    std::uint32_t run() const { return wonInRow; }
    // The best this run has done, to keep.
    const EndlessRecord& best() const { return record; }

  private:
    void generate(std::uint64_t index, unsigned threads);
    void join();

    std::uint64_t seed;
    std::uint32_t startDifficulty;
    unsigned backgroundThreads;
    // Index in the run of the level being played (meaningful once `playing` is set).
    std::uint64_t index = 0;
    std::optional<GeneratedLevel> playing;
    bool playingWon = false;
    std::uint32_t wonInRow = 0;
    EndlessRecord record;

    StopRequest stop;
    GenerationProgress progress;
    std::thread worker;
    mutable std::mutex mutex;
    // Written by the worker, under the mutex.
    std::optional<GeneratedLevel> generated;
    std::uint64_t generatedIndex = 0;
};

}  // namespace velmora
