/*
 * Keeps one level in play while a worker thread searches for the next. The worker leaves its
 * result in `generated` under the mutex; load moves it into `playing`, then starts the worker on
 * the index after it. `playing`, the win count and the record are used without the lock, so they
 * belong to the thread that calls load and won.
 */
#include "generator/endless_play.hpp"

#include <iostream>
#include <sstream>

#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {

EndlessPlay::EndlessPlay(std::uint64_t runSeed, std::uint32_t startDifficulty,
                         unsigned backgroundThreads)
    : seed(runSeed), startDifficulty(startDifficulty), backgroundThreads(backgroundThreads) {
    generate(0, 0);
}

EndlessPlay::~EndlessPlay() {
    // The stop has to be raised before the join, or the wait would last until the search ended by
    // itself.
    stop.raise();
    join();
}

void EndlessPlay::join() {
    if (worker.joinable()) {
        worker.join();
    }
}

void EndlessPlay::generate(std::uint64_t at, unsigned threads) {
    progress.candidate.store(0);
    worker = std::thread([this, at, threads] {
        GenerateOptions options;
        options.threads = threads;
        options.stop = &stop;
        options.progress = &progress;
        // A seed no candidate of which is good is passed over: the run goes on with the next.
        std::optional<GeneratedLevel> level;
        std::uint64_t i = at;
        for (; !stop.requested(); ++i) {
            level = generateLevel(endlessLevelAt(seed, startDifficulty, i), options);
            if (level) {
                break;
            }
        }
        const std::lock_guard lock(mutex);
        generated = std::move(level);
        // Stores the index reached, not the one asked for: starting at 4 with 4 and 5 passed over
        // gives 6, and load then goes on from 7.
        generatedIndex = i;
    });
}

bool EndlessPlay::nextReady() const {
    const std::lock_guard lock(mutex);
    return generated.has_value();
}

std::uint32_t EndlessPlay::candidatesTried() const {
    return progress.candidate.load(std::memory_order_relaxed);
}

std::optional<EndlessLevel> EndlessPlay::current() const {
    return playing ? std::optional(playing->id) : std::nullopt;
}

std::optional<std::string> EndlessPlay::currentIdea() const {
    return playing ? std::optional(ideaLine(playing->idea)) : std::nullopt;
}

bool EndlessPlay::load(Level& level, bool restart) {
    if (restart && !playing) {
        return false;
    }
    if (!restart) {
        {
            const std::lock_guard lock(mutex);
            if (!generated) {
                return false;
            }
            // Moving on without a win sets the row back to zero; the record keeps what was reached
            // before.
            if (playing && !playingWon) {
                wonInRow = 0;
            }
            playing = std::move(generated);
            generated.reset();
            index = generatedIndex;
        }
        playingWon = false;
        // The worker has already handed over its level, so this wait is short. It can't be left
        // out: assigning to a std::thread that is still joinable terminates the program.
        join();
        generate(index + 1, backgroundThreads);
    }
    // Read as a level file is, not yet registered: the game registers what it loads.
    std::ostringstream messages;
    Level fresh = parseLevel(playing->text, endlessLevelName(playing->id) + ".lvl", messages);
    if (!fresh.playable()) {
        return false;
    }
    // Replaced only once the new level has proved playable, so a false return leaves the caller's
    // level untouched.
    level = std::move(fresh);
    std::cout << "Loading level: " << shownName(level.name) << '\n';
    return true;
}

std::optional<std::string> EndlessPlay::currentText() const {
    if (!playing) {
        return std::nullopt;
    }
    return playing->text;
}

void EndlessPlay::won() {
    if (!playing || playingWon) {
        return;
    }
    playingWon = true;
    ++wonInRow;
    record = betterEndlessRecord(record, {wonInRow, playing->id.difficulty});
}

}  // namespace velmora
