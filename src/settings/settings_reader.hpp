// The settings file: lines "name = value", "#" starts a comment, blank lines are fine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.hpp"

namespace velmora {

// The settings a file's text gives. A line that cannot be used (an unknown name, a value
// that is not allowed, a name given twice, a key already taken) changes nothing and adds
// one message to `messages`: its line number, the name, and what is allowed.
Settings readSettings(std::string_view text, std::vector<std::string>& messages);

// One line of the file cut into its parts; nothing to see on a blank or comment line.
struct SettingsLine {
    std::string_view name;
    std::string_view value;
    // Where the value stands in the line, so it can be replaced in place.
    std::size_t valueStart = 0;
    std::size_t valueLength = 0;
    bool blank = false;
    bool wellFormed = false;
};
SettingsLine cutSettingsLine(std::string_view line);

// The text of a value as the file writes it.
std::string settingValueText(const DisplaySettings& display, std::string_view name);
// Any setting's value as the file writes it, those of ComfortSettings too.
std::string settingValueText(const Settings& settings, std::string_view name);

}  // namespace velmora
