// The player's own levels: the files the editor saves in the player's levels folder,
// played from the level select after the campaign, with records kept apart from it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Counted in characters: with ".lvl" and the temporary's prefix a name stays well inside
// the longest file name a folder takes.
inline constexpr std::size_t longestLevelName = 60;

// Why a level name cannot be a file name in the player's folder, as one line ("Error:
// ..."); nothing when it can. Refused: empty, a slash, a leading dot (hidden, or the
// folder itself and its parent), control characters, more than longestLevelName characters.
std::optional<std::string> levelNameProblem(std::string_view name);

struct OwnLevel {
    std::string name;
    std::filesystem::path file;
};

// Every ".lvl" file directly inside the folder whose name passes levelNameProblem and that
// reads as a playable level without a remark of the reader, sorted by name byte by byte.
// A folder that is not there, or cannot be listed, has none.
std::vector<OwnLevel> listOwnLevels(const std::filesystem::path& folder);

// The name an own level plays under, its records and replays kept by it: never one of
// the campaign's, even when the player's copy of a campaign level keeps its file name.
std::string ownLevelKey(std::string_view name);

// The own level a key names (what a replay of it calls its level); nothing for a key of
// no own level, or one whose name could not be a file of the player's folder.
std::optional<std::string> ownLevelOfKey(std::string_view key);

}  // namespace velmora
