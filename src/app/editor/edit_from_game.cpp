/*
 * Opens the editor inside the running game's window. A catalogue level is read from its file and a
 * generated one is parsed from its text; both must pass one check, and then go to the editor as a
 * copy at a free path. The player's own level skips the copy: it opens under its own path,
 * together with the text found on disk.
 */
#include "app/editor/edit_from_game.hpp"

#include <ostream>
#include <sstream>

#include "app/editor/editor_entry.hpp"
#include "app/editor/editor_window.hpp"
#include "app/hud/access_text.hpp"
#include "editor/level_saving.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

// The level's records when the editor may hold them; else the reader's first line, told.
std::optional<LevelFile> editableRecords(const Level& level, const std::string& said,
                                         const LevelFile& records, std::ostream& out) {
    // Anything the reader said refuses the level, even a remark on one that could be played. With
    // "A\nB\n" in `said`, "A\n" is told.
    if (!level.playable() || !said.empty()) {
        out << (said.empty() ? "Error: the level cannot be edited\n"
                             : said.substr(0, said.find('\n') + 1));
        return std::nullopt;
    }
    return records;
}

void editCopy(const GameGraphics& graphics, InputState& input, const std::string& name,
              const LevelFile& records, const Settings& settings, std::ostream& out) {
    const std::filesystem::path folder = ownLevelsFolder();
    // Without a folder of the player's own, the copy goes beside the game's working folder.
    const std::filesystem::path copy = freeLevelPath(folder.empty() ? "." : folder, name);
    LevelEditor editor(records, copy.string());
    // The copy has no file yet, so no text on disk is handed over for it.
    runEditorIn(graphics, input, editor, copy, std::nullopt, settings.keys,
                settings.display.uiScale, textColourOf(settings.comfort.textColour), out);
}

}  // namespace

void editPlayedLevel(const GameGraphics& graphics, InputState& input, const std::string& name,
                     const Settings& settings, std::ostream& out) {
    std::ostringstream messages;
    LevelFile records;
    const Level level = readLevelFile("levels/" + name + ".lvl", messages, records);
    if (const auto editable = editableRecords(level, messages.str(), records, out)) {
        editCopy(graphics, input, name, *editable, settings, out);
    }
}

void editGeneratedLevel(const GameGraphics& graphics, InputState& input, const std::string& name,
                        const std::string& text, const Settings& settings, std::ostream& out) {
    std::ostringstream messages;
    // Filled by the reader beside the Level: the Level answers whether it can be played, the
    // records are what the editor changes.
    LevelFile records;
    // There is no file behind the text; the name with ".lvl" stands in for one when the parser is
    // called.
    const Level level = parseLevel(text, name + ".lvl", messages, records);
    if (const auto editable = editableRecords(level, messages.str(), records, out)) {
        editCopy(graphics, input, name, *editable, settings, out);
    }
}

void editOwnLevel(const GameGraphics& graphics, InputState& input,
                  const std::filesystem::path& file, const Settings& settings, std::ostream& out) {
    // On a refusal the reason is already on `out`, so nothing is added here. A path without a file
    // gives a new level.
    const std::optional<EditorStart> start = editorStartFor(file.string(), out);
    if (!start) {
        return;
    }
    LevelEditor editor(start->level, file.string());
    runEditorIn(graphics, input, editor, file, start->onDisk, settings.keys,
                settings.display.uiScale, textColourOf(settings.comfort.textColour), out);
}

}  // namespace velmora
