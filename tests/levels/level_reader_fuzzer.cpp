// libFuzzer target: the level reader on arbitrary bytes must return promptly, report in
// well-formed lines a terminal shows as they are, and leave a sound level; a valid level
// written back reads the same to the bit.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "levels/level_reader.hpp"
#include "levels/level_writer.hpp"
#include "levels/terminal_text.hpp"
#include "support/level_bits.hpp"
#include "support/level_invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ostringstream messages;
    velmora::LevelFile records;
    const velmora::Level level = velmora::parseLevel(text, "levels/fuzz.lvl", messages, records);
    std::string broken = velmora::testing::brokenInvariant(level, messages.str());
    std::istringstream lines(messages.str());
    for (std::string line; broken.empty() && std::getline(lines, line);) {
        if (!velmora::isTerminalSafe(line))
            broken = "a message line with a raw control byte: " + velmora::shownName(line);
    }
    if (broken.empty() && level.valid) {
        std::ostringstream again;
        const velmora::Level copy =
            velmora::parseLevel(velmora::writeLevelText(records), "levels/fuzz.lvl", again);
        broken = velmora::testing::levelDifference(level, copy);
    }
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
