/*
 * Reads the head of a pasted code, hands it to the reader for its kind and wraps the result as one
 * OpenedCode, passing on the reader's fault when it fails.
 */
#include "generator/opened_code.hpp"

#include "generator/sky_code.hpp"
#include "levels/level_code.hpp"
#include "replay/replay_code.hpp"

namespace velmora {

ReadCode openCode(std::string_view code) {
    const ReadCodeHead head = readCodeHead(code);
    if (!head.head)
        return {std::nullopt, head.fault};
    OpenedCode opened;
    if (head.head->kind == "level") {
        ReadLevelCode level = readLevelCode(*head.head);
        if (!level.text)
            return {std::nullopt, level.fault};
        opened.kind = CodeKind::Level;
        opened.levelText = std::move(*level.text);
    } else if (head.head->kind == "replay") {
        ReadReplayCode replay = readReplayCode(*head.head);
        if (!replay.replay)
            return {std::nullopt, replay.fault};
        opened.kind = CodeKind::Replay;
        opened.replay = std::move(replay.replay);
    } else {
        // Any kind other than level or replay lands here; readSkyCode refuses all but "sky", so an
        // unknown kind ends as a fault.
        const ReadSkyCode sky = readSkyCode(*head.head);
        if (!sky.level)
            return {std::nullopt, sky.fault};
        opened.kind = CodeKind::Sky;
        opened.sky = *sky.level;
    }
    return {std::move(opened), ""};
}

}  // namespace velmora
