// The rest between frames: the monitor's rate when the driver does not wait, a few frames a
// second while nothing moves, and the full rate again as soon as the player does anything.
#include <gtest/gtest.h>

#include "app/platform/frame_pacer.hpp"

using namespace velmora;

TEST(FramePacer, RestsToTheRefreshRateUnlessTheDriverWaits) {
    struct Case {
        double refresh;
        double swapTook;
        bool still;
        double inputAgo;
        std::optional<double> until;  // after a frame started at 10.0, asked at 10.004
    };
    const Case table[] = {
        {0.0, 0.001, false, 99.0, 10.0 + 1.0 / 60.0},     // unknown rate: 60 a second
        {144.0, 0.001, false, 99.0, 10.0 + 1.0 / 144.0},  // the monitor's rate
        {60.0, 0.012, false, 99.0, std::nullopt},         // the driver waited in the swap
        {60.0, 0.001, true, 99.0, 10.0 + 1.0 / stillFramesPerSecond},
        {60.0, 0.012, true, 99.0, 10.0 + 1.0 / stillFramesPerSecond},  // still: rests anyway
        {60.0, 0.001, true, 0.5, 10.0 + 1.0 / 60.0},                   // input half a second ago
        {60.0, 0.012, true, 0.5, std::nullopt},
        {300.0, 0.001, false, 99.0, std::nullopt},  // the frame took its time already
    };
    for (const Case& c : table) {
        SCOPED_TRACE(::testing::Message()
                     << c.refresh << " " << c.swapTook << " " << c.still << " " << c.inputAgo);
        FramePacer pacer(c.refresh);
        pacer.inputAt(10.004 - c.inputAgo);
        pacer.frameStarted(10.0);
        pacer.swapped(10.004 - c.swapTook, 10.004);
        const std::optional<double> until = pacer.restUntil(10.004, c.still);
        ASSERT_EQ(until.has_value(), c.until.has_value());
        if (until) {
            EXPECT_DOUBLE_EQ(*until, *c.until);
        }
    }
}

TEST(FramePacer, InputEndsAStillRest) {
    FramePacer pacer(60.0);
    pacer.frameStarted(5.0);
    pacer.swapped(5.01, 5.011);
    ASSERT_EQ(pacer.restUntil(5.02, true), 5.0 + 1.0 / stillFramesPerSecond);
    pacer.inputAt(5.05);
    EXPECT_EQ(pacer.restUntil(5.05, true), std::nullopt);  // the full rate's rest is over
    pacer.frameStarted(5.05);
    EXPECT_EQ(pacer.restUntil(5.06, true), 5.05 + 1.0 / 60.0);
    // A second without input later the still rest is back.
    pacer.frameStarted(6.06);
    EXPECT_EQ(pacer.restUntil(6.07, true), 6.06 + 1.0 / stillFramesPerSecond);
}
