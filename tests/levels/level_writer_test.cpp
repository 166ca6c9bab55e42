// The level writer: whatever the reader accepts comes back from a written file the same to
// the bit, and the same level always gives the same bytes.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "levels/level_reader.hpp"
#include "levels/level_writer.hpp"
#include "support/level_bits.hpp"
#include "support/level_files.hpp"

using namespace velmora;
using velmora::testing::levelDifference;
using velmora::testing::recordDifference;

namespace {

// Opened in binary so that CR LF line ends reach the reader as they are on disk. A path that
// cannot be opened gives an empty string, not an error.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every level file the project ships, and the valid files of the reader's corpus, whose
// numbers are written in every way the reader takes (exponents, signs, CR LF, ...).
std::vector<std::filesystem::path> validLevelFiles() {
    const std::filesystem::path root(VELMORA_SOURCE_DIR);
    std::vector<std::filesystem::path> files;
    for (const auto& folder : {root / "levels", root / "tests/levels/corpus"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".lvl")
                files.push_back(entry.path());
        }
    }
    files.push_back(root / "docs/harbour.lvl");
    return files;
}

}  // namespace

TEST(LevelWriter, EveryLevelReadsBackTheSameToTheBitAndWritesTheSameBytesTwice) {
    // Counts the levels that went the whole way round. Files the reader refuses are skipped, so
    // without the floor at the end the test could pass with nothing compared.
    std::size_t written = 0;
    for (const auto& path : validLevelFiles()) {
        std::ostringstream messages;
        LevelFile records;
        const Level original = parseLevel(fileText(path), "levels/x.lvl", messages, records);
        if (!original.valid)
            continue;
        const std::string text = writeLevelText(records);

        std::ostringstream again;
        LevelFile reread;
        const Level copy = parseLevel(text, "levels/x.lvl", again, reread);
        EXPECT_EQ(levelDifference(original, copy), "") << path.filename();
        EXPECT_EQ(recordDifference(records, reread), "") << path.filename();
        // A dropped moon is not written, so only its message, and the line after it that
        // says where, is not repeated.
        std::string expected = messages.str();
        for (std::size_t at;
             (at = expected.find("Error: Planet index out of range\n")) != std::string::npos;) {
            // The message is 33 characters long with its line end, so `at + 33` is the start of
            // the line that follows and the erase takes both lines. If that second line has no
            // line end, `npos + 1` wraps to 0, the count becomes huge, and erase stops at the end
            // of the string.
            expected.erase(at, expected.find('\n', at + 33) + 1 - at);
        }
        EXPECT_EQ(again.str(), expected) << path.filename();
        EXPECT_EQ(writeLevelText(reread), text) << path.filename();
        ++written;
    }
    EXPECT_GE(written, 20u);
}

TEST(LevelWriter, OneRecordPerLineAsTheGuideShowsIt) {
    LevelFile records;
    std::ostringstream messages;
    parseLevel(velmora::testing::exampleLevel, "levels/x.lvl", messages, records);
    // The example has no point mass of its own, so this one makes the first count 1. The velocity
    // given to the second planet fills the last two columns, and -0.45f must come out as -0.45,
    // not with the digits of its exact binary value.
    records.pointMasses.push_back({60.0f, {900.0f, 560.0f}, 0.0f, 0.0f});
    records.planets[1].velocity = {0.0f, -0.45f};
    EXPECT_EQ(writeLevelText(records),
              "1\n"
              "60 900 560 0 0\n"
              "2\n"
              "100 30 0.2 0.5 1 200 360 0 0\n"
              "80 25 1 0.4 0.2 1080 360 0 -0.45\n"
              "1\n"
              "5 8 0.7 0.7 0.7 1 60 90 0\n"
              "1\n"
              "200 640 500 0 0\n");
}

TEST(LevelWriter, NumbersReadBackToTheSameFloat) {
    // 16777216 is 2^24, above which floats are 2 apart, so 16777218 is its next neighbour. 1/3 has
    // no finite decimal form, and nextafter gives 1 + 2^-23, which is lost if too few digits are
    // written.
    const float cases[] = {0.0f,
                           -0.0f,
                           0.1f,
                           -0.45f,
                           1.0f / 3.0f,
                           16777216.0f,
                           16777218.0f,
                           1e-45f,  // the smallest subnormal
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::nextafter(1.0f, 2.0f)};
    std::mt19937 random(16);
    std::vector<float> values(std::begin(cases), std::end(cases));
    while (values.size() < 20000) {
        // Random bits, unlike evenly spread numbers, reach tiny and huge exponents alike. About
        // one pattern in 256 is an infinity or a NaN and is dropped. The fixed seed gives the same
        // values on each run.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    // The text is a whole level on one line: no point masses, two planets of nine numbers each,
    // with the value as the mass of the first, then two empty sections.
    for (const float value : values) {
        // Through the reader, which is how a written number is read.
        const std::string text =
            "0 2 " + levelNumber(value) + " 1 1 1 1 0 0 0 0 1 1 1 1 1 0 0 0 0 0 0";
        std::ostringstream messages;
        const Level level = parseLevel(text, "levels/x.lvl", messages);
        ASSERT_TRUE(level.valid) << levelNumber(value) << messages.str();
        // -0.0f == 0.0f is true, so only the bits show a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(level.planets[0].mass),
                  std::bit_cast<std::uint32_t>(value))
            << levelNumber(value);
    }
}

TEST(LevelWriter, TheShotLineFollowsTheSectionsAndChangesNothingInPlay) {
    LevelFile records;
    std::ostringstream messages;
    const Level original =
        parseLevel(velmora::testing::exampleLevel, "levels/x.lvl", messages, records);
    // Angle, speed and window are given in tenths: 3287 becomes 328.7, 56 becomes 5.6 and 154
    // becomes 15.4, while the 693 ticks stay as they are.
    const std::string text = writeLevelText(records, PublishedShot{3287, 56, 693, 154});
    EXPECT_EQ(text, writeLevelText(records) + "angle: 328.7 speed: 5.6 ticks: 693 window: 15.4\n");

    std::ostringstream again;
    const Level copy = parseLevel(text, "levels/x.lvl", again);
    EXPECT_EQ(again.str(), "");
    EXPECT_EQ(levelDifference(original, copy), "");
    // Below ten tenths the zero before the point stays, and 70 keeps its .0. The line end is added
    // by writeLevelText, not by shotLine.
    EXPECT_EQ(shotLine({5, 70, 12, 1}), "angle: 0.5 speed: 7.0 ticks: 12 window: 0.1");
}
