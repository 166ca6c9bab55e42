/*
 * Builds one line of text about the levels folder, for a player whose game found no level to play.
 * The checks run from the outside in: no folder, a folder that cannot be read, no usable file, and
 * at last the sorted names.
 */
#include "app/level_hint.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "levels/terminal_text.hpp"

namespace velmora {

std::string levelFolderHint(const std::string& levelsFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(levelsFolder, error)) {
        const fs::path here = fs::current_path(error);
        return "There is no folder '" + levelsFolder + "' in the working directory " +
               shownName(here.string()) + ": start the game in the folder that holds it";
    }
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened yields an empty range instead of
    // throwing, and the check after the loop reports it.
    for (const auto& entry : fs::directory_iterator(levelsFolder, error)) {
        const fs::path& path = entry.path();
        // Names the catalogue refuses are no levels, and could act on the terminal.
        if (path.extension() == ".lvl" && !levelFileNameProblem(path.filename().string())) {
            names.push_back(path.stem().string());
        }
    }
    if (error) {
        // The catalogue has said why the folder cannot be read.
        return "Start the game where the folder '" + levelsFolder + "' can be read";
    }
    if (names.empty()) {
        return "The folder '" + levelsFolder + "' holds no '.lvl' file";
    }
    // Directory iteration has no set order, so sorting keeps the line the same from run to run.
    std::sort(names.begin(), names.end());
    std::string line = "Levels in the folder '" + levelsFolder + "': ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        line += (i == 0 ? "" : ", ") + names[i];
    }
    return line;
}

}  // namespace velmora
