/*
 * Turns the game's requests and ticks into recordings, medals and the ghosts that fly beside the
 * player. A level load rebuilds the ghosts for the level the recorder holds; each tick then moves
 * them and hands a finished attempt to the keeper and the medals. The recorder goes first in both
 * steps, because the rest reads the loaded level and the finished attempt from it.
 */
#include "app/play/attempt_replays.hpp"

#include <algorithm>

#include "storage/user_folders.hpp"

namespace velmora {
namespace {

// The author's ghost in gold beside the player's violet one, its path dimmer.
constexpr Vec3 authorGhostColor{196.0f, 164.0f, 82.0f};
constexpr Vec3 authorTrailColor{112.0f, 94.0f, 48.0f};
// A friend's ghost in teal, apart from both.
constexpr Vec3 friendGhostColor{72.0f, 184.0f, 172.0f};
constexpr Vec3 friendTrailColor{40.0f, 104.0f, 98.0f};

std::filesystem::path replaysFolder() {
    const std::filesystem::path data = userDataFolderFromEnvironment();
    // An empty data folder stays empty: joined to the name it would give a relative path, and
    // replays would land in the working directory.
    return data.empty() ? data : data / replaysFolderName;
}

}  // namespace

AttemptReplays::AttemptReplays(const Game& game, const std::vector<std::string>& campaign,
                               std::ostream& out)
    : keeper(replaysFolder(), out),
      medals(campaign, "levels", replaysFolder(), out),
      recorder(game, VELMORA_VERSION) {
    // The constructor handles no load event, so it does a load's work for the level already in the
    // game.
    prepareGhost();
    medals.levelLoaded(recorder.loadedLevel());
    prepareAuthorGhost(game);
}

// Tried on loads and again on every tick, since the goals may come from a solver after the load.
// Unless the ship is resting no ghost is made, as it would start behind the player.
void AttemptReplays::prepareAuthorGhost(const Game& game) {
    if (authorGhost || game.ship.launchState != LaunchState::Resting || !medals.goals()) {
        return;
    }
    const Level& level = recorder.loadedLevel();
    if (const Goal* top = medals.goals()->top()) {
        authorGhost.emplace(level, goalReplay(level, *top, VELMORA_VERSION));
    }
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
        prepareFriend();
        // Must be emptied first, because prepareAuthorGhost leaves an existing ghost alone; the
        // medals must also know the new level before they are asked for its goals.
        authorGhost.reset();
        medals.levelLoaded(recorder.loadedLevel());
        prepareAuthorGhost(game);
    }
}

void AttemptReplays::afterTick(const Game& game, const GameEvents& events) {
    recorder.afterTick(game, events);
    if (ghost) {
        ghost->follow(game);
    }
    // Goals solved by now are taken up before the author's ghost is tried and before a finished
    // attempt is judged, so both can use them in this tick.
    medals.poll();
    if (friendGhost) {
        friendGhost->follow(game);
    }
    prepareAuthorGhost(game);
    if (authorGhost) {
        authorGhost->follow(game);
    }
    if (const auto finished = recorder.takeFinished()) {
        // A better win flies as the ghost from the next attempt on.
        keeper.take(*finished);
        medals.attemptFinished(*finished);
        // An unproven attempt leaves the earlier proven replay in place.
        if (finished->proven)
            lastFinished = finished->replay;
    }
}

std::optional<GhostPicture> AttemptReplays::ghostPicture() const {
    if (!ghost || !ghost->shown()) {
        return std::nullopt;
    }
    return GhostPicture{ghost->ship().position, ghost->ship().heading, ghost->trail().current()};
}

void AttemptReplays::raceFriend(Replay replay) {
    friendFlight = std::move(replay);
    // friendLine takes its result from friendFlight, so a ghost of the flight just replaced may
    // not stay.
    friendGhost.reset();
}

void AttemptReplays::prepareFriend() {
    friendGhost.reset();
    const Level& level = recorder.loadedLevel();
    if (friendFlight && friendFlight->levelHash == level.contentHash) {
        // The flight is copied, not moved, so that later loads of the same contents can fly it
        // again.
        friendGhost.emplace(level, *friendFlight);
    }
}

std::optional<GhostPicture> AttemptReplays::friendGhostPicture() const {
    if (!friendGhost || !friendGhost->shown()) {
        return std::nullopt;
    }
    return GhostPicture{friendGhost->ship().position, friendGhost->ship().heading,
                        friendGhost->trail().current(), friendGhostColor, friendTrailColor};
}

std::optional<std::string> AttemptReplays::friendLine() const {
    if (!friendGhost || !friendGhost->shown() || friendGhost->flying()) {
        return std::nullopt;
    }
    const RecordedOutcome& end = friendFlight->outcome;
    return "Friend's flight: " + std::string(attemptEndName(end.end)) + ", " +
           std::to_string(end.ticks) + " ticks, score " + std::to_string(end.score);
}

std::optional<GhostPicture> AttemptReplays::authorGhostPicture() const {
    if (!authorGhost || !authorGhost->shown()) {
        return std::nullopt;
    }
    return GhostPicture{authorGhost->ship().position, authorGhost->ship().heading,
                        authorGhost->trail().current(), authorGhostColor, authorTrailColor};
}

}  // namespace velmora
