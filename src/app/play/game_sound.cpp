#include "app/play/game_sound.hpp"

#include "rules/game.hpp"

namespace velmora {

GameSound GameSound::open(std::ostream& out) {
    std::optional<AudioDevice> device = AudioDevice::open(synthesizeAll());
    if (!device) {
        out << noAudioDeviceMessage << '\n';
    }
    return GameSound(std::move(device));
}

void GameSound::observe(const Game& game) {
    if (!device) {
        return;
    }
    if (game.input.muted != muted) {
        muted = game.input.muted;
        device->setMuted(muted);
    }
    const GameLook now = lookAt(game);
    if (last) {
        for (const Effect effect : soundCues(*last, now)) {
            device->play(effect);
        }
    }
    last = now;
}

}  // namespace velmora
