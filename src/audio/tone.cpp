/*
 * Adds tones and filtered noise to a caller's buffer, on top of what it already holds. Each
 * generator turns seconds into a clipped sample range, then multiplies amplitude, envelope and
 * waveform or noise for each sample. Scaling to a peak is a separate pass over the finished mix.
 */
#include "audio/tone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// Samples of [start, start + length) that fall inside a buffer of `size` samples.
struct SampleRange {
    std::size_t first;
    std::size_t end;
};

SampleRange rangeOf(double start, double length, int sampleRate, std::size_t size) {
    // Negative values are raised to 0 before the cast, which is undefined for them. At 44100 Hz,
    // start 0.28 and length 0.22 give samples 12348 up to, not including, 22050.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(start * sampleRate)));
    const auto count = static_cast<std::size_t>(std::max(0.0, std::round(length * sampleRate)));
    return {std::min(first, size), std::min(first + count, size)};
}

double shape(Waveform waveform, double phase) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(twoPi * phase);
        case Waveform::Triangle:
            // Runs from -1 at phase 0 to 1 at 0.5 and back, so phase must stay within 0 to 1.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Square:
            // Softened edges: a hard square clicks on every half period.
            return std::tanh(4.0 * std::sin(twoPi * phase)) / std::tanh(4.0);
    }
    return 0.0;
}

// xorshift32: the game's own numbers, so sound never draws from the C library's
// generator that the star field is seeded through.
std::uint32_t nextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

double Envelope::at(double t, double length) const {
    if (t < 0.0 || t >= length) {
        return 0.0;
    }
    double gain = std::exp(-decay * t);
    if (attack > 0.0 && t < attack) {
        gain *= t / attack;
    }
    // Multiplied onto the decay and any attack, so overlapping ramps in a short sound both count.
    const double left = length - t;
    if (release > 0.0 && left < release) {
        gain *= left / release;
    }
    return gain;
}

void addTone(std::span<float> out, int sampleRate, const Tone& tone) {
    const SampleRange range = rangeOf(tone.start, tone.length, sampleRate, out.size());
    // The pitch glides by equal ratios, not equal steps: from 90 to 360 Hz it passes 180 halfway.
    // fromHz must not be 0.
    const double ratio = tone.toHz / tone.fromHz;
    double phase = 0.0;
    for (std::size_t i = range.first; i < range.end; ++i) {
        const double t = static_cast<double>(i - range.first) / sampleRate;
        const double progress = tone.length > 0.0 ? t / tone.length : 0.0;
        const double frequency = tone.fromHz * std::pow(ratio, progress);
        out[i] += static_cast<float>(tone.amplitude * tone.envelope.at(t, tone.length) *
                                     shape(tone.waveform, phase));
        // Summed step by step, so the wave stays continuous while the frequency changes.
        phase += frequency / sampleRate;
        phase -= std::floor(phase);
    }
}

void addNoise(std::span<float> out, int sampleRate, const Noise& noise) {
    const SampleRange range = rangeOf(noise.start, noise.length, sampleRate, out.size());
    // A zero state would stay zero for ever in xorshift.
    std::uint32_t state = noise.seed == 0 ? 1 : noise.seed;
    // Two poles: one alone lets too much hiss through for a rumble.
    double once = 0.0;
    double twice = 0.0;
    for (std::size_t i = range.first; i < range.end; ++i) {
        const double t = static_cast<double>(i - range.first) / sampleRate;
        // Dividing by 2^31 and taking off 1 maps the 32-bit number to between -1 and 1.
        const double white = static_cast<double>(nextRandom(state)) / 2147483648.0 - 1.0;
        once += noise.smoothing * (white - once);
        twice += noise.smoothing * (once - twice);
        out[i] += static_cast<float>(noise.amplitude * noise.envelope.at(t, noise.length) * twice);
    }
}

void normalize(std::span<float> out, float peak) {
    float largest = 0.0f;
    for (const float sample : out) {
        largest = std::max(largest, std::abs(sample));
    }
    // Silence has no peak to scale, and dividing by it would spoil the samples.
    if (largest == 0.0f) {
        return;
    }
    const float factor = peak / largest;
    for (float& sample : out) {
        sample *= factor;
    }
}

}  // namespace velmora
