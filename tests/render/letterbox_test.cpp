// The playfield's fit to windows of every shape, and window points back to the screen.
#include "render/letterbox.hpp"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Letterbox, ThePlayfieldKeepsItsProportionsCentredInAnyWindow) {
    struct Case {
        int width, height;
        Playfield field;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},     // the game's own window: covered whole
        {1920, 1080, {0, 0, 1920, 1080}},   // fullscreen on a screen of the same shape
        {900, 700, {0, 97, 900, 506}},      // taller: bands above and below
        {2000, 720, {360, 0, 1280, 720}},   // wider: bands left and right
        {1366, 768, {0, 0, 1365, 768}},     // a shade wider: a one-pixel band
        {1920, 1200, {0, 60, 1920, 1080}},  // 16:10
        {640, 1000, {0, 320, 640, 360}},    // portrait
        {3, 1, {0, 0, 2, 1}},               // tiny, rounded to the nearest pixel
        {0, 0, {0, 0, 0, 0}},               // minimised
        {1280, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitPlayfield(c.width, c.height), c.field) << c.width << "x" << c.height;
        const Playfield f = fitPlayfield(c.width, c.height);
        if (f.width > 0) {
            // Equal scales within the rounding of one pixel: circles stay round.
            const double sx = f.width / 1280.0;
            const double sy = f.height / 720.0;
            EXPECT_NEAR(sx, sy, 1.0 / 720.0 + 1e-12) << c.width << "x" << c.height;
        }
    }
}

TEST(Letterbox, WindowPointsMapOntoTheScreenThroughTheFit) {
    struct Case {
        double x, y;
        int width, height;
        double screenX, screenY;
    };
    const Case cases[] = {
        {960.0, 540.0, 1920, 1080, 640.0, 360.0},
        {0.0, 97.0, 900, 700, 0.0, 0.0},            // the playfield's top-left corner
        {900.0, 603.0, 900, 700, 1280.0, 720.0},    // its bottom-right corner
        {450.0, 20.0, 900, 700, 640.0, -109.5652},  // above it, in the band
        {1000.0, 360.0, 2000, 720, 640.0, 360.0},
        {5.0, 5.0, 0, 0, -1.0, -1.0},  // an empty window has no screen
    };
    for (const Case& c : cases) {
        const ScreenPoint p = playfieldPoint(c.x, c.y, c.width, c.height);
        EXPECT_NEAR(p.x, c.screenX, 0.01) << c.x << "," << c.y << " in " << c.width;
        EXPECT_NEAR(p.y, c.screenY, 0.01) << c.x << "," << c.y << " in " << c.width;
    }
}
