/*
 * Carries what the player changed into the settings in memory, and from there into the settings
 * file. Requests arrive as fields of the overlays or as the input's mute flag; each is applied
 * once and written as a single name and value. The change in memory comes first and stays in force
 * even when the file cannot be written, which is only told on the output. GameFrames::afterEvents
 * makes the three calls in turn after the window's events.
 */
#include "app/shell/player_settings.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "app/platform/input_callbacks.hpp"
#include "levels/terminal_text.hpp"
#include "settings/binding_checks.hpp"
#include "settings/binding_rows.hpp"
#include "settings/key_names.hpp"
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
    // With no step asked, or one stepSetting answers false to, nothing is saved, so the file is
    // not written on every frame.
    if (steps == 0 || !stepSetting(settings, overlays.settingsCursor, steps)) {
        return;
    }
    // Copied before keepMute runs: seeing the two differ, it would take the input's old flag for a
    // toggle and undo the step.
    input.muted = settings.comfort.muted;
    saveSetting(settings, std::string(settingRows()[overlays.settingsCursor].name), out);
}

void takeBinding(Overlays& overlays, Settings& settings, KeyTranslation& translation,
                 std::ostream& out) {
    // Taken even when the cursor is on no action's row, so the press cannot bind something later,
    // once the cursor has moved.
    const std::optional<Control> pressed = std::exchange(overlays.settingsPressed, std::nullopt);
    const std::optional<KeyAction> action = bindingRowAction(overlays.settingsCursor);
    if (!pressed || !action) {
        return;
    }
    const std::string name(keyActionInfo(*action).name);
    const bool pad = pressed->device == Device::Pad;
    const auto refused =
        pad ? padBindingRefusal(settings.keys, *action, *pressed, BindingFrom::Press)
            : keyBindingRefusal(settings.keys, *action, *pressed, BindingFrom::Press);
    if (refused) {
        overlays.settingsNote = "Not bound: " + *refused;
        return;
    }
    if (pad) {
        settings.keys.bindPad(*action, *pressed);
    } else {
        settings.keys.bind(*action, *pressed);
    }
    // Built anew from the changed keys, so it has to come after the bind.
    translation = KeyTranslation(settings.keys, keyPrintingOnLayout);
    const std::string line = (pad ? "pad." : "key.") + name;
    overlays.settingsNote = line + " = " + controlName(*pressed);
    const std::filesystem::path file = playerSettingsFile();
    if (file.empty()) {
        out << "Settings not saved: neither XDG_CONFIG_HOME nor HOME names a folder\n";
        return;
    }
    if (const auto failure = saveSettings(file, {{line, controlName(*pressed)}})) {
        out << "Settings not saved in " << shownName(failure->place.string()) << ": "
            << failure->reason << '\n';
    }
}

void keepMute(const InputState& input, Settings& settings, std::ostream& out) {
    if (input.muted != settings.comfort.muted) {
        settings.comfort.muted = input.muted;
        saveSetting(settings, "sound.muted", out);
    }
}

}  // namespace velmora
