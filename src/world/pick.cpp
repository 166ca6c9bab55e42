#include "world/pick.hpp"

#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

template <typename Body>
bool pickFrom(const std::vector<Body>& bodies, Vec2 point, std::int32_t& chosen,
              Selection& selection) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (length(point - bodies[i].position) <= bodies[i].radius) {
            const auto index = static_cast<std::int32_t>(i);
            if (chosen == index) {
                chosen = -1;
            } else {
                selection = Selection{};
                chosen = index;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

void pickBody(const Level& level, double clickX, double clickY, Selection& selection) {
    const Vec2 point{static_cast<float>(clickX), static_cast<float>(screenHeight - clickY)};
    if (pickFrom(level.planets, point, selection.selectedPlanet, selection))
        return;
    if (pickFrom(level.moons, point, selection.selectedMoon, selection))
        return;
    pickFrom(level.blackHoles, point, selection.selectedBlackHole, selection);
}

}  // namespace velmora
