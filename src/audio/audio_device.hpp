// audio/: the sound effects made in code and their OpenAL output. Uses nothing.
//
// AudioDevice: the sound output, with one loaded buffer and one source per effect.
//
// Owns its OpenAL device, context, buffers and sources and releases them in the right
// order. Playing never blocks: OpenAL mixes on its own thread.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include <AL/alc.h>

#include "audio/effect.hpp"
#include "audio/synthesis.hpp"

namespace velmora {

// One OpenAL object name with its deleter; moving hands the name on.
class AlName {
  public:
    using Deleter = void (*)(unsigned name);

    AlName() = default;
    AlName(unsigned name, Deleter deleter) : name(name), deleter(deleter) {}
    AlName(AlName&& other) noexcept;
    AlName& operator=(AlName&& other) noexcept;
    AlName(const AlName&) = delete;
    AlName& operator=(const AlName&) = delete;
    ~AlName();

    unsigned get() const { return name; }

  private:
    unsigned name = 0;
    Deleter deleter = nullptr;
};

using EffectSounds = std::array<SoundBuffer, allEffects.size()>;

// Every effect synthesised, in the order of allEffects.
EffectSounds synthesizeAll();

class AudioDevice {
  public:
    // The default output with the effects loaded; nothing when there is no device or it
    // refuses the sounds. The sound library's own complaints while it looks for a device
    // are kept off the terminal: the caller reports the outcome in its own words.
    static std::optional<AudioDevice> open(const EffectSounds& sounds);

    // Starts the effect from its beginning, also when it is still sounding.
    void play(Effect effect);
    // Silences everything at once, or brings the sound back.
    void setMuted(bool muted);
    // The loudness of every effect while not muted, 0 (silent) to 1 (as made).
    void setVolume(float gain);
    bool playing(Effect effect) const;

  private:
    struct DeviceCloser {
        void operator()(ALCdevice* device) const;
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };

    AudioDevice() = default;

    // Declared in the order they are made: released in reverse, sources first.
    std::unique_ptr<ALCdevice, DeviceCloser> device;
    std::unique_ptr<ALCcontext, ContextDestroyer> context;
    std::array<AlName, allEffects.size()> buffers;
    std::array<AlName, allEffects.size()> sources;
    float volume = 1.0f;
    bool silenced = false;
};

}  // namespace velmora
