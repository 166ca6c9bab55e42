/*
 * Builds the effects' samples in memory as floats and turns float samples into 16-bit ones. One
 * duration sizes the buffer and is handed to the effect's recipe, which layers tones and noise by
 * adding into the same zeroed samples. Scaling to the common peak comes last, so the amplitudes in
 * a recipe only balance its layers against each other. A new effect needs a duration, a recipe and
 * a case in both switches.
 */
#include "audio/synthesis.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/tone.hpp"

namespace velmora {
namespace {

// A rumble under a rising whine: the engine lighting up.
void launch(std::span<float> out, int rate, double length) {
    // Such low smoothing leaves only a faint rumble, hence an amplitude far above 1; normalize
    // later brings the sum into range.
    addNoise(out, rate,
             {.length = length,
              .amplitude = 5.0,
              .smoothing = 0.04,
              .seed = 11,
              .envelope = {.attack = 0.03, .decay = 4.0, .release = 0.05}});
    addTone(out, rate,
            {.length = length,
             .fromHz = 90.0,
             .toHz = 360.0,
             .amplitude = 0.5,
             .envelope = {.attack = 0.04, .decay = 3.0, .release = 0.05}});
    // An octave above the first tone all the way: both rise by a factor of four, so they stay in
    // step while this one adds a quieter edge.
    addTone(out, rate,
            {.length = length,
             .fromHz = 180.0,
             .toHz = 720.0,
             .amplitude = 0.15,
             .waveform = Waveform::Triangle,
             .envelope = {.attack = 0.04, .decay = 3.5, .release = 0.05}});
}

// A quick upward rush.
void boost(std::span<float> out, int rate, double length) {
    addTone(out, rate,
            {.length = length,
             .fromHz = 300.0,
             .toHz = 1200.0,
             .amplitude = 0.5,
             .envelope = {.attack = 0.01, .decay = 5.0, .release = 0.04}});
    addNoise(out, rate,
             {.length = length,
              .amplitude = 1.2,
              .smoothing = 0.3,
              .seed = 23,
              .envelope = {.attack = 0.02, .decay = 7.0, .release = 0.04}});
}

// A short falling blip.
void boxDrop(std::span<float> out, int rate, double length) {
    // The decay does most of the fading: by 0.15 s the gain is down to exp(-1.8), about 0.17, and
    // the release takes the rest to zero.
    addTone(out, rate,
            {.length = length,
             .fromHz = 900.0,
             .toHz = 450.0,
             .amplitude = 0.6,
             .waveform = Waveform::Triangle,
             .envelope = {.attack = 0.003, .decay = 12.0, .release = 0.02}});
}

// A dull thud with a click on top.
void boxStuck(std::span<float> out, int rate, double length) {
    addTone(out, rate,
            {.length = length,
             .fromHz = 170.0,
             .toHz = 80.0,
             .amplitude = 0.8,
             .envelope = {.attack = 0.002, .decay = 18.0, .release = 0.02}});
    // The click has its own length of 0.03 s, not the effect's, so only the thud is heard after
    // it.
    addNoise(out, rate,
             {.length = 0.03,
              .amplitude = 0.6,
              .smoothing = 0.5,
              .seed = 37,
              .envelope = {.attack = 0.001, .decay = 80.0, .release = 0.005}});
}

// A rising major arpeggio that rings on.
void landingWon(std::span<float> out, int rate, double length) {
    // The notes C5, E5, G5 and C6 in hertz.
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};
    double start = 0.0;
    for (const double hz : notes) {
        const Envelope ring{.attack = 0.01, .decay = 3.0, .release = 0.08};
        // Notes start at 0, 0.11, 0.22 and 0.33 s and each runs to the end of the effect, so they
        // pile up into a chord. With a length of 0.95 s the last one rings for 0.62 s.
        addTone(out, rate,
                {.start = start,
                 .length = length - start,
                 .fromHz = hz,
                 .toHz = hz,
                 .amplitude = 0.3,
                 .envelope = ring});
        // The octave above at a fifth of the strength brightens the note; it shares the envelope
        // so both fade as one.
        addTone(out, rate,
                {.start = start,
                 .length = length - start,
                 .fromHz = 2.0 * hz,
                 .toHz = 2.0 * hz,
                 .amplitude = 0.06,
                 .envelope = ring});
        start += 0.11;
    }
}

// A crash: low noise and a falling groan.
void landingLost(std::span<float> out, int rate, double length) {
    addNoise(out, rate,
             {.length = length,
              .amplitude = 6.0,
              .smoothing = 0.06,
              .seed = 41,
              .envelope = {.attack = 0.005, .decay = 5.0, .release = 0.06}});
    // Falls two octaves, from 220 to 55 Hz, and decays more slowly than the noise, so the groan
    // outlasts the crash.
    addTone(out, rate,
            {.length = length,
             .fromHz = 220.0,
             .toHz = 55.0,
             .amplitude = 0.45,
             .waveform = Waveform::Triangle,
             .envelope = {.attack = 0.01, .decay = 2.5, .release = 0.06}});
}

// Three falling beeps through static: the link to the ship is gone.
void signalLost(std::span<float> out, int rate, double length) {
    // Start in seconds and pitch in hertz. Beeps of 0.22 s set 0.28 s apart leave gaps of 0.06 s,
    // and the last ends at 0.78 s, within the effect's 0.9 s.
    const double beeps[][2] = {{0.0, 660.0}, {0.28, 520.0}, {0.56, 390.0}};
    for (const auto& [start, hz] : beeps) {
        addTone(out, rate,
                {.start = start,
                 .length = 0.22,
                 .fromHz = hz,
                 .toHz = hz * 0.97,
                 .amplitude = 0.3,
                 .waveform = Waveform::Square,
                 .envelope = {.attack = 0.01, .decay = 2.0, .release = 0.03}});
    }
    // Smoothing near 1 lets almost all the hiss through, which makes this static rather than the
    // rumble of the launch.
    addNoise(out, rate,
             {.length = length,
              .amplitude = 0.12,
              .smoothing = 0.9,
              .seed = 53,
              .envelope = {.attack = 0.02, .decay = 1.5, .release = 0.1}});
}

// A dry tick, one per second counted down.
void countdownTick(std::span<float> out, int rate, double length) {
    addTone(out, rate,
            {.length = length,
             .fromHz = 1250.0,
             .toHz = 1150.0,
             .amplitude = 0.7,
             .envelope = {.attack = 0.002, .decay = 45.0, .release = 0.01}});
}

}  // namespace

