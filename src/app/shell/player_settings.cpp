#include "app/shell/player_settings.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "levels/terminal_text.hpp"
#include "settings/setting_rows.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_reader.hpp"

namespace velmora {

void takeSettingsSteps(Overlays& overlays, Settings& settings, std::ostream& out) {
    const int steps = std::exchange(overlays.settingsSteps, 0);
    if (steps == 0 || !stepSetting(settings.display, overlays.settingsCursor, steps)) {
        return;
    }
    const std::string name(settingRows()[overlays.settingsCursor].name);
    const std::filesystem::path file = playerSettingsFile();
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
