/*
 * Lays stars on a regular grid over the screen and shifts each by a random offset, from which its
 * brightness also follows. Time serves only as a seed, so the same density and whole second give
 * the same field again.
 */
#include "render/star_field.hpp"

#include <cstdint>
#include <cstdlib>

#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr int screenColumns = static_cast<int>(screenWidth);
constexpr int screenRows = static_cast<int>(screenHeight);
constexpr float jitter = 100.0f;

// From -1 to 0.999 in steps of 0.001.
float randomOffset() {
    return static_cast<float>(std::rand() % 2000) / 1000.0f - 1.0f;
}

bool offScreen(Vec2 p) {
    return p.x <= 0.0f || p.x >= screenWidth || p.y <= 0.0f || p.y >= screenHeight;
}

}  // namespace

StarField generateStars(unsigned density, double time) {
    std::srand(static_cast<unsigned>(static_cast<int>(time)));
    StarField stars;
    if (density == 0) {
        return stars;
    }
    // The product is taken in 64 bits so that a huge density cannot wrap it. Density 2 gives steps
    // of 1280 / 32 = 40 and 720 / 18 = 40.
    const std::uint64_t columnStep = screenColumns / (16 * std::uint64_t{density});
    const std::uint64_t rowStep = screenRows / (9 * std::uint64_t{density});
    // A step of 0 would keep the loops below from ever advancing.
    if (columnStep == 0 || rowStep == 0) {
        return stars;
    }
    for (std::uint64_t bx = 0; bx < screenColumns; bx += columnStep) {
        for (std::uint64_t by = 0; by < screenRows; by += rowStep) {
            const float dx = randomOffset();
            const float dy = randomOffset();
            Star star;
            star.position = {static_cast<float>(bx) + jitter * dx,
                             static_cast<float>(by) + jitter * dy};
            star.offset = {dx, dy};
            star.offsetLength = std::sqrt(dx * dx + dy * dy);
            star.shade = (dx + dy + 2.0f) * 0.25f;
            // Only the first column and row can reach past the left and bottom edges.
            if ((bx == 0 || by == 0) && offScreen(star.position)) {
                // A dropped star has already used its two random numbers, so the stars after it
                // come out the same.
                continue;
            }
            stars.push_back(star);
        }
    }
    return stars;
}

}  // namespace velmora
