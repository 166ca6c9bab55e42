#include "generator/generator.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "analysis/win_map.hpp"
#include "generator/candidate.hpp"
#include "generator/difficulty_band.hpp"
#include "generator/level_checks.hpp"
#include "generator/sky_random.hpp"
#include "generator/sky_slot.hpp"
#include "levels/level_reader.hpp"
#include "levels/level_writer.hpp"
#include "replay/replay_text.hpp"

namespace velmora {
namespace {

Level readLevelText(const std::string& text, const std::string& name) {
    // The level is rated exactly as its file reads, so the file plays as rated.
    std::ostringstream messages;
    Level level = parseLevel(text, name + ".lvl", messages);
    if (level.playable())
        level.registerBodies();
    return level;
}

// A quick look at the coarse grid (every whole degree, every half speed) turns down a
// candidate whose share is plainly outside the band before the full rating is played.
bool sampleFits(std::uint32_t wins, std::size_t aims, const DifficultyBand& band) {
    const double share = 100.0 * wins / static_cast<double>(aims);
    // Three standard deviations of a sample of this size at the band's edge, and then some.
    const auto spread = [&](double p) {
        const double q = p / 100.0;
        return 100.0 * 3.0 * std::sqrt(q * (1.0 - q) / static_cast<double>(aims)) + 0.3;
    };
    return share <= band.highestShare + spread(band.highestShare) &&
           share >= band.lowestShare - spread(band.lowestShare);
}

// The longest run of winning whole degrees at one of the coarse look's speeds, in tenths
// from its first to its last aim: a window at least that wide is certain.
std::uint32_t sampleSpan(const AimBook& book) {
    std::uint32_t longest = 0;
    constexpr std::uint32_t count = angleSteps / 10;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; s += ratingSpeedStep) {
        std::uint32_t run = 0;
        // Twice round, so a run across 0 degrees counts whole.
        for (std::uint32_t i = 0; i < 2 * count; ++i) {
            run = book.knownWin((i % count) * 10, s) ? run + 1 : 0;
            longest = std::max(longest, std::min(run, count));
        }
    }
    return longest == 0 ? 0 : (longest - 1) * 10;
}

enum class Verdict { Good, Rejected, Stopped };

// Which way a turned-down candidate missed its band, for the next one's tightness.
enum class Miss { None, TooForgiving, TooStrict };

struct Trial {
    Verdict verdict = Verdict::Rejected;
    Miss miss = Miss::None;
    // Why a candidate was turned down.
    std::string reason;
    Solution shot;
    SkyRating rating;
};

Trial stoppedTrial() {
    Trial trial;
    trial.verdict = Verdict::Stopped;
    return trial;
}

// Windows between the coarse look's speeds and whole degrees are rarely twice as wide as the
// widest run it sees; a candidate further below its band is not played in full.
bool sampleTooNarrow(std::uint32_t span, const DifficultyBand& band) {
    return 2 * (span + 10) < band.narrowestWindow;
}

// At the highest difficulty every third seed publishes a slow shot, so the published speeds
// spread over the range instead of all being full-power needles; after this many candidates
// a seed takes any speed.
constexpr std::uint32_t slowShotTenths = 40;
constexpr std::uint32_t slowShotTries = 100;
bool slowShotSeed(EndlessLevel id, std::uint32_t candidate) {
    return id.difficulty >= highestDifficulty && id.seed % 3 == 0 && candidate < slowShotTries;
}

// How much a candidate after a miss tightens or loosens, and within what.
constexpr double tighteningStep = 1.2;
constexpr double loosest = 0.5;
constexpr double tightest = 4.0;

Trial judge(const Level& level, const Level& withoutIdea, EndlessLevel id, bool slowShot,
            const GenerateOptions& options) {
    const std::uint32_t difficulty = id.difficulty;
    Trial trial;
    const auto reject = [&trial](std::string reason) {
        trial.reason = std::move(reason);
        return trial;
    };
    if (!level.playable())
        return reject("not playable");
    if (const auto problem = endsProblem(level))
        return reject(*problem);
    // The bodies' first minute is recorded once: the overlap and layout rules read it, and
    // every aim played after it flies through the same record.
    const AttemptRunner runner(level);
    if (const auto problem = overlapProblem(runner))
        return reject(*problem);
    if (const auto problem = layoutProblem(runner))
        return reject(*problem);
    RatingOptions rating{options.threads, options.stop,
                         options.progress != nullptr ? &options.progress->attempts : nullptr};
    const DifficultyBand band = bandFor(difficulty);
    AimBook book(runner);
    const auto sample = aimGrid(10, ratingSpeedStep);
    const auto sampled = countWins(book, sample, rating);
    if (!sampled)
        return stoppedTrial();
    const double sampleShare = 100.0 * *sampled / static_cast<double>(sample.size());
    if (!sampleFits(*sampled, sample.size(), band)) {
        trial.miss = sampleShare > band.highestShare ? Miss::TooForgiving : Miss::TooStrict;
        return reject("sample share " + std::to_string(*sampled) + " of " +
                      std::to_string(sample.size()));
    }
    const std::uint32_t span = sampleSpan(book);
    if (span > band.widestWindow) {
        trial.miss = Miss::TooForgiving;
        return reject("sample span " + tenthsText(span));
    }
    if (sampleTooNarrow(span, band)) {
        trial.miss = Miss::TooStrict;
        return reject("sample span only " + tenthsText(span));
    }
    if (difficulty >= straightShotRuleFrom) {
        const StraightShotCheck straight =
            straightShotProblem(runner, options.threads, options.stop);
        if (straight.stopped)
            return stoppedTrial();
        if (straight.problem)
            return reject(*straight.problem);
    }
    // The widest window first, by the solver's search, which plays a fraction of the aims;
    // the full grid only for a window in the band.
    SolveOptions fair;
    fair.search.threads = options.threads;
    fair.search.stop = options.stop;
    const SearchResult searched = solveWithin(runner, fair);
    if (searched.stopped)
        return stoppedTrial();
    if (!searched.best) {
        trial.miss = Miss::TooStrict;
        return reject("no fair win");
    }
    const std::uint32_t window = searched.best->windowTenths;
    if (window < band.narrowestWindow || window > band.widestWindow) {
        trial.miss = window > band.widestWindow ? Miss::TooForgiving : Miss::TooStrict;
        return reject("window " + tenthsText(window));
    }
    if (slowShot && searched.best->speedTenths > slowShotTenths)
        return reject("a shot at speed " + tenthsText(searched.best->speedTenths));
    const auto rated = rateSky(runner, rating);
    if (!rated)
        return stoppedTrial();
    trial.rating = *rated;
    if (!band.holds(trial.rating))
        return reject("rating " + ratingText(trial.rating));
    trial.shot = *trial.rating.widest;
    if (const auto problem =
            ideaNeededProblem(withoutIdea, trial.shot.angleTenths, trial.shot.speedTenths))
        return reject(*problem);
    if (const auto problem = shotProblem(level, trial.shot.angleTenths, trial.shot.speedTenths))
        return reject(*problem);
    trial.verdict = Verdict::Good;
    return trial;
}

}  // namespace

