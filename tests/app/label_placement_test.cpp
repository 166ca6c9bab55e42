// The pointer to a ship beyond the screen over every shipped level and a sample of generated
// ones: wherever the ship leaves the screen, its label and its arrow stand clear of every
// body's disc and of every text box of the HUD, at the smallest and the largest text size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/hud/assist_drawing.hpp"
#include "app/hud/screen_layout.hpp"
#include "generator/generator.hpp"
#include "levels/level_reader.hpp"
#include "render/ship_locator.hpp"
#include "rules/body_discs.hpp"
#include "rules/hud_boxes.hpp"
#include "support/font_measure.hpp"

namespace velmora {
namespace {

using test_font::measure;

// A level to test with the name used in failure messages; endless marks the generated ones, for
// which the HUD's text boxes are asked separately.
struct Sky {
    std::string name;
    Level level;
    bool endless = false;
};

// Collects the level files of the source tree, then what the generator yields for five
// difficulties and six seeds each, at most 30 levels.
std::vector<Sky> shippedAndGenerated() {
    std::vector<Sky> skies;
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/levels")) {
        if (entry.path().extension() == ".lvl") {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order; sorting keeps the order of the failures the same
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ostringstream quiet;
        skies.push_back({file.stem().string(), readLevelFile(file.string(), quiet), false});
    }
    for (std::uint32_t difficulty = 1; difficulty <= 5; ++difficulty) {
        for (std::uint64_t seed : {1u, 26u, 51u, 77u, 1000u, 1021u}) {
            // A seed may yield no level and is then passed over; the test sets a lower limit on
            // the total.
            if (const auto generated = generateLevel({seed, difficulty})) {
                Level level = loadGenerated(*generated);
                // The name is copied before the level is moved from, because a braced list is
                // evaluated from left to right.
                skies.push_back({level.name, std::move(level), true});
            }
        }
    }
    return skies;
}

// Ship positions beyond every edge, every 40 units along it, just across and far out, and
// beyond each corner.
std::vector<Vec2> shipsBeyondTheScreen() {
    // Each distance gives 33 places along the top and bottom, 19 along the sides and 4 at the
    // corners: 66 + 38 + 4 = 108, so 216 in all.
    std::vector<Vec2> ships;
    for (const float out : {30.0f, 300.0f}) {
        for (float x = 0.0f; x <= 1280.0f; x += 40.0f) {
            ships.push_back({x, 720.0f + out});
            ships.push_back({x, -out});
        }
        for (float y = 0.0f; y <= 720.0f; y += 40.0f) {
            ships.push_back({-out, y});
            ships.push_back({1280.0f + out, y});
        }
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1280, 0}, Vec2{0, 720}, Vec2{1280, 720}}) {
            // The sign pushes outward on both axes: with 30 units, the corner (1280, 0) becomes
            // (1310, -30).
            ships.push_back(corner + Vec2{corner.x > 0 ? out : -out, corner.y > 0 ? out : -out});
        }
    }
    return ships;
}

// The upright box around the arrow's three points. It covers more than the triangle, so the check
// made with it is the stricter one.
Rect boundsOf(const std::array<Vec2, 3>& a) {
    const float left = std::min({a[0].x, a[1].x, a[2].x});
    const float bottom = std::min({a[0].y, a[1].y, a[2].y});
    return {left, bottom, std::max({a[0].x, a[1].x, a[2].x}) - left,
            std::max({a[0].y, a[1].y, a[2].y}) - bottom};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(LabelPlacement, TheLocatorKeepsClearOfEveryBodyAndTextOnEveryLevel) {
    const std::vector<Sky> skies = shippedAndGenerated();
    // Without a lower limit, a missing level or a generator that gives up would let the test pass
    // on little or nothing.
    ASSERT_GE(skies.size(), 15u + 25u);
    const std::vector<Vec2> ships = shipsBeyondTheScreen();
    for (const float size : {1.0f, largestTextSize}) {
        // The widest label, as the game draws it.
        const float scale = 0.4f * size;
        const float padding = 6.0f * size;
        // Padding is added on both sides and everything grows with the text size: at size 1 the
        // height is 48 * 0.4 + 2 * 6 = 31.2.
        const Vec2 labelSize{measure(locatorText(9999.0f, true, 5), scale) + 2.0f * padding,
                             48.0f * scale + 2.0f * padding};
        for (const Sky& sky : skies) {
            SCOPED_TRACE(sky.name + " at size " + std::to_string(size));
            const std::vector<BodyDisc> bodies = bodyDiscs(sky.level);
            std::vector<ScreenDisc> discs;
            for (const BodyDisc& b : bodies) {
                discs.push_back({{b.x, b.y}, b.radius});
            }
            std::vector<Rect> texts = hudKeepOut(sky.level.name.size(), sky.endless, size);
            // The hint line at the bottom, the longest line shown in flight there.
            for (const PlacedText& line :
                 layoutBottomLines({"Stuck? I: a hint   shaded: the half that holds the widest "
                                    "window of winning aims"},
                                   size, measure)) {
                texts.push_back(textBox(line, measure));
            }
            // The same boxes in the type placeLocator takes. The Rect list is kept for the check
            // below, which uses this file's own overlap test and not the placement's verdict.
            std::vector<ScreenBox> keepOut;
            for (const Rect& r : texts) {
                keepOut.push_back({r.x, r.y, r.width, r.height});
            }
            int misplaced = 0;
            for (const Vec2 ship : ships) {
                const auto placed = placeLocator(ship, labelSize, keepOut, discs);
                // Fatal, because the result is dereferenced right after.
                ASSERT_TRUE(placed.has_value());
                const Rect label{placed->label.x, placed->label.y, placed->label.width,
                                 placed->label.height};
                const Rect arrow = boundsOf(placed->arrow);
                const bool clear = !overlapsAnyDisc(label, bodies) &&
                                   !overlapsAnyDisc(arrow, bodies) &&
                                   std::none_of(texts.begin(), texts.end(), [&](const Rect& t) {
                                       return overlaps(t, label) || overlaps(t, arrow);
                                   });
                // The count rises only for a misplaced label, and just the first three per level
                // and size are described, so one bad level does not flood the output with up to
                // 216 messages.
                if (!clear && misplaced++ < 3) {
                    ADD_FAILURE() << "ship at " << ship.x << ", " << ship.y << ": label at "
                                  << label.x << ", " << label.y << ", arrow at " << arrow.x << ", "
                                  << arrow.y;
                }
                // Being clear of bodies and texts is not enough, as a label pushed off the screen
                // would pass that check too.
                EXPECT_TRUE(placed->label.inside(1280.0f, 720.0f));
            }
        }
    }
}

}  // namespace
}  // namespace velmora
