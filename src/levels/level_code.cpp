/*
 * Packs a level's text into a code and reads one back. Reading checks the kind, then the version,
 * then unpacks and parses the text as a trial, and the first step to fail gives the fault.
 */
#include "levels/level_code.hpp"

#include <sstream>

#include "levels/level_reader.hpp"

namespace velmora {

std::string levelCode(const Level& level) {
    return packCode("level", levelCodeVersion, level.text);
}

ReadLevelCode readLevelCode(const CodeHead& head) {
    if (head.kind != "level")
        return {std::nullopt, "the code is a " + head.kind + " code, not a level code"};
    if (auto fault = codeVersionFault(head, levelCodeVersion))
        return {std::nullopt, *fault};
    UnpackedCode unpacked = unpackCode(head);
    if (!unpacked.content)
        return {std::nullopt, unpacked.fault};
    // The reader's own lines name a file; of a code only whether it reads matters.
    std::ostringstream remarks;
    const Level level = parseLevel(*unpacked.content, "code.lvl", remarks);
    // A remark counts as a failure too, even when the level could be played.
    if (!level.playable() || !remarks.str().empty())
        return {std::nullopt, "the level code holds no level that can be played"};
    return {std::move(unpacked.content), ""};
}

}  // namespace velmora
