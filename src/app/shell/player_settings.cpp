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

namespace {

void saveSetting(const Settings& settings, const std::string& name, std::ostream& out) {
    const std::filesystem::path file = playerSettingsFile();
    if (file.empty()) {
        out << "Settings not saved: neither XDG_CONFIG_HOME nor HOME names a folder\n";
        return;
    }
    if (const auto failure = saveSettings(file, {{name, settingValueText(settings, name)}})) {
        out << "Settings not saved in " << shownName(failure->place.string()) << ": "
            << failure->reason << '\n';
    }
}

}  // namespace

void takeSettingsSteps(Overlays& overlays, Settings& settings, InputState& input,
                       std::ostream& out) {
    const int steps = std::exchange(overlays.settingsSteps, 0);
    if (steps == 0 || !stepSetting(settings, overlays.settingsCursor, steps)) {
        return;
    }
    input.muted = settings.comfort.muted;
    saveSetting(settings, std::string(settingRows()[overlays.settingsCursor].name), out);
}

void keepMute(const InputState& input, Settings& settings, std::ostream& out) {
    if (input.muted != settings.comfort.muted) {
        settings.comfort.muted = input.muted;
        saveSetting(settings, "sound.muted", out);
    }
}

}  // namespace velmora
