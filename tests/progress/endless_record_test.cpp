/*
 * Checks how the endless record, a pair of best figures, is turned into text, read back and kept
 * on disk. The text test needs no file; the others run in a fixture that gives each test its own
 * temporary folder. Keeping a record takes the higher of each figure on disk and in the news and
 * writes the result, while reading alone changes nothing. A damaged file is therefore moved aside
 * only when the next record is kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "progress/endless_record.hpp"
#include "progress/progress_file.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

class EndlessRecordFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-endless-XXXXXX").string();
        // mkdtemp writes the name it chose over the XXXXXX in this same string, so the string must
        // be writable and `root` can only be taken from it afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The velmora folder is not made here, so the first keep in a test also has to create it.
        file = root / "velmora" / endlessRecordFileName;
    }
    void TearDown() override { fs::remove_all(root); }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path root;
    fs::path file;
};

TEST(EndlessRecordText, ReadsBackWhatIsWrittenAndNothingElse) {
    const EndlessRecord record{12, 4};
    EXPECT_EQ(formatEndlessRecord(record),
              "velmora endless 1\nlongest-run 12\nhighest-difficulty 4\n");
    EXPECT_EQ(parseEndlessRecord(formatEndlessRecord(record)), record);
    // Both limits are inclusive: the highest figures must read back.
    const EndlessRecord highest{longestRecordedRun, highestRecordedDifficulty};
    EXPECT_EQ(parseEndlessRecord(formatEndlessRecord(highest)), highest);
    // 99999999999 does not fit in 32 bits, while 4294967295 does and is refused for its range. The
    // fourth text lacks only its last line end.
    for (const char* text : {
             "",
             "velmora endless 2\nlongest-run 1\nhighest-difficulty 1\n",
             "velmora endless 1\nlongest-run 1\n",
             "velmora endless 1\nlongest-run 1\nhighest-difficulty 1",
             "velmora endless 1\nlongest-run -1\nhighest-difficulty 1\n",
             "velmora endless 1\nlongest-run 99999999999\nhighest-difficulty 1\n",
             "velmora endless 1\nhighest-difficulty 1\nlongest-run 1\n",
             "velmora endless 1\r\nlongest-run 1\r\nhighest-difficulty 1\r\n",
             "velmora endless 1\nlongest-run 1\nhighest-difficulty 1\nmore\n",
             // Figures the game cannot have written.
             "velmora endless 1\nlongest-run 1\nhighest-difficulty 6\n",
             "velmora endless 1\nlongest-run 1\nhighest-difficulty 4294967295\n",
             "velmora endless 1\nlongest-run 1000001\nhighest-difficulty 5\n",
         }) {
        EXPECT_FALSE(parseEndlessRecord(text)) << text;
    }
}

// Two games keep their best: each figure is the higher of what is on disk and the news.
TEST_F(EndlessRecordFile, KeepsTheBetterOfEachFigure) {
    EXPECT_EQ(readEndlessRecord(file), EndlessRecord{});
    EXPECT_EQ(keepEndlessRecord(file, {3, 2}).record, (EndlessRecord{3, 2}));
    // {3, 2} on disk and {1, 5} as news give {3, 5}: the figures are compared one by one, not
    // record against record.
    const KeptEndlessRecord kept = keepEndlessRecord(file, {1, 5});
    EXPECT_EQ(kept.record, (EndlessRecord{3, 5}));
    EXPECT_FALSE(kept.message);
    EXPECT_FALSE(kept.failure);
    EXPECT_EQ(readEndlessRecord(file), (EndlessRecord{3, 5}));
}

TEST_F(EndlessRecordFile, ADamagedFileIsKeptAsideAndStartedAgain) {
    write("velmora endless 1\nlongest-run 7\n");
    EXPECT_EQ(readEndlessRecord(file), EndlessRecord{});
    EXPECT_EQ(contents(file), "velmora endless 1\nlongest-run 7\n");
    const KeptEndlessRecord kept = keepEndlessRecord(file, {2, 1});
    // The 7 in the damaged file is not salvaged, though its line is whole; the new record starts
    // from nothing.
    EXPECT_EQ(kept.record, (EndlessRecord{2, 1}));
    ASSERT_TRUE(kept.message);
    EXPECT_NE(kept.message->find("could not be read; kept as"), std::string::npos) << *kept.message;
    EXPECT_EQ(readEndlessRecord(file), (EndlessRecord{2, 1}));
    std::size_t aside = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with("endless.txt.damaged-")) {
            EXPECT_EQ(contents(entry.path()), "velmora endless 1\nlongest-run 7\n");
            ++aside;
        }
    }
    EXPECT_EQ(aside, 1u);
}

// The level records keep their own file, untouched by endless play.
TEST_F(EndlessRecordFile, LeavesTheProgressFileAlone) {
    keepEndlessRecord(file, {1, 1});
    EXPECT_FALSE(fs::exists(file.parent_path() / progressFileName));
}

}  // namespace
