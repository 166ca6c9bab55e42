/*
 * Builds the sorted list of playable level names and swaps the running level for one of them.
 * buildCatalog reads each candidate only to test it and keeps just the name.
 * Level::loadFromCatalog reads the chosen file afresh, going by the shared levelCatalog and
 * levelIndex, so the catalogue must be filled first.
 */
#include "levels/level_catalog.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "world/level.hpp"

namespace velmora {

LevelCatalog levelCatalog;
std::uint32_t levelIndex = 0;

// Refuses a slash, which would lead into another folder, and a NUL, at which a C-string path would
// end early.
bool isSafeLevelName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
           name != "." && name != "..";
}

namespace {

// Every ".lvl" entry directly inside the folder that reads as a playable level. A folder
// that is there but cannot be listed gets one line that says which and why.
void addFolderLevels(const std::string& levelsFolder, LevelCatalog& names) {
    const std::string prefix = levelsFolder + "/";
    // With an error code the listing does not throw: a failed open or step ends the loop, and the
    // names found so far stay.
    std::error_code error;
    std::filesystem::directory_iterator entries(levelsFolder, error);
    const std::filesystem::directory_iterator end;
    for (; !error && entries != end; entries.increment(error)) {
        const std::string path = prefix + entries->path().filename().string();
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".lvl") != 0) {
            continue;
        }
        const Level level = readLevelFile(path);
        if (level.playable()) {
            names.push_back(level.name);
        }
    }
    // A missing folder is explained by the entry, with the working directory it looked in.
    if (error && error != std::errc::no_such_file_or_directory) {
        std::cout << "Error: cannot read the folder " << shownName(levelsFolder) << ": "
                  << error.message() << '\n';
    }
}

}  // namespace

LevelCatalog buildCatalog(const std::string& levelArgument, const std::string& levelsFolder) {
    LevelCatalog names;
    if (levelArgument == loadAllLevels) {
        addFolderLevels(levelsFolder, names);
    } else if (!isSafeLevelName(levelArgument)) {
        std::cout << "Error: the level name " << quotedName(levelArgument)
                  << " is not a file name in the levels folder\n";
    } else {
        const Level level = readLevelFile(levelsFolder + "/" + levelArgument + ".lvl");
        if (level.playable()) {
            names.push_back(levelArgument);
        }
    }
    // Folder order is unspecified; sorting makes a level's index repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Level::loadFromCatalog(std::uint32_t index) {
    const auto count = static_cast<std::uint32_t>(levelCatalog.size());
    if (count == 0) {
        std::cout << "Error: there is no level to load\n";
        return false;
    }
    // After the last level comes the first: with 3 levels, 2 goes to 0. Any other index past the
    // end, say 7, leaves levelIndex alone, so the current level loads again.
    if (index == nextLevel) {
        levelIndex = (levelIndex + 1 >= count) ? 0 : levelIndex + 1;
    } else if (index < count) {
        levelIndex = index;
    }
    if (levelIndex >= count) {
        levelIndex = 0;
    }
    // Read into a local first, so a file that no longer plays leaves the current level untouched.
    // levelIndex has moved by then, and a later nextLevel goes on from there.
    Level fresh = loadLevel(levelCatalog[levelIndex]);
    if (!fresh.playable()) {
        std::cout << "Error: level " << quotedName(fresh.name) << " can no longer be played\n";
        return false;
    }
    *this = std::move(fresh);
    std::cout << "Loading level: " << shownName(name) << '\n';
    return true;
}

}  // namespace velmora
