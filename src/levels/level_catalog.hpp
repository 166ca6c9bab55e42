// The catalogue of playable levels and the index of the one being played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

using LevelCatalog = std::vector<std::string>;

// The process-wide catalogue, filled once by the entry, and the current entry's index.
extern LevelCatalog levelCatalog;
extern std::uint32_t levelIndex;

// The argument that asks for every level of the folder.
inline constexpr const char* loadAllLevels = "_loadAll";

// "_loadAll": every ".lvl" file directly inside levelsFolder that reads as a playable
// level; any other argument: that one level, if it is playable. Sorted byte by byte.
// A name that could reach outside the folder is refused with a message.
LevelCatalog buildCatalog(const std::string& levelArgument,
                          const std::string& levelsFolder = "levels");

// True for a name that stays a plain file name inside the levels folder.
bool isSafeLevelName(const std::string& name);

}  // namespace velmora
