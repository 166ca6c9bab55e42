// An action of the one table happening: pressed, repeating while held (as a keyboard's key
// repeats), or let go. What every table after the edge switches on.
#pragma once

#include "settings/key_action.hpp"

namespace velmora {

enum class Phase { Press, Repeat, Release };

struct ActionEvent {
    KeyAction action;
    Phase phase;
    bool operator==(const ActionEvent&) const = default;
};

}  // namespace velmora
