// libFuzzer target: the progress reader on arbitrary bytes. A fault is one line a terminal
// shows as it is; a text that reads writes back to the same records; salvage agrees with the reader
// on a sound file and whatever it keeps of a damaged one writes back and reads to the same records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "levels/terminal_text.hpp"
#include "progress/progress.hpp"
#include "support/fuzz_input.hpp"

using velmora::testing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = velmora::testing::fuzzText(data, size);
    const velmora::ParsedProgress parsed = velmora::parseProgress(text);
    const velmora::Progress salvaged = velmora::salvageProgress(text);
    if (!parsed.fault) {
        check(salvaged == parsed.progress, "salvage of a sound file differs from the reader");
        check(parsed.progress.size() <= size / 8, "more records than lines");
    } else {
        check(parsed.progress.empty(), "a damaged file gave records");
        check(velmora::isTerminalSafe(*parsed.fault), "a fault that is not one safe line");
    }
    const velmora::ParsedProgress again = velmora::parseProgress(velmora::formatProgress(salvaged));
    check(!again.fault, "salvaged records do not write back");
    check(again.progress == salvaged, "salvaged records read back differently");
    return 0;
}
