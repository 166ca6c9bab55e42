#include "generator/generator.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "generator/candidate.hpp"
#include "generator/difficulty_band.hpp"
#include "generator/level_checks.hpp"
#include "generator/sky_random.hpp"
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

// A quick look at a sparse grid of aims (every 5 degrees, every half speed) turns down a
// candidate whose share is plainly outside the band before the full rating is played.
constexpr std::uint32_t sampleAngleStep = 50;
constexpr std::uint32_t sampleSpeedStep = 5;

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

// The longest run of winning neighbours at one speed on the sparse grid, in tenths from its
// first to its last aim. Neighbours 5 degrees apart nearly always have wins between them,
// so a long run means a window too wide for the band; the exact search has the last word
// on every candidate that is kept.
std::uint32_t sampleSpan(const AimBook& book) {
    std::uint32_t longest = 0;
    constexpr std::uint32_t count = angleSteps / sampleAngleStep;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; s += sampleSpeedStep) {
        std::uint32_t run = 0;
        // Twice round, so a run across 0 degrees counts whole.
        for (std::uint32_t i = 0; i < 2 * count; ++i) {
            run = book.knownWin((i % count) * sampleAngleStep, s) ? run + 1 : 0;
            longest = std::max(longest, std::min(run, count));
        }
    }
    return longest == 0 ? 0 : (longest - 1) * sampleAngleStep;
}

enum class Verdict { Good, Rejected, Stopped };

struct Trial {
    Verdict verdict = Verdict::Rejected;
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

Trial judge(const Level& level, std::uint32_t difficulty, const GenerateOptions& options) {
    Trial trial;
    const auto reject = [&trial](std::string reason) {
        trial.reason = std::move(reason);
        return trial;
    };
    if (!level.playable())
        return reject("not playable");
    if (const auto problem = endsProblem(level))
        return reject(*problem);
    // The bodies' first minute is recorded once: the overlap rule reads it, and every aim
    // played after it flies through the same record.
    const AttemptRunner runner(level);
    if (const auto problem = overlapProblem(runner))
        return reject(*problem);
    RatingOptions rating{options.threads, options.stop,
                         options.progress != nullptr ? &options.progress->attempts : nullptr};
    const DifficultyBand band = bandFor(difficulty);
    AimBook book(runner);
    const auto sample = aimGrid(sampleAngleStep, sampleSpeedStep);
    const auto sampled = countWins(book, sample, rating);
    if (!sampled)
        return stoppedTrial();
    if (!sampleFits(*sampled, sample.size(), band))
        return reject("sample share " + std::to_string(*sampled) + " of " +
                      std::to_string(sample.size()));
    if (sampleSpan(book) > band.widestWindow + sampleAngleStep)
        return reject("sample span " + tenthsText(sampleSpan(book)));
    if (difficulty >= straightShotRuleFrom) {
        const StraightShotCheck straight =
            straightShotProblem(runner, options.threads, options.stop);
        if (straight.stopped)
            return stoppedTrial();
        if (straight.problem)
            return reject(*straight.problem);
    }
    const auto wins = countWins(book, aimGrid(10, ratingSpeedStep), rating);
    if (!wins)
        return stoppedTrial();
    trial.rating.wonAims = *wins;
    trial.rating.widest = Solution{0, 0, 0, band.narrowestWindow};
    // The share alone can turn it down before the window is searched.
    if (!band.holds(trial.rating))
        return reject("share " + ratingText(trial.rating));
    const auto widest = widestFairWindow(book, rating);
    if (!widest)
        return stoppedTrial();
    trial.rating.widest = *widest;
    if (!band.holds(trial.rating))
        return reject("window " + ratingText(trial.rating));
    trial.shot = **widest;
    if (const auto problem = shotProblem(level, trial.shot.angleTenths, trial.shot.speedTenths))
        return reject(*problem);
    trial.verdict = Verdict::Good;
    return trial;
}

}  // namespace

std::string ratingText(const SkyRating& rating) {
    // Hundredths of a percent, from whole aims, so no library's rounding enters the text.
    const std::uint64_t hundredths =
        (std::uint64_t{rating.wonAims} * 20000 + shareGridAims) / (2 * shareGridAims);
    const std::string fraction = std::to_string(hundredths % 100);
    const std::uint32_t window = rating.widest ? rating.widest->windowTenths : 0;
    return "won: " + std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") +
           fraction + "% window: " + tenthsText(window);
}

std::optional<GeneratedLevel> generateLevel(EndlessLevel id, const GenerateOptions& options) {
    const std::string name = endlessLevelName(id);
    for (std::uint32_t k = 0; k < candidateLimit; ++k) {
        if (options.stop != nullptr && options.stop->requested())
            return std::nullopt;
        if (options.progress != nullptr)
            options.progress->candidate.store(k, std::memory_order_relaxed);
        SkyRandom random(candidateSeed(id.seed, id.difficulty, k));
        LevelFile records = sketchCandidate(random, id.difficulty);
        const std::string sections = writeLevelText(records);
        const Level level = readLevelText(sections, name);
        const Trial trial = judge(level, id.difficulty, options);
        if (trial.verdict == Verdict::Stopped)
            return std::nullopt;
        if (trial.verdict == Verdict::Rejected && options.onRejected)
            options.onRejected(k, trial.reason);
        if (trial.verdict == Verdict::Good) {
            GeneratedLevel generated;
            generated.id = id;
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
