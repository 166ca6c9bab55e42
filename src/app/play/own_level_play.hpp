// Playing the player's own levels in the game: the list the level select shows after the
// campaign, the one being played, and its loading when the game restarts or moves on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "levels/own_levels.hpp"
#include "rules/game.hpp"

namespace velmora {

// An own level read whole from its file, named by its key, and "Loading your level: FILE"
// said; nothing, and one line saying why, when the file is gone or can no longer be played.
std::optional<Level> loadOwnLevel(const OwnLevel& own, std::ostream& out);

class OwnLevelPlay {
  public:
    // `folder`: the player's levels folder (empty: there are none); lines go to `out`.
    OwnLevelPlay(std::filesystem::path folder, std::ostream& out);

    // Reads the folder again: the editor may have saved a level since.
    void refresh();
    const std::vector<OwnLevel>& levels() const { return list; }

    // The next restart or next-level request plays this level of the list.
    void choose(std::size_t index);
    // Back to the campaign: the next request goes to the catalogue.
    void stop();
    // The level being played, while it is one of these; its row in the list, while the
    // folder still holds it.
    const std::optional<OwnLevel>& playing() const { return current; }
    std::optional<std::size_t> playingRow() const;

    // The game's level source: a chosen level, the one being played again (restart), or
    // the next one of the list, wrapping (next level). A file that cannot be played any
    // more is told, and the campaign's current level is played instead.
    LevelLoad load(Level& level, bool restart);

  private:
    std::filesystem::path folder;
    std::ostream& out;
    std::vector<OwnLevel> list;
    std::optional<OwnLevel> current;
    std::optional<OwnLevel> chosen;
};

}  // namespace velmora
