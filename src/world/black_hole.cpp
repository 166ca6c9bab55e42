/*
 * Makes a planet's update do nothing and reports it as "Planet".
 */
#include "world/black_hole.hpp"

namespace velmora {

void BlackHole::update() {}

std::string_view BlackHole::typeName() const {
    return "Planet";
}

}  // namespace velmora
