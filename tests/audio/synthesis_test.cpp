/*
 * Measures synthesised sound by numbers instead of comparing it with stored recordings. Small
 * helpers reduce a run of samples to its peak, its loudness or its rate of sign changes, and the
 * tests hold these against limits. The finished effects are checked first, then the pieces for
 * building sound: tones and noise added into a caller's buffer, the envelope, the conversion to 16
 * bits and the scaling to a peak. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "audio/synthesis.hpp"
#include "audio/tone.hpp"

using namespace velmora;

namespace {

// Uses absolute values, so a deep negative swing counts like a positive one. An empty buffer gives
// 0.
float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

double rmsOf(const std::vector<float>& samples) {
    // The starting value 0.0 makes the running sum a double. Samples 0.5 and -0.5 sum to 0.5, and
    // the root of 0.5 / 2 is 0.5.
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0,
                                       [](double acc, float s) { return acc + double(s) * s; });
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Sign changes per second: about twice the main frequency of a tone.
double crossingsPerSecond(std::span<const float> samples, int rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive here, so a run of -0.1, 0, 0.1 is one crossing, and a positive
        // tone that only touches zero has none.
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    // For example, 43 crossings in 4800 samples at 48000 per second give 430, the mark of a tone
    // near 215 Hz.
    return crossings * static_cast<double>(rate) / static_cast<double>(samples.size());
}

}  // namespace

// Every effect: its length, heard, never clipped, and starting and ending at rest so it
// does not click on and off.
TEST(Synthesis, EveryEffectIsAShortCleanSound) {
    for (const Effect effect : allEffects) {
        SCOPED_TRACE(effectName(effect));
        const double seconds = effectSeconds(effect);
        EXPECT_GT(seconds, 0.03);
        EXPECT_LE(seconds, 1.0);
        const SoundBuffer buffer = synthesize(effect);
        EXPECT_EQ(buffer.sampleRate, effectSampleRate);
        EXPECT_EQ(buffer.samples.size(), std::size_t(std::lround(seconds * effectSampleRate)));
        // Checked on its own because peakOf would pass over a NaN: std::max keeps the old peak
        // when the comparison is false.
        EXPECT_TRUE(std::ranges::all_of(buffer.samples, [](float s) { return std::isfinite(s); }));
        EXPECT_FLOAT_EQ(peakOf(buffer.samples), effectPeak);
        EXPECT_GT(rmsOf(buffer.samples), 0.05);
        // The first sample must be exactly 0. The last one lies one sample period before the full
        // length, so it need only be close to 0.
        EXPECT_EQ(buffer.samples.front(), 0.0f);
        EXPECT_LT(std::abs(buffer.samples.back()), 1e-3f);
    }
}

TEST(Synthesis, SameSamplesEveryTimeAndDistinctEffects) {
    for (const Effect effect : allEffects) {
        SCOPED_TRACE(effectName(effect));
        // The floats are compared exactly, so a random generator that carried its state from one
        // call to the next would fail here.
        EXPECT_EQ(synthesize(effect).samples, synthesize(effect).samples);
    }
    // Winning and losing must not sound alike: a bright chord against a low crash.
    const SoundBuffer won = synthesize(Effect::LandingWon);
    const SoundBuffer lost = synthesize(Effect::LandingLost);
    EXPECT_GT(crossingsPerSecond(won.samples, won.sampleRate),
              3.0 * crossingsPerSecond(lost.samples, lost.sampleRate));
}

TEST(Synthesis, OtherSampleRatesKeepTheLength) {
    // Half the usual rate: half as many samples must still last as long.
    const SoundBuffer buffer = synthesize(Effect::Boost, 22050);
    EXPECT_EQ(buffer.sampleRate, 22050);
    EXPECT_EQ(buffer.samples.size(),
              std::size_t(std::lround(effectSeconds(Effect::Boost) * 22050)));
}

TEST(Tone, GlidesBetweenItsFrequencies) {
    constexpr int rate = 48000;
    std::vector<float> out(rate);
    addTone(out, rate,
            {.length = 1.0, .fromHz = 200.0, .toHz = 800.0, .amplitude = 0.5, .envelope = {}});
    const std::span<const float> all(out);
    // Exponential glide: 200 Hz to 400 Hz in the first half, 400 to 800 in the second.
    EXPECT_NEAR(crossingsPerSecond(all.first(rate / 10), rate) / 2.0, 215.0, 15.0);
    // The pitch follows 200 * 4^t, which averages about 214 Hz over the first tenth of a second
    // and 747 Hz over the last. Halving turns two crossings per cycle into a frequency.
    EXPECT_NEAR(crossingsPerSecond(all.last(rate / 10), rate) / 2.0, 745.0, 30.0);
    EXPECT_LE(peakOf(out), 0.5f);
}

TEST(Tone, StaysInsideItsTimeAndTheBuffer) {
    constexpr int rate = 1000;
    // At 1000 samples per second this is 100 ms, so a start at 50 ms is sample 50.
    std::vector<float> out(100);
    // Starts at 50 ms and would run past the end: cut there, nothing before its start.
    addTone(out, rate,
            {.start = 0.05, .length = 0.2, .fromHz = 100.0, .toHz = 100.0, .envelope = {}});
    addNoise(out, rate, {.start = 0.05, .length = 0.2, .amplitude = 0.5, .envelope = {}});
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + 50, [](float s) { return s == 0.0f; }));
    // Skips sample 50, the very first of the sound, which may itself be 0.
    EXPECT_TRUE(std::any_of(out.begin() + 51, out.end(), [](float s) { return s != 0.0f; }));
    std::vector<float> empty;
    // Nothing is expected of an empty buffer except that both calls return.
    addTone(empty, rate, {.length = 1.0, .envelope = {}});
    addNoise(empty, rate, {.length = 1.0, .envelope = {}});
}

TEST(Tone, EnvelopeRisesDecaysAndEndsAtZero) {
    const Envelope envelope{.attack = 0.1, .decay = 2.0, .release = 0.1};
    EXPECT_EQ(envelope.at(0.0, 1.0), 0.0);
    // Halfway through the attack the rise gives 0.5, and the decay rate of 2 gives exp(-2 * 0.05).
    // The release mirrors this at 0.95.
    EXPECT_NEAR(envelope.at(0.05, 1.0), 0.5 * std::exp(-0.1), 1e-12);
    EXPECT_NEAR(envelope.at(0.5, 1.0), std::exp(-1.0), 1e-12);
    EXPECT_NEAR(envelope.at(0.95, 1.0), 0.5 * std::exp(-1.9), 1e-12);
    EXPECT_EQ(envelope.at(1.0, 1.0), 0.0);
    EXPECT_EQ(envelope.at(-0.1, 1.0), 0.0);
}

TEST(Pcm16, ScalesAndSaturates) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -3.0f};
    // Full scale is 32767 on both sides, so -32768 does not occur. 0.5 * 32767 is 16383.5, which
    // rounds away from zero to 16384.
    const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    EXPECT_EQ(toPcm16(samples), expected);
}

TEST(Normalize, ScalesToThePeakAndLeavesSilenceAlone) {
    // The largest magnitude is 0.4, so everything doubles and keeps its sign. Silence has no peak
    // to divide by and must stay as it is.
    std::vector<float> samples = {0.1f, -0.4f, 0.2f};
    normalize(samples, 0.8f);
    EXPECT_FLOAT_EQ(samples[1], -0.8f);
    EXPECT_FLOAT_EQ(samples[0], 0.2f);
    std::vector<float> silence(4, 0.0f);
    normalize(silence, 0.8f);
    EXPECT_EQ(silence, std::vector<float>(4, 0.0f));
}
