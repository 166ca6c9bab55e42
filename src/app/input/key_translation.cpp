#include "app/input/key_translation.hpp"

#include "settings/key_names.hpp"

namespace velmora {

KeyTranslation::KeyTranslation(const KeyBindings& keys, const LayoutKeyFinder& findOnLayout) {
    // Chosen keys first: on another layout a chosen letter may sit where an untouched
    // action's key is, and the player's choice wins there.
    for (const bool chosenPass : {true, false}) {
        for (const KeyActionInfo& info : keyActions()) {
            if (keys.chosen(info.action) != chosenPass) {
                continue;
            }
            std::map<int, int>& place = info.place == KeyPlace::Game ? game : levelSelect;
            for (const int code : keys.keysOf(info.action)) {
                // An untouched key stays itself (H and F1 both open the keys list).
                const int own = chosenPass ? info.defaults.front() : code;
                const int reported =
                    chosenPass && keyPrintsSymbol(code) ? findOnLayout(code).value_or(code) : code;
                place.try_emplace(reported, own);
            }
        }
    }
    for (const KeyActionInfo& info : keyActions()) {
        ownKeys.insert(info.defaults.begin(), info.defaults.end());
    }
}

std::optional<int> KeyTranslation::translate(int key, bool inLevelSelect) const {
    const int watchKey = keyActionInfo(KeyAction::Watch).defaults.front();
    if (inLevelSelect) {
        if (const auto found = levelSelect.find(key); found != levelSelect.end()) {
            return found->second;
        }
    }
    if (const auto found = game.find(key); found != game.end()) {
        // In the level select the game's W would be taken for watching.
        if (inLevelSelect && found->second == watchKey) {
            return std::nullopt;
        }
        return found->second;
    }
    if (ownKeys.contains(key)) {
        return std::nullopt;
    }
    return key;
}

}  // namespace velmora
