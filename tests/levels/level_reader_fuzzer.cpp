// libFuzzer target: the level reader on arbitrary bytes must return promptly, report in
// well-formed lines and leave a sound level.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "level_invariants.hpp"
#include "levels/level_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ostringstream messages;
    const velmora::Level level = velmora::parseLevel(text, "levels/fuzz.lvl", messages);
    const std::string broken = velmora::testing::brokenInvariant(level, messages.str());
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
