#include <gtest/gtest.h>

#include "world/level.hpp"

using namespace velmora;

TEST(InfluenceRadius, FollowsTheMass) {
    EXPECT_FLOAT_EQ(influenceRadiusFor(1.0f), 18.267868f);
    EXPECT_FLOAT_EQ(influenceRadiusFor(100.0f), 182.67868f);
    EXPECT_EQ(influenceRadiusFor(0.0f), 0.0f);
}
