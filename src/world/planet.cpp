/*
 * Counts a started mark up by one per update until 100; a mark of 0 waits for setMark().
 */
#include "world/planet.hpp"

namespace velmora {

void Planet::update() {
    advanceMark();
}

void Planet::setMark(unsigned value) {
    if (mark == 0) {
        mark = value;
    }
}

std::string_view Planet::typeName() const {
    return "Planet";
}

void Planet::advanceMark() {
    if (mark >= 1 && mark <= 99) {
        ++mark;
    }
}

}  // namespace velmora
