#include "settings/key_list.hpp"

namespace velmora {

std::vector<KeyRow> keyListRows(const KeyBindings& keys, KeyPlace place) {
    std::vector<KeyRow> rows;
    // Pad buttons of the row so far, one entry per action, so that a row where only some
    // actions have a button still lines them up ("D-pad up or X / D-pad down").
    std::vector<std::string> pads;
    const auto finishPads = [&rows, &pads] {
        if (rows.empty()) {
            return;
        }
        bool any = false;
        for (const std::string& pad : pads) {
            any = any || !pad.empty();
        }
        rows.back().pad.clear();
        if (any) {
            for (const std::string& pad : pads) {
                rows.back().pad +=
                    (rows.back().pad.empty() ? "" : " / ") + (pad.empty() ? "-" : pad);
            }
        }
        pads.clear();
    };
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place != place) {
            continue;
        }
        if (!info.joiner.empty() && !rows.empty()) {
            rows.back().keys += std::string(info.joiner) + keys.namesOf(info.action);
            pads.push_back(keys.padNamesOf(info.action));
        } else if (!info.meaning.empty()) {
            finishPads();
            rows.push_back({keys.namesOf(info.action), info.meaning, {}});
            pads.push_back(keys.padNamesOf(info.action));
        }
    }
    finishPads();
    return rows;
}

}  // namespace velmora
