#include "app/shell/player_settings.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "levels/terminal_text.hpp"
#include "settings/setting_rows.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_reader.hpp"
#include "storage/user_folders.hpp"

namespace velmora {
namespace {

std::filesystem::path settingsFile() {
    const std::filesystem::path folder = userConfigFolderFromEnvironment();
    return folder.empty() ? folder : folder / settingsFileName;
}

}  // namespace

Settings loadPlayerSettings(std::ostream& out) {
    const std::filesystem::path file = settingsFile();
    if (file.empty()) {
        return {};
    }
    LoadedSettings loaded = loadSettings(file);
    for (const std::string& message : loaded.messages) {
        out << message << '\n';
    }
    return loaded.settings;
}

void takeSettingsSteps(Overlays& overlays, Settings& settings, std::ostream& out) {
    const int steps = std::exchange(overlays.settingsSteps, 0);
    if (steps == 0 || !stepSetting(settings.display, overlays.settingsCursor, steps)) {
        return;
    }
    const std::string name(settingRows()[overlays.settingsCursor].name);
    const std::filesystem::path file = settingsFile();
    if (file.empty()) {
        out << "Settings not saved: neither XDG_CONFIG_HOME nor HOME names a folder\n";
        return;
    }
    if (const auto failure =
            saveSettings(file, {{name, settingValueText(settings.display, name)}})) {
        out << "Settings not saved in " << shownName(failure->place.string()) << ": "
            << failure->reason << '\n';
    }
}

}  // namespace velmora
