#include "world/level.hpp"

#include <algorithm>
#include <functional>

namespace velmora {
namespace {

// The element of `list` that `body` points at, or null. Constant time: a body pointer is
// placed by its address alone, so copying a level stays linear in its bodies.
template <typename T>
const T* elementOf(const PointMass* body, const std::vector<T>& list) {
    if (body == nullptr || list.empty()) {
        return nullptr;
    }
    // std::less orders pointers into different lists too, where the built-in < does not.
    const std::less<const PointMass*> before;
    const PointMass* first = &list.front();
    const PointMass* last = &list.back();
    if (before(body, first) || before(last, body)) {
        return nullptr;
    }
    // Inside the list's storage the only PointMass parts are those of its elements.
    return static_cast<const T*>(body);
}

// Maps a pointer into one of `from`'s body lists to the same element of `to`.
PointMass* rebind(const PointMass* body, const Level& from, Level& to) {
    auto find = [&](const auto& source, auto& target) -> PointMass* {
        if (const auto* element = elementOf(body, source)) {
            return &target[static_cast<std::size_t>(element - source.data())];
        }
        return nullptr;
    };
    if (PointMass* p = find(from.pointMasses, to.pointMasses))
        return p;
    if (PointMass* p = find(from.planets, to.planets))
        return p;
    if (PointMass* p = find(from.moons, to.moons))
        return p;
    if (PointMass* p = find(from.blackHoles, to.blackHoles))
        return p;
    return nullptr;
}

}  // namespace

Level Level::clone() const {
    Level copy;
    copy.name = name;
    copy.valid = valid;
    copy.score = score;
    copy.contentHash = contentHash;
    copy.text = text;
    copy.pointMasses = pointMasses;
    copy.planets = planets;
    copy.moons = moons;
    copy.blackHoles = blackHoles;
    copy.boxes = boxes;
    for (Moon& moon : copy.moons) {
        moon.parent = static_cast<Planet*>(rebind(moon.parent, *this, copy));
    }
    copy.registry.reserve(registry.size());
    for (const PointMass* body : registry) {
        copy.registry.push_back(rebind(body, *this, copy));
    }
    for (Box& box : copy.boxes) {
        for (PointMass*& body : box.attractors) {
            body = rebind(body, *this, copy);
        }
    }
    return copy;
}

void Level::registerBodies() {
    for (PointMass& body : pointMasses) registry.push_back(&body);
    for (Planet& body : planets) registry.push_back(&body);
    for (Moon& body : moons) registry.push_back(&body);
    for (BlackHole& body : blackHoles) registry.push_back(&body);
    PointMass& start = planets.at(0);
    PointMass& target = planets.at(1);
    start.setMark(100);
    target.setMark(100);
}

void Level::stepWorld() {
    for (PointMass& body : pointMasses) body.step();
    for (Planet& body : planets) body.step();
    for (Moon& body : moons) body.step();
    for (Box& body : boxes) body.step();
}

}  // namespace velmora
