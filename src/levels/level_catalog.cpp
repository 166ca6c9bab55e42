#include "levels/level_catalog.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "levels/level_reader.hpp"
#include "world/level.hpp"

namespace velmora {

LevelCatalog levelCatalog;
std::uint32_t levelIndex = 0;

bool isSafeLevelName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
           name != "." && name != "..";
}

LevelCatalog buildCatalog(const std::string& levelArgument, const std::string& levelsFolder) {
    LevelCatalog names;
    const std::string prefix = levelsFolder + "/";
    if (levelArgument == loadAllLevels) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, error)) {
            const std::string path = prefix + entry.path().filename().string();
            if (path.size() < 4 || path.compare(path.size() - 4, 4, ".lvl") != 0) {
                continue;
            }
            const Level level = readLevelFile(path);
            if (level.playable()) {
                names.push_back(level.name);
            }
        }
    } else if (!isSafeLevelName(levelArgument)) {
        std::cout << "Error: the level name '" << levelArgument
                  << "' is not a file name in the levels folder\n";
    } else {
        const Level level = readLevelFile(prefix + levelArgument + ".lvl");
        if (level.playable()) {
            names.push_back(levelArgument);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Level::loadFromCatalog(std::uint32_t index) {
    const auto count = static_cast<std::uint32_t>(levelCatalog.size());
    if (count == 0) {
        std::cout << "Error: there is no level to load\n";
        return false;
    }
    if (index == nextLevel) {
        levelIndex = (levelIndex + 1 >= count) ? 0 : levelIndex + 1;
    } else if (index < count) {
        levelIndex = index;
    }
    if (levelIndex >= count) {
        levelIndex = 0;
    }
    Level fresh = loadLevel(levelCatalog[levelIndex]);
    if (!fresh.playable()) {
        std::cout << "Error: level '" << fresh.name << "' can no longer be played\n";
        return false;
    }
    *this = std::move(fresh);
    std::cout << "Loading level: " << name << '\n';
    return true;
}

}  // namespace velmora
