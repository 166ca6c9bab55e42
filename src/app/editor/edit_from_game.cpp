#include "app/editor/edit_from_game.hpp"

#include <ostream>
#include <sstream>

#include "app/editor/editor_entry.hpp"
#include "app/editor/editor_window.hpp"
#include "editor/level_saving.hpp"
#include "levels/level_reader.hpp"

namespace velmora {

void editPlayedLevel(const GameGraphics& graphics, InputState& input, const std::string& name,
                     std::ostream& out) {
    std::ostringstream messages;
    LevelFile records;
    const Level level = readLevelFile("levels/" + name + ".lvl", messages, records);
    if (!level.playable() || !messages.str().empty()) {
        const std::string said = messages.str();
        out << (said.empty() ? "Error: the level cannot be edited\n"
                             : said.substr(0, said.find('\n') + 1));
        return;
    }
    const std::filesystem::path folder = ownLevelsFolder();
    // Without a folder of the player's own, the copy goes beside the game's working folder.
    const std::filesystem::path copy = freeLevelPath(folder.empty() ? "." : folder, name);
    LevelEditor editor(records, copy.string());
    runEditorIn(graphics, input, editor, copy, std::nullopt, out);
}

void editOwnLevel(const GameGraphics& graphics, InputState& input,
                  const std::filesystem::path& file, std::ostream& out) {
    const std::optional<EditorStart> start = editorStartFor(file.string(), out);
    if (!start) {
        return;
    }
    LevelEditor editor(start->level, file.string());
    runEditorIn(graphics, input, editor, file, start->onDisk, out);
}

}  // namespace velmora
