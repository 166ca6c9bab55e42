/*
 * Serves the game's restart and next-level requests from the player's own levels folder. choose()
 * sets a level aside for the next load(), which uses it up; without a choice load() replays
 * `current` on a restart or moves on through `list`, and LevelLoad::Catalogue hands the request
 * back to the campaign. `current` changes only in load() and stop(), so between them it names the
 * level being played even if its file leaves the folder.
 */
#include "app/play/own_level_play.hpp"

#include <ostream>
#include <sstream>
#include <utility>

#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {

std::optional<Level> loadOwnLevel(const OwnLevel& own, std::ostream& out) {
    std::ostringstream remarks;
    Level level = readLevelFile(own.file.string(), remarks);
    // A remark from the reader refuses the level even when it came out playable; the first line of
    // the remarks is what the player is told.
    if (!level.playable() || !remarks.str().empty()) {
        const std::string said = remarks.str();
        out << (said.empty()
                    ? "Error: your level " + quotedName(own.name) + " can no longer be played"
                    : said.substr(0, said.find('\n')))
            << '\n';
        return std::nullopt;
    }
    level.name = ownLevelKey(own.name);
    out << "Loading your level: " << shownName(own.file.string()) << '\n';
    return level;
}

OwnLevelPlay::OwnLevelPlay(std::filesystem::path folder, std::ostream& out)
    : folder(std::move(folder)), out(out) {
    refresh();
}

void OwnLevelPlay::refresh() {
    list = listOwnLevels(folder);
}

void OwnLevelPlay::choose(std::size_t index) {
    if (index < list.size())
        chosen = list[index];
}

void OwnLevelPlay::stop() {
    current.reset();
    chosen.reset();
}

std::optional<std::size_t> OwnLevelPlay::playingRow() const {
    for (std::size_t i = 0; current && i < list.size(); ++i) {
        if (list[i].file == current->file)
            return i;
    }
    return std::nullopt;
}

LevelLoad OwnLevelPlay::load(Level& level, bool restart) {
    // Taken out before anything can fail, so a choice counts for one request and a level that
    // cannot be read is not tried again at the next.
    std::optional<OwnLevel> wanted = std::exchange(chosen, std::nullopt);
    if (!wanted && current && restart) {
        wanted = current;
    } else if (!wanted && current) {
        // A level gone from the folder meanwhile is followed by the list's first.
        const std::optional<std::size_t> row = playingRow();
        if (list.empty()) {
            current.reset();
            return LevelLoad::Catalogue;
        }
        // With three levels, row 0 is followed by 1, and row 2 wraps to 0 because 2 + 1 is not
        // below 3.
        wanted = list[row && *row + 1 < list.size() ? *row + 1 : 0];
    }
    if (!wanted)
        return LevelLoad::Catalogue;

    std::optional<Level> fresh = loadOwnLevel(*wanted, out);
    // Compared before `current` is replaced below; afterwards the two would match for whatever was
    // loaded.
    const bool same = current && current->file == wanted->file;
    if (!fresh) {
        current.reset();
        // Where the campaign was: its level again, or the catalogue's own way on.
        return level.loadFromCatalog(levelIndex) ? LevelLoad::Another : LevelLoad::Catalogue;
    }
    level = std::move(*fresh);
    current = std::move(wanted);
    return same && restart ? LevelLoad::Same : LevelLoad::Another;
}

}  // namespace velmora
