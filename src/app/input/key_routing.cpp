#include "app/input/key_routing.hpp"

#include "app/input/key_table.hpp"

namespace velmora {

void routeKey(Overlays& overlays, InputState& input, WindowActions& window, int key, int action,
              std::uint32_t current, std::size_t levelCount) {
    if (!handleOverlayKey(overlays, key, action, current, levelCount)) {
        handleKey(input, window, key, action);
    }
}

}  // namespace velmora
