/*
 * Turns the text of a settings file into settings, line by line, with a message for a line it
 * cannot use. readSettings numbers the lines and hands them to a SettingsLineReader, which starts
 * from the default settings, cuts each line into name and value and picks a handler by the name's
 * prefix. Bindings are checked against the ones in force so far, so the order of lines can matter.
 * settingValueText goes the other way, from a setting to its text.
 */
#include "settings/settings_reader.hpp"

#include <charconv>
#include <cmath>
#include <set>

#include "levels/terminal_text.hpp"
#include "settings/binding_checks.hpp"
#include "settings/key_names.hpp"

namespace velmora {
namespace {

constexpr std::string_view keyPrefix = "key.";
constexpr std::string_view padPrefix = "pad.";
// Lines are split at the newline alone, so the carriage return of a Windows line ending is still
// there and has to be trimmed.
constexpr std::string_view spaces = " \t\r";

// The result is a view into the given text, not a copy, unless nothing but spaces was there;
// cutSettingsLine relies on this to find the value's position.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

std::optional<float> uiScaleValue(std::string_view value) {
    float scale = 0.0f;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, scale);
    // The whole value has to be used up, so "1.5x" is refused. from_chars also accepts "nan", for
    // which both range comparisons are false, so the isfinite test has to keep it out.
    if (error != std::errc{} || stop != end || !std::isfinite(scale) || scale < smallestUiScale ||
        scale > largestUiScale) {
        return std::nullopt;
    }
    return scale;
}

std::optional<bool> yesOrNo(std::string_view value) {
    if (value == "yes") {
        return true;
    }
    if (value == "no") {
        return false;
    }
    return std::nullopt;
}

// Keeps what has to last from line to line: the settings so far, the names already used and the
// line number for messages. The message list belongs to the caller, has to outlive the reader and
// is only added to.
class SettingsLineReader {
  public:
    explicit SettingsLineReader(std::vector<std::string>& messages) : messages(messages) {}

    void line(std::size_t number, std::string_view text) {
        const SettingsLine cut = cutSettingsLine(text);
        if (cut.blank) {
            return;
        }
        lineNumber = number;
        if (!cut.wellFormed) {
            tell(trimmed(text.substr(0, text.find('#'))), "is not a setting; write name = value");
            return;
        }
        const std::string name(cut.name);
        // The first usable line wins; a repeat is refused even when it holds the same value.
        if (seen.contains(name)) {
            tell(name, "is set on an earlier line already");
            return;
        }
        // A name whose line was ignored may still be set by a later line.
        const bool used = name.starts_with(keyPrefix)   ? keyLine(name, cut.value)
                          : name.starts_with(padPrefix) ? padLine(name, cut.value)
                                                        : displayLine(name, cut.value);
        if (used) {
            seen.insert(name);
        }
    }

    Settings settings;

  private:
    // The file's own words go through the terminal's quoting: a hand-written or planted
    // file may hold escape sequences that would recolour or retitle the terminal.
    void tell(std::string_view name, const std::string& what) {
        messages.push_back("Settings line " + std::to_string(lineNumber) + ": " + shownName(name) +
                           " " + what + " (line ignored)");
    }

    // The result is always false, so a handler can report and give up in one return, and line then
    // leaves the name out of seen.
    bool refuse(const std::string& name, std::string_view value, const std::string& allowed) {
        tell(name, "= " + shownName(value) + " is not allowed; " + allowed);
        return false;
    }

    // Each display and mouse value is stored only after its check, so a refused one leaves the
    // setting as it was.
    bool displayLine(const std::string& name, std::string_view value) {
        DisplaySettings& display = settings.display;
        if (name == "ui.scale") {
            const auto scale = uiScaleValue(value);
            if (!scale) {
                return refuse(name, value, "use a number from 1.0 to 2.0");
            }
            display.uiScale = *scale;
        } else if (name == "field.palette") {
            if (value != "standard" && value != "cividis") {
                return refuse(name, value, "use standard or cividis");
            }
            display.fieldPalette =
                value == "cividis" ? FieldPalette::Cividis : FieldPalette::Standard;
        } else if (name == "motion.reduced") {
            const auto reduced = yesOrNo(value);
            if (!reduced) {
                return refuse(name, value, "use yes or no");
            }
            display.reducedMotion = *reduced;
        } else if (name == "ui.shapes") {
            const auto shapes = yesOrNo(value);
            if (!shapes) {
                return refuse(name, value, "use yes or no");
            }
            display.shapeCues = *shapes;
        } else if (name == "mouse.aim") {
            const auto aim = yesOrNo(value);
            if (!aim) {
                return refuse(name, value, "use yes or no");
            }
            settings.mouse.aim = *aim;
        } else if (name == "mouse.snap") {
            if (value != "whole" && value != "tenths") {
                return refuse(name, value, "use whole or tenths");
            }
            settings.mouse.tenthsFirst = value == "tenths";
        } else if (name == "mouse.release") {
            if (value != "set" && value != "launch") {
                return refuse(name, value, "use set or launch");
            }
            settings.mouse.releaseLaunches = value == "launch";
        } else if (const ComfortLine comfort = readComfortSetting(settings.comfort, name, value);
                   comfort.known) {
            return comfort.allowed ? refuse(name, value, *comfort.allowed) : true;
        } else {
            // The display and mouse names are written out by hand here, so a new branch above
            // needs its name added; the comfort names come from their own constant.
            tell(name,
                 "is not a setting; the settings are ui.scale, field.palette, "
                 "motion.reduced, ui.shapes, mouse.aim, mouse.snap, mouse.release, " +
                     std::string(comfortSettingNames) + ", key.ACTION and pad.ACTION");
            return false;
        }
        return true;
    }