double effectSeconds(Effect effect) {
    switch (effect) {
        case Effect::Launch:
            return 0.6;
        case Effect::Boost:
            return 0.35;
        case Effect::BoxDrop:
            return 0.15;
        case Effect::BoxStuck:
            return 0.2;
        case Effect::LandingWon:
            return 0.95;
        case Effect::LandingLost:
            return 0.8;
        case Effect::SignalLost:
            return 0.9;
        case Effect::CountdownTick:
            return 0.07;
    }
    // Only for a value outside the enumeration; synthesize then makes an empty buffer.
    return 0.0;
}

SoundBuffer synthesize(Effect effect, int sampleRate) {
    const double length = effectSeconds(effect);
    // Rounded because a product such as 0.07 * 44100 may land just below the whole 3087, and a
    // plain cast would drop a sample. The vector starts at zero, which the adding layers rely on.
    SoundBuffer buffer{
        sampleRate, std::vector<float>(static_cast<std::size_t>(std::round(length * sampleRate)))};
    // A view into buffer.samples: the vector must not be resized while the recipes write through
    // it.
    const std::span<float> out(buffer.samples);
    switch (effect) {
        case Effect::Launch:
            launch(out, sampleRate, length);
            break;
        case Effect::Boost:
            boost(out, sampleRate, length);
            break;
        case Effect::BoxDrop:
            boxDrop(out, sampleRate, length);
            break;
        case Effect::BoxStuck:
            boxStuck(out, sampleRate, length);
            break;
        case Effect::LandingWon:
            landingWon(out, sampleRate, length);
            break;
        case Effect::LandingLost:
            landingLost(out, sampleRate, length);
            break;
        case Effect::SignalLost:
            signalLost(out, sampleRate, length);
            break;
        case Effect::CountdownTick:
            countdownTick(out, sampleRate, length);
            break;
    }
    // Must follow the last layer, since the layers' sum may pass 1 before it.
    normalize(out, effectPeak);
    return buffer;
}

std::vector<std::int16_t> toPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    constexpr float full = std::numeric_limits<std::int16_t>::max();
    for (const float sample : samples) {
        // Without the clamp a sample of 1.5 would become about 49150, which 16 bits cannot hold.
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Both signs scale by 32767, so -1 gives -32767 and silence stays exactly 0; a peak of 0.7
        // gives 22937.
        pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * full)));
    }
    return pcm;
}

}  // namespace velmora
