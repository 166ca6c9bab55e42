// libFuzzer target: the code reader on arbitrary text. A refusal is one line a terminal
// shows as it is; a code it opens packs again to a code that opens to the very same level,
// replay or sky.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "generator/opened_code.hpp"
#include "generator/sky_code.hpp"
#include "levels/share_code.hpp"
#include "levels/terminal_text.hpp"
#include "replay/replay_code.hpp"
#include "replay/replay_text.hpp"
#include "support/fuzz_input.hpp"

using velmora::testing::check;

// The input is opened once, and the result decides the path: a refusal has its wording checked,
// while an opened code is packed again by the packer of its kind and opened a second time. The two
// openings are compared, not the input with the new code, because different texts can open to the
// same content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = velmora::testing::fuzzText(data, size);
    const velmora::ReadCode read = velmora::openCode(text);
    if (!read.opened) {
        // An empty fault fails here too, so a refusal must give a reason.
        check(!read.fault.empty() && read.fault.find('\n') == std::string::npos &&
                  velmora::isTerminalSafe(read.fault),
              "a refusal that is not one safe line");
        return 0;
    }
    const velmora::OpenedCode& opened = *read.opened;
    switch (opened.kind) {
        case velmora::CodeKind::Level: {
            const velmora::ReadCode again =
                velmora::openCode(velmora::packCode("level", 1, opened.levelText));
            // The second opening is tested before its text is read, so a refusal of the new code
            // fails the check instead of reading an empty optional.
            check(again.opened && again.opened->levelText == opened.levelText,
                  "a level packed again opens differently");
            break;
        }
        case velmora::CodeKind::Replay: {
            const velmora::ReadCode again = velmora::openCode(*velmora::replayCode(*opened.replay));
            // Replays are compared by the text formatReplay writes for them, so a difference in
            // anything it writes counts.
            check(again.opened && again.opened->replay &&
                      velmora::formatReplay(*again.opened->replay) ==
                          velmora::formatReplay(*opened.replay),
                  "a replay packed again opens differently");
            // The name comes from the input, so it is checked in the form shownName gives it, not
            // raw.
            check(velmora::isTerminalSafe(velmora::shownName(opened.replay->levelName)),
                  "a level name the quoting leaves unsafe");
            break;
        }
        case velmora::CodeKind::Sky: {
            const velmora::ReadCode again = velmora::openCode(velmora::skyCode(opened.sky));
            check(again.opened && again.opened->sky.seed == opened.sky.seed &&
                      again.opened->sky.difficulty == opened.sky.difficulty,
                  "a sky coded again opens differently");
            break;
        }
    }
    return 0;
}