std::string ratingText(const SkyRating& rating) {
    // Hundredths of a percent, from whole aims, so no library's rounding enters the text.
    const std::uint64_t hundredths =
        (std::uint64_t{rating.wonAims} * 20000 + aimCount) / (2 * aimCount);
    const std::string fraction = std::to_string(hundredths % 100);
    const std::uint32_t window = rating.widest ? rating.widest->windowTenths : 0;
    const std::uint32_t whole =
        rating.widestAtWholeSpeeds ? rating.widestAtWholeSpeeds->windowTenths : 0;
    return "won: " + std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") +
           fraction + "% window: " + tenthsText(window) + " at whole speeds: " + tenthsText(whole) +
           " patch: " + std::to_string(rating.largestPatch);
}

std::optional<GeneratedLevel> generateLevel(EndlessLevel id, const GenerateOptions& options) {
    const std::string name = endlessLevelName(id);
    const SkySlot slot = slotFor(id.seed, id.difficulty);
    double tightness = 1.0;
    for (std::uint32_t k = 0; k < candidateLimit; ++k) {
        if (options.stop != nullptr && options.stop->requested())
            return std::nullopt;
        if (options.progress != nullptr)
            options.progress->candidate.store(k, std::memory_order_relaxed);
        SkyRandom random(candidateSeed(id.seed, id.difficulty, k));
        // A miss moves the next candidate towards its band, whatever its idea.
        Candidate candidate =
            sketchCandidate(random, id.difficulty, slot, ideaOf(slot, k, id.difficulty), tightness);
        LevelFile& records = candidate.records;
        const std::string sections = writeLevelText(records);
        const Level level = readLevelText(sections, name);
        const Level withoutIdea = readLevelText(writeLevelText(candidate.withoutIdea), name);
        const Trial trial = judge(level, withoutIdea, id, slowShotSeed(id, k), options);
        if (trial.miss == Miss::TooForgiving)
            tightness = std::min(tightness * tighteningStep, tightest);
        else if (trial.miss == Miss::TooStrict)
            tightness = std::max(tightness / tighteningStep, loosest);
        if (trial.verdict == Verdict::Stopped)
            return std::nullopt;
        if (trial.verdict == Verdict::Rejected && options.onRejected)
            options.onRejected(k, trial.reason);
        if (trial.verdict == Verdict::Good) {
            GeneratedLevel generated;
            generated.id = id;
            generated.idea = candidate.idea;
            generated.withoutIdea = candidate.withoutIdea;
            generated.records = std::move(records);
            const Solution& shot = trial.shot;
            generated.shot =
                PublishedShot{shot.angleTenths, shot.speedTenths, shot.ticks, shot.windowTenths};
            generated.text = writeLevelText(generated.records, generated.shot);
            generated.rating = trial.rating;
            generated.rejected = k;
            return generated;
        }
    }
    return std::nullopt;
}

Level loadGenerated(const GeneratedLevel& generated) {
    return readLevelText(generated.text, endlessLevelName(generated.id));
}

std::optional<PublishedShot> publishedShot(const std::string& text) {
    const std::size_t at = text.find("angle: ");
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream line(text.substr(at));
    std::string word;
    double angle = 0;
    double speed = 0;
    double window = 0;
    std::uint32_t ticks = 0;
    line >> word >> angle >> word >> speed >> word >> ticks >> word >> window;
    if (!line)
        return std::nullopt;
    return PublishedShot{static_cast<std::uint32_t>(std::lround(angle * 10)),
                         static_cast<std::uint32_t>(std::lround(speed * 10)), ticks,
                         static_cast<std::uint32_t>(std::lround(window * 10))};
}

}  // namespace velmora
