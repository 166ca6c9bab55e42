// A small level with every kind of body and the game around it, for drawing tests.
#pragma once

#include <string_view>

#include "rules/game.hpp"

namespace velmora::test {

// Start planet 0 (reddish, radius 30) at (200, 360); target planet 1 at (1080, 360);
// unmarked planets 2 (radius 45, at (640, 200)) and 3; a moon round planet 1 and one
// round planet 2; a black hole of mass 120 at (420, 560); two point masses.
inline constexpr std::string_view busyLevel = R"(2
300 640 620 0 0
200 1150 120 0 0
4
100 30 1.0 0.35 0.2 200 360 0 0
80 25 0.3 0.8 0.4 1080 360 0 0
150 45 0.85 0.75 0.55 640 200 0 0
60 20 0.4 0.6 0.9 900 560 0 0
2
5 8 0.7 0.7 0.7 1 60 90 0
4 6 0.9 0.6 0.6 2 90 200 1
1
120 420 560 0 0
)";

struct TestScene {
    explicit TestScene(std::string_view levelText = busyLevel);
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    Level level;
    InputState input;
    Game game;
};

}  // namespace velmora::test
