#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "generator/endless_play.hpp"

namespace velmora {
namespace {

// Leaving a run while its next level is being generated stops the generation; nothing is
// left running on the run's state.
TEST(EndlessPlay, EndsWhileGenerating) {
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        EndlessPlay play(seed, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * seed));
        Level level;
        EXPECT_FALSE(play.load(level, true));
    }
}

}  // namespace
}  // namespace velmora
