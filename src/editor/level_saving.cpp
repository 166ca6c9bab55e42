/*
 * Puts a level's text on disk and reads it back, and finds folders and free names for the player's
 * own level files. Failures come back as a line of text or as an empty result.
 */
#include "editor/level_saving.hpp"

#include <fstream>
#include <sstream>

#include "levels/level_limits.hpp"
#include "levels/terminal_text.hpp"
#include "storage/atomic_replace.hpp"
#include "storage/user_folders.hpp"

namespace velmora {

std::optional<std::string> replaceLevelFile(const std::filesystem::path& file,
                                            const std::string& text) {
    const auto failure = replaceFile(file, text);
    if (!failure)
        return std::nullopt;
    return "Error: could not save " + shownName(file.string()) + ": " + failure->reason;
}

std::optional<std::string> textOnDisk(const std::filesystem::path& file) {
    std::error_code error;
    // When file_size fails it gives the largest value of its type, which counts as too big, so the
    // error itself needs no test.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > maxLevelFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path ownLevelsFolder() {
    const std::filesystem::path data = userDataFolderFromEnvironment();
    // An empty base stays empty: joined with "levels" it would become a folder relative to the
    // working directory.
    return data.empty() ? data : data / "levels";
}

std::filesystem::path freeLevelPath(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::path path = folder / (name + ".lvl");
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = folder / (name + "-" + std::to_string(n) + ".lvl");
    return path;
}

}  // namespace velmora
