/*
 * Gives each effect an OpenAL buffer with its samples and a source to play it from, made once in
 * open so that play only has to start a source. synthesizeAll needs no device, and open uploads a
 * set of sounds such as it returns; the effect's number is the index into sounds, buffers and
 * sources alike. AlName owns an OpenAL name and deletes it, so a failure halfway through open
 * returns nothing and releases the names already made.
 */
#include "audio/audio_device.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <AL/al.h>
#include <AL/alc.h>

#include <utility>

namespace velmora {
namespace {

std::size_t indexOf(Effect effect) {
    return static_cast<std::size_t>(effect);
}

// Standard error points at /dev/null while this lives. Looking for a device, the sound
// library and the ALSA library below it print several lines when there is none.
class QuietStandardError {
  public:
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy the redirect is skipped, since standard error could not be put
        // back.
        if (saved >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }

  private:
    int saved;
};

void deleteBuffer(unsigned name) {
    alDeleteBuffers(1, &name);
}

void deleteSource(unsigned name) {
    alDeleteSources(1, &name);
}

}  // namespace

AlName::AlName(AlName&& other) noexcept
    : name(std::exchange(other.name, 0)), deleter(std::exchange(other.deleter, nullptr)) {}

AlName& AlName::operator=(AlName&& other) noexcept {
    if (this != &other) {
        // The old name moves into gone, which deletes it at the end of this block. Without the
        // check above, assigning an object to itself would delete the name it holds.
        AlName gone(std::move(*this));
        name = std::exchange(other.name, 0);
        deleter = std::exchange(other.deleter, nullptr);
    }
    return *this;
}

AlName::~AlName() {
    if (name != 0 && deleter != nullptr) {
        deleter(name);
    }
}

EffectSounds synthesizeAll() {
    EffectSounds sounds;
    for (const Effect effect : allEffects) {
        sounds[indexOf(effect)] = synthesize(effect);
    }
    return sounds;
}

void AudioDevice::DeviceCloser::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void AudioDevice::ContextDestroyer::operator()(ALCcontext* context) const {
    // OpenAL does not destroy a context that is current, so it is let go first; a different
    // current context is left alone.
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

std::optional<AudioDevice> AudioDevice::open(const EffectSounds& sounds) {
    AudioDevice audio;
    {
        const QuietStandardError quiet;
        audio.device.reset(alcOpenDevice(nullptr));
        if (!audio.device) {
            return std::nullopt;
        }
        audio.context.reset(alcCreateContext(audio.device.get(), nullptr));
    }
    if (!audio.context || alcMakeContextCurrent(audio.context.get()) != ALC_TRUE) {
        return std::nullopt;
    }
    // Clears an error left from before, so the checks below report only this loop's calls.
    alGetError();
    for (const Effect effect : allEffects) {
        const std::size_t i = indexOf(effect);
        const std::vector<std::int16_t> pcm = toPcm16(sounds[i].samples);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) {
            return std::nullopt;
        }
        audio.buffers[i] = AlName(buffer, deleteBuffer);
        // The size is in bytes: 1000 samples make 2000. The samples go in before the source takes
        // the buffer, because OpenAL refuses new data for a buffer attached to a source.
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), sounds[i].sampleRate);
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return std::nullopt;
        }
        audio.sources[i] = AlName(source, deleteSource);
        // At the listener: heard the same from both sides, never fading with distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        if (alGetError() != AL_NO_ERROR) {
            return std::nullopt;
        }
    }
    return audio;
}

void AudioDevice::play(Effect effect) {
    // An effect has a single source, so playing it again while it sounds starts it over, while
    // different effects can overlap.
    alSourcePlay(sources[indexOf(effect)].get());
}

void AudioDevice::setMuted(bool muted) {
    silenced = muted;
    // The volume is kept while muted: after setMuted(true) and setVolume(0.5f) the gain is 0, and
    // setMuted(false) brings it to 0.5.
    alListenerf(AL_GAIN, silenced ? 0.0f : volume);
}

void AudioDevice::setVolume(float gain) {
    volume = gain;
    alListenerf(AL_GAIN, silenced ? 0.0f : volume);
}

bool AudioDevice::playing(Effect effect) const {
    // Keeps this value if the query fails, and the answer is then false.
    ALint state = AL_INITIAL;
    alGetSourcei(sources[indexOf(effect)].get(), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace velmora
