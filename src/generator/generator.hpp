// generator/: generated levels and endless runs. Uses analysis, replay, progress.
//
// Generated levels: from a seed and a difficulty, candidate after candidate of that seed
// (each built round the seed's idea, at the seed's place) until one meets every rule of a
// good level, each measured by playing it: start and target on screen and apart, no bodies
// overlapping in the first minute, every body on the screen and clear of the HUD, from
// difficulty 2 no straight shot that wins, the difficulty's band of the fair rating, a
// published shot that wins fairly and loses without the idea. The same seed, difficulty and program
// give the same level, byte for byte, on any machine and with any number of threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/aim_search.hpp"
#include "analysis/stop_request.hpp"
#include "generator/endless_run.hpp"
#include "generator/sky_idea.hpp"
#include "generator/sky_rating.hpp"
#include "levels/level_file.hpp"
#include "levels/level_writer.hpp"
#include "world/level.hpp"

namespace velmora {

// How far a generation has come, for a line on the screen while the player waits.
struct GenerationProgress {
    // The candidate being tried, from 0.
    std::atomic<std::uint32_t> candidate{0};
    // Attempts played so far, over all candidates.
    std::atomic<std::size_t> attempts{0};
};

struct GenerateOptions {
    // 0: as many as the machine has cores. The result does not depend on it.
    unsigned threads = 0;
    // When raised, generation ends without a level.
    const StopRequest* stop = nullptr;
    GenerationProgress* progress = nullptr;
    // Told why each candidate turned down was not good, when given.
    std::function<void(std::uint32_t candidate, const std::string& reason)> onRejected;
};

struct GeneratedLevel {
    EndlessLevel id;
    // What the sky is built around, as the game names it when the level starts.
    SkyIdea idea = SkyIdea::Slingshot;
    LevelFile records;
    // The same sky without its idea, where the published shot loses.
    LevelFile withoutIdea;
    // The level file: the four sections, then the shot line.
    std::string text;
    // The published shot: the middle of the widest window of fair wins.
    PublishedShot shot;
    SkyRating rating;
    // Candidates of the seed turned down before this one.
    std::uint32_t rejected = 0;
};

// Candidates tried before a seed is given up; never reached by any seed tried, it only
// bounds the work of a generator change gone wrong.
inline constexpr std::uint32_t candidateLimit = 5000;

// Empty when stopped or when no candidate up to the limit was good.
std::optional<GeneratedLevel> generateLevel(EndlessLevel id, const GenerateOptions& options = {});

// "won: P% window: W", how the rating reads.
std::string ratingText(const SkyRating& rating);

// The generated level as the game plays it: read from its text, named, registered.
Level loadGenerated(const GeneratedLevel& generated);

// Reads the published shot back from a generated level's text, as the tests and a player
// do; empty when the text has no shot line.
std::optional<PublishedShot> publishedShot(const std::string& text);

}  // namespace velmora
