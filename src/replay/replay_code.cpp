/*
 * Packs a replay's text into a code and turns a code back into a replay, checking kind, version,
 * packing and content in that order, so the fault names the first thing that is wrong.
 */
#include "replay/replay_code.hpp"

#include "replay/replay_text.hpp"

namespace velmora {

std::optional<std::string> replayCode(const Replay& replay) {
    if (replay.levelText.empty())
        return std::nullopt;
    return packCode("replay", replayCodeVersion, formatReplay(replay));
}

ReadReplayCode readReplayCode(const CodeHead& head) {
    if (head.kind != "replay")
        return {std::nullopt, "the code is a " + head.kind + " code, not a replay code"};
    if (auto fault = codeVersionFault(head, replayCodeVersion))
        return {std::nullopt, *fault};
    UnpackedCode unpacked = unpackCode(head);
    if (!unpacked.content)
        return {std::nullopt, unpacked.fault};
    ParsedReplay parsed = parseReplay(*unpacked.content);
    if (!parsed.replay)
        return {std::nullopt, "the replay code holds no replay (" + parsed.fault + ")"};
    // The parser still accepts the first version's text, which has no level, so that case is
    // refused here.
    if (parsed.replay->levelText.empty())
        return {std::nullopt, "the replay code holds a replay without its level"};
    return {std::move(parsed.replay), ""};
}

}  // namespace velmora
