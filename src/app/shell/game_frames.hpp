// GameFrames: the frames of the game in its window. `update` moves the game on (the
// player's requests or a replay's, the due ticks, the HUD's lines), `draw` pictures it
// (the scene, the HUD, the guide's lines and overlays, the replay's label), and after the
// window's events come the pad, the settings' steps and the editor when asked for.
#pragma once

#include <optional>

#include "app/hud/hud.hpp"
#include "app/platform/frame_loop.hpp"
#include "app/platform/game_graphics.hpp"
#include "app/platform/gamepad.hpp"
#include "app/platform/input_callbacks.hpp"
#include "app/play/game_sound.hpp"
#include "app/play/player_guide.hpp"
#include "app/play/replay_watch.hpp"
#include "render/star_field.hpp"
#include "replay/replay.hpp"
#include "rules/game.hpp"
#include "settings/settings.hpp"

namespace velmora {

// The star field's density, at the start and on every next level.
inline constexpr unsigned gameStarDensity = 2;

// What every frame of the game works on; the game's set-up owns it all.
struct GamePieces {
    const GameGraphics& graphics;
    Game& game;
    StarField& stars;
    const Clock& clock;
    Settings& settings;
    PlayerGuide& guide;
    GameSound& sound;
    GameKeys& keys;
    Gamepad& pad;
};

class GameFrames final : public FrameSteps {
  public:
    // With a replay to watch, from the first frame on.
    GameFrames(GamePieces pieces, const Replay* watchFirst);

    void update() override;
    void draw() override;
    void afterEvents() override;
    bool still() const override;
    bool playerActed() const override { return padActed; }

    // After the last frame: a replay still being watched says where it stopped.
    void finish();

  private:
    GamePieces p;
    Hud hud;
    std::optional<ReplayWatch> watch;
    const Replay* watchFirst;
    // A win chosen in the level select to watch, once its level is loaded.
    bool watchChosen = false;
    float textSize = 1.0f;
    // A pad button or stick moved in the last poll.
    bool padActed = false;
};

}  // namespace velmora
