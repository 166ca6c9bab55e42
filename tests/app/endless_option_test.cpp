/*
 * Pins down how the arguments of the endless mode are read and answered. Good input goes straight
 * to the parser; bad and foreign input goes through answerEndlessOption with a string stream and a
 * callback, so that the printed text and a started game can both be seen.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/endless_option.hpp"

namespace velmora {
namespace {

TEST(EndlessOption, ReadsSeedAndDifficulty) {
    // 4294967295 is the largest 32-bit unsigned value and must arrive whole. Here the difficulty
    // comes before the seed.
    const auto request = parseEndlessArguments({"--difficulty", "5", "--seed", "4294967295"});
    ASSERT_TRUE(std::holds_alternative<EndlessRequest>(request));
    EXPECT_EQ(std::get<EndlessRequest>(request).seed, 4294967295u);
    EXPECT_EQ(std::get<EndlessRequest>(request).difficulty, 5u);
    const auto plain = parseEndlessArguments({});
    ASSERT_TRUE(std::holds_alternative<EndlessRequest>(plain));
    EXPECT_FALSE(std::get<EndlessRequest>(plain).seed);
    EXPECT_EQ(std::get<EndlessRequest>(plain).difficulty, 1u);
}

// Anything wrong is one line and status 2, and nothing is played.
TEST(EndlessOption, BadInputIsOneLineAndStatusTwo) {
    // The numbers sit just outside the accepted ranges: 4294967296 is one past 32 bits, and 0 and
    // 6 lie either side of 1 to 5.
    const std::vector<std::vector<std::string>> cases{
        {"--seed", "4294967296"},
        {"--seed", "-1"},
        {"--seed", "7x"},
        {"--seed", ""},
        {"--seed"},
        {"--difficulty", "0"},
        {"--difficulty", "6"},
        {"--seed", "1", "--seed", "2"},
        {"--level", "a"},
        {"--difficulty", "2", "--difficulty", "3"},
    };
    for (const auto& options : cases) {
        std::vector<std::string> arguments{"--endless"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::ostringstream out;
        bool played = false;
        const auto status = answerEndlessOption(arguments, out, [&](std::uint64_t, std::uint32_t) {
            played = true;
            return 0;
        });
        SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : "");
        EXPECT_EQ(status, 2);
        EXPECT_FALSE(played);
        const std::string line = out.str();
        ASSERT_FALSE(line.empty());
        // The first newline has to be the last character, which rules out both a second line and a
        // missing line end.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    }
}

TEST(EndlessOption, OtherArgumentsAreNotItsOwn) {
    std::ostringstream out;
    // Returns 9, so a game started by mistake would make the results below true.
    const auto never = [](std::uint64_t, std::uint32_t) { return 9; };
    EXPECT_FALSE(answerEndlessOption({}, out, never));
    EXPECT_FALSE(answerEndlessOption({"01-first-flight", "--endless"}, out, never));
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace velmora
