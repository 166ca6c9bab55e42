/*
 * Translates the comfort settings between the text of the settings file and their stored values.
 * readComfortSetting() changes a field only when its value is valid, and otherwise leaves it as it
 * was and says what is allowed. comfortValueText() goes the other way under the same names, so a
 * new setting needs a branch in both. Delays and turn rates are kept as whole tenths, which lets
 * them be written and read back exactly.
 */
#include "settings/comfort_settings.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace velmora {
namespace {

constexpr std::array<std::pair<TextColour, std::string_view>, 3> colourNames{{
    {TextColour::Green, "green"},
    {TextColour::White, "white"},
    {TextColour::Yellow, "yellow"},
}};

std::optional<std::int32_t> wholeNumber(std::string_view value, std::int32_t low,
                                        std::int32_t high) {
    std::int32_t number = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // `stop` must reach the end, or "50%" would pass as 50. Empty text and a number too large for
    // the type come back as errors from `from_chars`.
    if (error != std::errc{} || stop != end || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

// "0.3" as 3 tenths; a number with more than one decimal, or none before the point, is
// not taken: the file holds what the overlay would write.
std::optional<std::int32_t> tenthsOf(std::string_view value, std::int32_t low, std::int32_t high) {
    const auto point = value.find('.');
    std::string_view whole = value.substr(0, point);
    // A number without a point counts as having a 0 after it, so "2" reads as 20 tenths.
    std::string_view tenth = point == std::string_view::npos ? "0" : value.substr(point + 1);
    if (whole.empty() || tenth.size() != 1 || tenth[0] < '0' || tenth[0] > '9') {
        return std::nullopt;
    }
    // A coarse bound that keeps the multiplication below from overflowing; the exact range is
    // checked on the tenths. With `high` at 20, "2.5" passes here with 2 units and is refused
    // below as 25.
    const auto units = wholeNumber(whole, 0, high / 10 + 1);
    if (!units) {
        return std::nullopt;
    }
    const std::int32_t tenths = *units * 10 + (tenth[0] - '0');
    if (tenths < low || tenths > high) {
        return std::nullopt;
    }
    return tenths;
}

std::string tenthsText(std::int32_t tenths) {
    // Writes the decimal even when it is 0: 3 gives "0.3" and 20 gives "2.0", both of which
    // tenthsOf() reads back.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

ComfortLine readComfortSetting(ComfortSettings& comfort, std::string_view name,
                               std::string_view value) {
    // Starts out as a known name with an accepted value. A bad value fills `allowed`, and an
    // unknown name clears `known` instead, so the caller can tell the two apart.
    ComfortLine line{true, std::nullopt};
    if (name == "ui.text-colour") {
        for (const auto& [colour, word] : colourNames) {
            if (word == value) {
                comfort.textColour = colour;
                return line;
            }
        }
        // Reached only when no colour matched, since a match returns from inside the loop.
        line.allowed = "use green, white or yellow";
    } else if (name == "ui.panel-opacity") {
        if (const auto opacity = wholeNumber(value, 0, 100)) {
            comfort.panelOpacity = *opacity;
        } else {
            line.allowed = "use a whole number from 0 to 100 (percent)";
        }
    } else if (name == "sound.volume") {
        if (const auto volume = wholeNumber(value, 0, 100)) {
            comfort.volume = *volume;
        } else {
            line.allowed = "use a whole number from 0 to 100";
        }
    } else if (name == "sound.muted") {
        if (value == "yes" || value == "no") {
            comfort.muted = value == "yes";
        } else {
            line.allowed = "use yes or no";
        }
    } else if (name == "aim.hold-delay") {
        if (const auto tenths = tenthsOf(value, shortestHoldDelayTenths, longestHoldDelayTenths)) {
            comfort.holdDelayTenths = *tenths;
        } else {
            line.allowed = "use seconds in tenths from 0.1 to 2.0";
        }
    } else if (name == "aim.turn-rate") {
        if (const auto tenths = tenthsOf(value, slowestTurnTenths, fastestTurnTenths)) {
            comfort.turnTenths = *tenths;
        } else {
            line.allowed = "use degrees a tick in tenths from 0.1 to 1.0";
        }
    } else {
        line.known = false;
    }
    return line;
}

std::string comfortValueText(const ComfortSettings& comfort, std::string_view name) {
    if (name == "ui.text-colour") {
        for (const auto& [colour, word] : colourNames) {
            if (colour == comfort.textColour) {
                return std::string(word);
            }
        }
    }
    if (name == "ui.panel-opacity") {
        return std::to_string(comfort.panelOpacity);
    }
    if (name == "sound.volume") {
        return std::to_string(comfort.volume);
    }
    if (name == "sound.muted") {
        return comfort.muted ? "yes" : "no";
    }
    if (name == "aim.hold-delay") {
        return tenthsText(comfort.holdDelayTenths);
    }
    if (name == "aim.turn-rate") {
        return tenthsText(comfort.turnTenths);
    }
    // An unknown name gives empty text rather than an error.
    return {};
}

}  // namespace velmora
