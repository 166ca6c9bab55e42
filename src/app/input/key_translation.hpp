// The edge of the game's input: a key, a mouse button or a pad button becomes an action
// of the one table here, once, with the bindings in force on the keyboard layout in use.
// Whatever comes after switches on the action.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/input/action_event.hpp"
#include "settings/key_bindings.hpp"

namespace velmora {

class KeyTranslation {
  public:
    // The game's own controls, every key in its place.
    KeyTranslation();
    // Keys named in the settings by a printed symbol, and the editor's letters, are looked
    // up with `findOnLayout`.
    KeyTranslation(const KeyBindings& keys, const LayoutKeyFinder& findOnLayout);

    // The action of a control's event, in the first of `places` where the control gives
    // one; nothing when it gives none. A repeat or a release goes to the action its press
    // gave, wherever it is let go, so nothing stays held that an overlay opened over.
    // `menu`: a list is open (keys, level select, settings), where the arrows and Enter move
    // and choose as in any menu, whatever keys the player gave those actions.
    std::optional<ActionEvent> translate(const Control& control, Phase phase,
                                         std::span<const KeyPlace> places, bool menu = false);
    // The action a press of the control would give in `place`, remembering nothing.
    std::optional<KeyAction> actionIn(const Control& control, KeyPlace place) const;

  private:
    KeyBindings reported;
    // Controls held down and the action each press gave.
    std::vector<std::pair<Control, KeyAction>> held;
};

// Where controls count: the game; the level select's first while it is open; the editor.
inline constexpr std::array<KeyPlace, 1> gamePlace{KeyPlace::Game};
inline constexpr std::array<KeyPlace, 2> levelSelectPlaces{KeyPlace::LevelSelect, KeyPlace::Game};
inline constexpr std::array<KeyPlace, 1> editorPlace{KeyPlace::Editor};

inline std::span<const KeyPlace> gamePlaces(bool levelSelectOpen) {
    if (levelSelectOpen) {
        return levelSelectPlaces;
    }
    return gamePlace;
}

}  // namespace velmora
