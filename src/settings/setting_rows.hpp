// The settings the settings overlay changes, one row each, and how a row's value steps.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "settings/settings.hpp"

namespace velmora {

struct SettingRow {
    // The name in the settings file.
    std::string_view name;
    // What the overlay calls it.
    std::string_view label;
    // What it does, in the line under the rows while the row is chosen.
    std::string_view meaning;
};

inline constexpr std::size_t settingRowCount = 10;
const std::array<SettingRow, settingRowCount>& settingRows();

// Moves the row's value `steps` along its values: the text size by quarters within its
// range, a choice of two to the other one on an odd count. True when it changed. Only the
// first three rows, which are all of DisplaySettings.
bool stepSetting(DisplaySettings& display, std::size_t row, int steps);
// Any row: percentages by tens, tenths by one, the text colour round its three.
bool stepSetting(Settings& settings, std::size_t row, int steps);

}  // namespace velmora
