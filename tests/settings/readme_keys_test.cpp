// The README's tables of default keys are the table of actions, row for row.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "settings/key_list.hpp"

namespace velmora {
namespace {

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    // The leading bar is dropped, so the line must not be empty and should start with one. A bar
    // that ends the line adds no cell: "| H | Guide |" gives "H" and "Guide".
    std::istringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        // A cell of blanks only has no first character to cut from and becomes an empty string.
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The rows of the first table after the heading, without its header and rule.
std::vector<std::vector<std::string>> tableAfter(const std::string& heading) {
    std::ifstream readme(std::string(VELMORA_SOURCE_DIR) + "/README.md");
    std::string line;
    // The heading must match the whole line. If it or the file is missing, the loops run out of
    // input and no rows come back, which the size checks of the tests then report.
    while (std::getline(readme, line) && line != heading) {
    }
    while (std::getline(readme, line) && line.rfind('|', 0) != 0) {
    }
    // The loop above has already consumed the header row, so this reads past the rule below it.
    std::getline(readme, line);
    std::vector<std::vector<std::string>> rows;
    while (std::getline(readme, line) && line.rfind('|', 0) == 0) {
        rows.push_back(cellsOf(line));
    }
    return rows;
}

TEST(ReadmeKeys, TheControlsTableIsTheGamesKeysAndPadButtons) {
    const std::vector<KeyRow> rows = keyListRows(KeyBindings{}, KeyPlace::Game);
    const auto table = tableAfter("## Controls");
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The third cell is required but its text is not compared.
        ASSERT_EQ(table[i].size(), 3u) << i;
        EXPECT_EQ(table[i][0], rows[i].keys) << rows[i].action;
        EXPECT_EQ(table[i][1], rows[i].pad) << rows[i].action;
    }
}

TEST(ReadmeKeys, TheEditorsTableIsTheEditorsActions) {
    const std::vector<KeyRow> rows = keyListRows(KeyBindings{}, KeyPlace::Editor);
    const auto table = tableAfter("## The level editor");
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(table[i].size(), 2u) << i;
        EXPECT_EQ(table[i][0], rows[i].keys);
        EXPECT_EQ(table[i][1], rows[i].action);
    }
}

}  // namespace
}  // namespace velmora
