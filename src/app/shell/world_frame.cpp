#include "app/shell/world_frame.hpp"

namespace velmora {

unsigned advanceWorld(Game& game, const Overlays& overlays, const StepObserver& afterEachTick) {
    if (overlays.open()) {
        game.standStill();
        return 0;
    }
    return game.runDueTicks(afterEachTick);
}

}  // namespace velmora
