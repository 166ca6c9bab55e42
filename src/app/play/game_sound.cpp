/*
 * Turns game events into effects on the audio device and passes on mute and volume changes;
 * without a device each call does nothing.
 */
#include "app/play/game_sound.hpp"

#include "rules/input_state.hpp"

namespace velmora {

GameSound GameSound::open(std::ostream& out) {
    std::optional<AudioDevice> device = AudioDevice::open(synthesizeAll());
    if (!device) {
        out << noAudioDeviceMessage << '\n';
    }
    return GameSound(std::move(device));
}

void GameSound::play(const GameEvents& events) {
    if (!device) {
        return;
    }
    for (const Effect effect : soundCues(events)) {
        device->play(effect);
    }
}

void GameSound::followMute(const InputState& input) {
    if (device && input.muted != muted) {
        muted = input.muted;
        device->setMuted(muted);
    }
}

void GameSound::followVolume(int percent) {
    // The last value is remembered, so calling this every frame reaches the device only on a
    // change; 35 percent becomes 0.35.
    if (device && percent != volume) {
        volume = percent;
        device->setVolume(static_cast<float>(volume) / 100.0f);
    }
}

}  // namespace velmora
