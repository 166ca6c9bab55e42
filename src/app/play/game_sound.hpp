// GameSound: the game's effects, played as the attempt unfolds; silent without a device.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "app/play/sound_cues.hpp"
#include "audio/audio_device.hpp"

namespace velmora {

inline constexpr std::string_view noAudioDeviceMessage = "No audio device: playing without sound";

struct InputState;

class GameSound {
  public:
    // Makes the effects and opens the output. Without one the game is silent, and says so
    // once on `out`.
    static GameSound open(std::ostream& out);

    explicit GameSound(std::optional<AudioDevice> device) : device(std::move(device)) {}

    // Plays the effects of a step's events.
    void play(const GameEvents& events);
    // Follows the mute toggle.
    void followMute(const InputState& input);
    // Follows the volume setting, 0 to 100.
    void followVolume(int percent);

  private:
    std::optional<AudioDevice> device;
    bool muted = false;
    int volume = 100;
};

}  // namespace velmora
