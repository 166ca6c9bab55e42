/*
 * Feeds readTypedAim a table of typed texts and checks both halves of each answer: an aim in whole
 * tenths with an empty problem, or no aim and the exact message.
 */
#include <gtest/gtest.h>

#include "rules/typed_aim.hpp"

namespace velmora {
namespace {

TEST(TypedAim, ReadsExactTenthsAndSaysWhyOtherTextIsNoAim) {
    struct Case {
        std::string_view typed;
        std::optional<AimTenths> aim;
        std::string_view problem;
    };
    constexpr std::string_view twoNumbers = "Type the angle and the speed, as in 45.5 3.2";
    constexpr std::string_view decimals = "One decimal at most: the aim moves in tenths";
    // A comma parts the two numbers just as a space does, so "0,7" is angle 0 and speed 7.0,
    // stored as 0 and 70. A digit may be missing on one side of the point but not both: ".5" reads
    // as 5 tenths, "." is no number. A second decimal is refused even when it is zero, as in
    // "45.50".
    const std::vector<Case> cases{
        {"45.5 3.2", AimTenths{455, 32}, ""},
        {"  90 3  ", AimTenths{900, 30}, ""},
        {"0,7", AimTenths{0, 70}, ""},
        {"359.9 1.0", AimTenths{3599, 10}, ""},
        {".5 1.", AimTenths{5, 10}, ""},
        {"360 3", std::nullopt, "The angle is 0 to 359.9 degrees"},
        {"400 3", std::nullopt, "The angle is 0 to 359.9 degrees"},
        {"45 0.9", std::nullopt, "The speed is 1.0 to 7.0"},
        {"45 7.1", std::nullopt, "The speed is 1.0 to 7.0"},
        {"45.55 3", std::nullopt, decimals},
        {"45 3.25", std::nullopt, decimals},
        {"45.50 3", std::nullopt, decimals},
        {"-45 3", std::nullopt, twoNumbers},
        {"45 three", std::nullopt, twoNumbers},
        {"1e2 3", std::nullopt, twoNumbers},
        {"4.5.5 3", std::nullopt, twoNumbers},
        {". 3", std::nullopt, twoNumbers},
        {"45", std::nullopt, twoNumbers},
        {"45 3 1", std::nullopt, twoNumbers},
        {"", std::nullopt, twoNumbers},
        {"99999999999 3", std::nullopt, twoNumbers},
    };
    for (const Case& c : cases) {
        const TypedAim read = readTypedAim(c.typed);
        EXPECT_EQ(read.aim, c.aim) << c.typed;
        EXPECT_EQ(read.problem, c.problem) << c.typed;
    }
}

}  // namespace
}  // namespace velmora
