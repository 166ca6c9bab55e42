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

class Game;

class GameSound {
  public:
    // Makes the effects and opens the output. Without one the game is silent, and says so
    // once on `out`.
    static GameSound open(std::ostream& out);

    explicit GameSound(std::optional<AudioDevice> device) : device(std::move(device)) {}

    // Plays what changed since the last look (the first look only remembers) and follows
    // the mute toggle.
    void observe(const Game& game);

  private:
    std::optional<AudioDevice> device;
    std::optional<GameLook> last;
    bool muted = false;
};

}  // namespace velmora
