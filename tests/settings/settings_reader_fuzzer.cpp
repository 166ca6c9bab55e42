// libFuzzer target: the settings reader on arbitrary bytes, and a setting changed in the
// game on top of whatever file is there. Every ignored line is reported on one line that a
// terminal shows as it is (nothing of the file's own bytes acts on it), the
// text size stays in its range, and the value just written is the one the next start reads,
// with the other settings as they were.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levels/terminal_text.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_reader.hpp"

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken invariant: %s\n", what);
        std::abort();
    }
}

velmora::Settings read(std::string_view text) {
    std::vector<std::string> messages;
    const velmora::Settings settings = velmora::readSettings(text, messages);
    for (const std::string& message : messages) {
        check(!message.empty() && velmora::isTerminalSafe(message),
              "a message that is not one safe line");
    }
    check(std::isfinite(settings.display.uiScale) &&
              settings.display.uiScale >= velmora::smallestUiScale &&
              settings.display.uiScale <= velmora::largestUiScale,
          "text size out of range");
    return settings;
}

// The display settings with one of them changed, as the game's settings overlay may.
velmora::DisplaySettings chosen(velmora::DisplaySettings display, std::uint8_t choice) {
    switch (choice % 3) {
        case 0:
            display.uiScale = 1.0f + 0.25f * static_cast<float>(choice / 3 % 5);
            break;
        case 1:
            display.fieldPalette = choice / 3 % 2 == 0 ? velmora::FieldPalette::Standard
                                                       : velmora::FieldPalette::Cividis;
            break;
        default:
            display.reducedMotion = choice / 3 % 2 == 1;
            break;
    }
    return display;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const velmora::Settings before = read(text);
    check(read(text) == before, "the same text read twice differently");

    static constexpr const char* names[] = {"ui.scale", "field.palette", "motion.reduced"};
    const char* name = names[choice % 3];
    const velmora::DisplaySettings wanted = chosen(before.display, choice);
    const std::string written =
        velmora::rewriteSettings(text, {{name, velmora::settingValueText(wanted, name)}});
    const velmora::Settings after = read(written);
    check(after.display == wanted, "the setting written is not the one read back");
    check(after.keys == before.keys, "writing a setting changed the keys");
    return 0;
}