    std::optional<KeyAction> actionOfLine(const std::string& name, std::string_view prefix) {
        // The name has to start with the prefix, which line has checked: "key.restart" is looked
        // up as "restart".
        const auto action = keyActionNamed(std::string_view(name).substr(prefix.size()));
        if (!action) {
            std::string names;
            for (const KeyActionInfo& info : keyActions()) {
                names += (names.empty() ? "" : ", ") + std::string(info.name);
            }
            tell(name, "is not an action; the actions are " + names);
        }
        return action;
    }

    bool padLine(const std::string& name, std::string_view value) {
        const auto action = actionOfLine(name, padPrefix);
        if (!action) {
            return false;
        }
        const auto button = padControlNamed(value);
        if (!button) {
            return refuse(name, value,
                          "use a pad button: A, B, X, Y, LB, RB, Back, Start, Guide, LS, RS, "
                          "D-pad up, ..., or RT+ one of them");
        }
        // The check sees the bindings as the lines above left them and comes before bindPad, so a
        // refused button changes nothing.
        if (const auto refused =
                padBindingRefusal(settings.keys, *action, *button, BindingFrom::File)) {
            return refuse(name, value, *refused);
        }
        settings.keys.bindPad(*action, *button);
        return true;
    }

    bool keyLine(const std::string& name, std::string_view value) {
        const auto action = actionOfLine(name, keyPrefix);
        if (!action) {
            return false;
        }
        const auto control = controlNamed(value);
        if (!control) {
            return refuse(name, value,
                          "use a key's name: a letter, a digit, Space, Left, F1, Escape...");
        }
        // As for the pad, bind runs only once the check has no objection to the key.
        if (const auto refused =
                keyBindingRefusal(settings.keys, *action, *control, BindingFrom::File)) {
            return refuse(name, value, *refused);
        }
        settings.keys.bind(*action, *control);
        return true;
    }

    std::vector<std::string>& messages;
    std::set<std::string> seen;
    std::size_t lineNumber = 0;
};

}  // namespace

SettingsLine cutSettingsLine(std::string_view line) {
    SettingsLine cut;
    // The comment is cut off before anything else, so a value cannot contain a #.
    const std::string_view content = line.substr(0, line.find('#'));
    if (trimmed(content).empty()) {
        cut.blank = true;
        return cut;
    }
    // Only the first = separates: "a = b = c" has the name "a" and the value "b = c".
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
        return cut;
    }
    cut.name = trimmed(content.substr(0, equals));
    cut.value = trimmed(content.substr(equals + 1));
    // Such a line stays neither blank nor well formed: the reader reports it, and rewriteSettings
    // passes over it.
    if (cut.name.empty() || cut.value.empty() ||
        cut.name.find_first_of(spaces) != std::string_view::npos) {
        return cut;
    }
    // Both views lie in the same text, so the difference of their pointers is an offset:
    // "key.restart = K" gives start 14 and length 1, which rewriteSettings uses to replace the
    // value in place.
    cut.valueStart = static_cast<std::size_t>(cut.value.data() - line.data());
    cut.valueLength = cut.value.size();
    cut.wellFormed = true;
    return cut;
}

Settings readSettings(std::string_view text, std::vector<std::string>& messages) {
    SettingsLineReader reader(messages);
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        reader.line(++number, text.substr(0, end));
        // A final newline adds no further line, while blank lines in between are counted, so the
        // numbers match those an editor shows.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return reader.settings;
}

std::string settingValueText(const Settings& settings, std::string_view name) {
    const std::string comfort = comfortValueText(settings.comfort, name);
    // An empty comfort text sends the name on to the display settings; a name unknown there too
    // gives an empty result.
    return comfort.empty() ? settingValueText(settings.display, name) : comfort;
}

std::string settingValueText(const DisplaySettings& display, std::string_view name) {
    if (name == "ui.scale") {
        char buffer[16];
        // Two decimals hold the overlay's quarter steps, such as 1.25, exactly; a finer value from
        // the file is rounded, 1.333 to "1.33".
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, display.uiScale,
                                                std::chars_format::fixed, 2);
        std::string text(buffer, error == std::errc{} ? end : buffer);
        // "1.50" reads better as "1.5", "2.00" as "2.0".
        while (text.size() > 3 && text.back() == '0') {
            // The size limit of 3 keeps one digit after the point, as the scale has a single digit
            // before it.
            text.pop_back();
        }
        return text;
    }
    if (name == "field.palette") {
        return display.fieldPalette == FieldPalette::Cividis ? "cividis" : "standard";
    }
    if (name == "motion.reduced") {
        return display.reducedMotion ? "yes" : "no";
    }
    if (name == "ui.shapes") {
        return display.shapeCues ? "yes" : "no";
    }
    return {};
}

}  // namespace velmora
