/*
 * Turns a body's kind into words for messages; a value outside the four kinds falls through to a
 * neutral word.
 */
#include "editor/edited_body.hpp"

namespace velmora {

std::string_view kindName(EditKind kind) {
    switch (kind) {
        case EditKind::PointMass:
            return "point mass";
        case EditKind::Planet:
            return "planet";
        case EditKind::Moon:
            return "moon";
        case EditKind::BlackHole:
            return "black hole";
    }
    return "body";
}

}  // namespace velmora
