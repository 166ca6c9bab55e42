// Every file of the fuzzer's seed corpus, read as an ordinary test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "levels/level_reader.hpp"
#include "support/level_invariants.hpp"

using namespace velmora;

TEST(CorpusReplay, EveryFileKeepsTheInvariants) {
    const std::filesystem::path corpus =
        std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/levels/corpus";
    std::size_t files = 0;
    std::size_t valid = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        std::ostringstream messages;
        // An invalid file is no failure in itself: validity is only counted, and the messages go
        // into a fresh stream so that the check sees those of this file alone.
        const Level level = parseLevel(text.str(), "levels/corpus.lvl", messages);
        EXPECT_EQ(velmora::testing::brokenInvariant(level, messages.str()), "")
            << entry.path().filename();
        ++files;
        valid += level.valid ? 1 : 0;
    }
    // Lower bounds, so that an empty or mostly rejected corpus cannot pass without testing much;
    // adding files needs no edit here.
    EXPECT_GE(files, 10u);
    EXPECT_GE(valid, 5u);
}
