// libFuzzer target: the replay reader on arbitrary bytes. A refusal is one line a terminal
// shows as it is; a replay it reads writes back to the same replay, and what the game and
// the level tool print of it (the verdict naming the program) is safe for the terminal too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "levels/terminal_text.hpp"
#include "replay/replay_player.hpp"
#include "replay/replay_text.hpp"
#include "support/fuzz_input.hpp"

using velmora::testing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = velmora::testing::fuzzText(data, size);
    const velmora::ParsedReplay parsed = velmora::parseReplay(text);
    if (!parsed.replay) {
        check(!parsed.fault.empty() && velmora::isTerminalSafe(parsed.fault),
              "a refusal that is not one safe line");
        return 0;
    }
    const velmora::Replay& replay = *parsed.replay;
    for (const auto verdict :
         {velmora::ReplayVerdict::Matches, velmora::ReplayVerdict::LevelChanged,
          velmora::ReplayVerdict::OutcomeDiffers}) {
        check(velmora::isTerminalSafe(velmora::verdictText(verdict, replay)),
              "a verdict that is not one safe line");
    }
    check(velmora::isTerminalSafe(velmora::shownName(replay.levelName)),
          "a level name the quoting leaves unsafe");
    const velmora::ParsedReplay again = velmora::parseReplay(velmora::formatReplay(replay));
    check(again.replay && *again.replay == replay, "a replay read back differently");
    return 0;
}
