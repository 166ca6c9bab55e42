// The effects' samples, made from tones and noise when the game starts: no sound files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "audio/effect.hpp"

namespace velmora {

inline constexpr int effectSampleRate = 44100;
// Every effect is scaled to this peak, leaving room for two to overlap.
inline constexpr float effectPeak = 0.7f;

// Mono samples in -1 to 1.
struct SoundBuffer {
    int sampleRate = effectSampleRate;
    std::vector<float> samples;
};

// How long each effect lasts.
double effectSeconds(Effect effect);

// The same samples on every call: the noise is seeded, nothing depends on the time.
SoundBuffer synthesize(Effect effect, int sampleRate = effectSampleRate);

// Signed 16-bit samples, what the audio device is given; values beyond -1 to 1 saturate.
std::vector<std::int16_t> toPcm16(std::span<const float> samples);

}  // namespace velmora
