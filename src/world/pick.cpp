/*
 * Turns a click, or a step to the next body, into one selected index across the level's planets,
 * moons and black holes. A click tries the three lists in turn and stops at the first disc it
 * falls in, edge included; stepping numbers the lists as one row. Both clear the whole selection
 * before setting an index.
 */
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
                // chosen refers into selection, so the reset has to come before the new index is
                // stored, or it would wipe it.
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
    // Clicks count y from the top, bodies from the bottom: 700 down becomes 20 up.
    const Vec2 point{static_cast<float>(clickX), static_cast<float>(screenHeight - clickY)};
    if (pickFrom(level.planets, point, selection.selectedPlanet, selection))
        return;
    if (pickFrom(level.moons, point, selection.selectedMoon, selection))
        return;
    pickFrom(level.blackHoles, point, selection.selectedBlackHole, selection);
}

void selectNextBody(const Level& level, Selection& selection) {
    const auto planets = static_cast<std::int32_t>(level.planets.size());
    const auto moons = static_cast<std::int32_t>(level.moons.size());
    const auto holes = static_cast<std::int32_t>(level.blackHoles.size());
    // One count over the three lists; -1 is none.
    std::int32_t at = -1;
    if (selection.selectedPlanet >= 0) {
        at = selection.selectedPlanet;
    } else if (selection.selectedMoon >= 0) {
        at = planets + selection.selectedMoon;
    } else if (selection.selectedBlackHole >= 0) {
        at = planets + moons + selection.selectedBlackHole;
    }
    // With 2 planets, 1 moon and 1 hole, at 3 gives 4 < 4, so none; an empty level gives none too.
    const std::int32_t next = at + 1 < planets + moons + holes ? at + 1 : -1;
    selection = Selection{};
    if (next < 0) {
        return;
    }
    if (next < planets) {
        selection.selectedPlanet = next;
    } else if (next < planets + moons) {
        selection.selectedMoon = next - planets;
    } else {
        selection.selectedBlackHole = next - planets - moons;
    }
}

}  // namespace velmora
