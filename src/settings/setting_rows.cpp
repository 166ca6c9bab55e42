/*
 * Holds the overlay's table of rows and moves one row's value by a signed number of steps. A row
 * is known by its index alone, so the table's order and the case numbers below have to change
 * together. The overload for whole settings passes rows 0 to 2 on to the display one and handles
 * the others itself. Numbers stop at their limits, while choices flip or go round.
 */
#include "settings/setting_rows.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {

const std::array<SettingRow, settingRowCount>& settingRows() {
    static const std::array<SettingRow, settingRowCount> rows{{
        {"ui.scale", "Text size", "Every text and its panel larger, 1.0 to 2.0"},
        {"field.palette", "Field view colours",
         "cividis: dark blue to yellow, read without telling red from green"},
        {"motion.reduced", "Reduced motion", "yes: the stars and the flag hold still"},
        {"ui.text-colour", "Text colour", "The colour of the game's text: green, white or yellow"},
        {"ui.panel-opacity", "Panel opacity",
         "How dark the panels behind the text are, in percent"},
        {"sound.volume", "Volume", "The loudness of every sound, 0 to 100"},
        {"sound.muted", "Sound off", "yes: no sound, kept at the next start (M changes it too)"},
        {"aim.hold-delay", "Hold delay", "Seconds an aim key is held before it keeps turning"},
        {"aim.turn-rate", "Held turn", "Degrees a held aim key turns each tick (120 ticks at 1x)"},
        {"ui.shapes", "Shapes beside colours",
         "yes: rings round the target and marked bodies, a tick or cross by the outcome"},
    }};
    return rows;
}

bool stepSetting(DisplaySettings& display, std::size_t row, int steps) {
    const DisplaySettings before = display;
    // An even count of flips ends where it began. The test is against zero because -1 % 2 is -1,
    // not 1.
    const bool odd = steps % 2 != 0;
    switch (row) {
        case 0: {
            // On the quarter grid even when the file held a value between its marks.
            const float quarters = std::round(display.uiScale * 4.0f) + static_cast<float>(steps);
            // With 1.4 in the file and one step up, 5.6 rounds to 6, plus 1 is 7, and 7 / 4 gives
            // 1.75. The clamp comes last, so a step up from 2.0 stays there.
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
    // A step against a limit, or a row number without a case, leaves the copy equal and returns
    // false.
    return !(display == before);
}

bool stepSetting(Settings& settings, std::size_t row, int steps) {
    if (row < 3) {
        return stepSetting(settings.display, row, steps);
    }
    // A display field too, but its row stands last in the table, apart from the first three. A
    // flip always changes it, so the odd count is the answer.
    if (row == 9) {
        if (steps % 2 != 0) {
            settings.display.shapeCues = !settings.display.shapeCues;
        }
        return steps % 2 != 0;
    }
    const ComfortSettings before = settings.comfort;
    ComfortSettings& comfort = settings.comfort;
    // Unlike the text size, these values are not moved onto a grid: by tens, 35 goes to 45, and 95
    // is held at 100.
    const auto within = [steps](std::int32_t value, std::int32_t by, std::int32_t low,
                                std::int32_t high) {
        return std::clamp(value + steps * by, low, high);
    };
    switch (row) {
        case 3: {
            const int colours = 3;
            const int now = static_cast<int>(comfort.textColour);
            // A remainder can be negative in C++, so 3 is added before the second one: one step
            // back from 0 gives -1, then 2.
            comfort.textColour =
                static_cast<TextColour>(((now + steps) % colours + colours) % colours);
            break;
        }
        case 4:
            comfort.panelOpacity = within(comfort.panelOpacity, 10, 0, 100);
            break;
        case 5:
            comfort.volume = within(comfort.volume, 10, 0, 100);
            break;
        case 6:
            if (steps % 2 != 0) {
                comfort.muted = !comfort.muted;
            }
            break;
        case 7:
            comfort.holdDelayTenths =
                within(comfort.holdDelayTenths, 1, shortestHoldDelayTenths, longestHoldDelayTenths);
            break;
        case 8:
            comfort.turnTenths =
                within(comfort.turnTenths, 1, slowestTurnTenths, fastestTurnTenths);
            break;
        default:
            break;
    }
    return !(comfort == before);
}

}  // namespace velmora
