// Building blocks of the effects: gliding tones and filtered noise added into a buffer of
// samples in -1 to 1, each shaped by an attack, an exponential decay and a release.
#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// The loudness over a sound's life: a linear rise over `attack` seconds, then
// exp(-decay x t), and a linear fall to exactly 0 over the last `release` seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.005;

    double at(double t, double length) const;
};

enum class Waveform { Sine, Triangle, Square };

// A tone whose frequency glides exponentially from fromHz to toHz over its length.
struct Tone {
    double start = 0.0;
    double length = 0.0;
    double fromHz = 440.0;
    double toHz = 440.0;
    double amplitude = 0.5;
    Waveform waveform = Waveform::Sine;
    Envelope envelope;
};

// White noise through a two-pole low-pass; smoothing 1 keeps it white, small values
// leave a rumble. The seed makes it the same on every start.
struct Noise {
    double start = 0.0;
    double length = 0.0;
    double amplitude = 0.5;
    double smoothing = 1.0;
    std::uint32_t seed = 1;
    Envelope envelope;
};

// Both add into `out`, cut at its end.
void addTone(std::span<float> out, int sampleRate, const Tone& tone);
void addNoise(std::span<float> out, int sampleRate, const Noise& noise);

// Scales the buffer so its largest magnitude is `peak` (a silent buffer stays silent).
void normalize(std::span<float> out, float peak);

}  // namespace velmora
