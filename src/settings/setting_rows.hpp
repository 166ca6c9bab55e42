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
};

inline constexpr std::size_t settingRowCount = 3;
const std::array<SettingRow, settingRowCount>& settingRows();

// Moves the row's value `steps` along its values: the text size by quarters within its
// range, a choice of two to the other one on an odd count. True when it changed.
bool stepSetting(DisplaySettings& display, std::size_t row, int steps);

}  // namespace velmora
