/*
 * Finds the settings file from the environment and reads it, printing each message and handing the
 * same messages back to a caller who wants them.
 */
#include "settings/player_settings.hpp"

#include <ostream>

#include "settings/settings_file.hpp"
#include "storage/user_folders.hpp"

namespace velmora {

std::filesystem::path playerSettingsFile() {
    const std::filesystem::path folder = userConfigFolderFromEnvironment();
    // An empty folder stays empty: joined with the file name it would give a relative path, read
    // from the working directory.
    return folder.empty() ? folder : folder / settingsFileName;
}

Settings loadPlayerSettings(std::ostream& out) {
    std::vector<std::string> told;
    return loadPlayerSettings(out, told);
}

Settings loadPlayerSettings(std::ostream& out, std::vector<std::string>& told) {
    const std::filesystem::path file = playerSettingsFile();
    if (file.empty()) {
        return {};
    }
    LoadedSettings loaded = loadSettings(file);
    for (const std::string& message : loaded.messages) {
        out << message << '\n';
    }
    told = loaded.messages;
    return loaded.settings;
}

}  // namespace velmora
