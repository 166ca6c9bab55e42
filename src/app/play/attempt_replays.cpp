#include "app/play/attempt_replays.hpp"

#include <algorithm>

#include "storage/user_folders.hpp"

namespace velmora {

AttemptReplays::AttemptReplays(const Game& game, std::ostream& out)
    : keeper(
          [] {
              const std::filesystem::path data = userDataFolderFromEnvironment();
              return data.empty() ? data : data / replaysFolderName;
          }(),
          out),
      recorder(game, VELMORA_VERSION) {
    prepareGhost();
}

void AttemptReplays::prepareGhost() {
    ghost.reset();
    const Level& level = recorder.loadedLevel();
    if (auto best = keeper.bestWin(level.name, level.contentHash)) {
        ghost.emplace(level, std::move(*best));
    }
}

void AttemptReplays::afterRequest(const Game& game, const GameEvents& events) {
    recorder.afterRequest(game, events);
    if (std::ranges::any_of(events, [](const GameEvent& event) {
            return event.kind == GameEventKind::LevelLoaded;
        })) {
        // A win of the attempt before is the ghost of the next one.
        prepareGhost();
    }
}

void AttemptReplays::afterTick(const Game& game, const GameEvents& events) {
    recorder.afterTick(game, events);
    if (ghost) {
        ghost->follow(game);
    }
    if (const auto finished = recorder.takeFinished()) {
        // A better win flies as the ghost from the next attempt on.
        keeper.take(*finished);
    }
}

std::optional<GhostPicture> AttemptReplays::ghostPicture() const {
    if (!ghost || !ghost->shown()) {
        return std::nullopt;
    }
    return GhostPicture{ghost->ship().position, ghost->ship().heading, ghost->trail().current()};
}

}  // namespace velmora
