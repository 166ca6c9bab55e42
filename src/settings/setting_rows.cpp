/*
 * Pairs a fixed table of rows with a function that steps the value behind a row. The row's index
 * is the only link between the two, so the table's order and the case numbers in stepSetting must
 * change together.
 */
#include "settings/setting_rows.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {

const std::array<SettingRow, settingRowCount>& settingRows() {
    static const std::array<SettingRow, settingRowCount> rows{{
        {"ui.scale", "Text size"},
        {"field.palette", "Field view colours"},
        {"motion.reduced", "Reduced motion"},
    }};
    return rows;
}

bool stepSetting(DisplaySettings& display, std::size_t row, int steps) {
    const DisplaySettings before = display;
    const bool odd = steps % 2 != 0;
    switch (row) {
        case 0: {
            // On the quarter grid even when the file held a value between its marks.
            const float quarters = std::round(display.uiScale * 4.0f) + static_cast<float>(steps);
            // A scale of 1.3 stepped by 1 gives 5.2, rounded to 5, plus 1 is 6 quarters, so 1.5.
            display.uiScale = std::clamp(quarters / 4.0f, smallestUiScale, largestUiScale);
            break;
        }
        case 1:
            if (odd) {
                display.fieldPalette = display.fieldPalette == FieldPalette::Standard
                                           ? FieldPalette::Cividis
                                           : FieldPalette::Standard;
            }
            break;
        case 2:
            if (odd) {
                display.reducedMotion = !display.reducedMotion;
            }
            break;
        default:
            break;
    }
    // False for a step past either end of the range, an even count on a two-way choice or an
    // unknown row.
    return !(display == before);
}

}  // namespace velmora
