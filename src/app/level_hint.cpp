#include "app/level_hint.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace velmora {

std::string levelFolderHint(const std::string& levelsFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(levelsFolder, error)) {
        const fs::path here = fs::current_path(error);
        return "There is no folder '" + levelsFolder + "' in the working directory " +
               here.string() + ": start the game in the folder that holds it";
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(levelsFolder, error)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".lvl" && path.stem() != "") {
            names.push_back(path.stem().string());
        }
    }
    if (names.empty()) {
        return "The folder '" + levelsFolder + "' holds no '.lvl' file";
    }
    std::sort(names.begin(), names.end());
    std::string line = "Levels in the folder '" + levelsFolder + "': ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        line += (i == 0 ? "" : ", ") + names[i];
    }
    return line;
}

}  // namespace velmora
