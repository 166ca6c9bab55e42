#include "app/input/key_translation.hpp"

namespace velmora {
namespace {

int ownKeyOf(KeyAction action) {
    return keyActionInfo(action).defaults.front().code;
}

}  // namespace

KeyTranslation::KeyTranslation(const KeyBindings& keys, const LayoutKeyFinder& findOnLayout)
    : reported(keys.onLayout(findOnLayout)) {}

std::optional<int> KeyTranslation::translate(int key, bool inLevelSelect) const {
    if (!reported) {
        return key;
    }
    const Control pressed = keyControl(static_cast<KeyCode>(key));
    if (inLevelSelect) {
        if (const auto action = reported->actionOf(pressed, KeyPlace::LevelSelect)) {
            return ownKeyOf(*action);
        }
    }
    if (const auto action = reported->actionOf(pressed, KeyPlace::Game)) {
        // In the level select the game's W would be taken for watching.
        if (inLevelSelect && ownKeyOf(*action) == ownKeyOf(KeyAction::Watch)) {
            return std::nullopt;
        }
        return ownKeyOf(*action);
    }
    return std::nullopt;
}

}  // namespace velmora
