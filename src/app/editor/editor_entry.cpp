#include "app/editor/editor_entry.hpp"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "app/editor/editor_window.hpp"
#include "editor/level_saving.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {

std::optional<EditorStart> editorStartFor(const std::string& file, std::ostream& out) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return EditorStart{LevelEditor::newLevel(), std::nullopt};
    }
    std::ostringstream messages;
    EditorStart start;
    const Level level = readLevelFile(file, messages, start.level);
    const std::string said = messages.str();
    if (!said.empty() || !level.playable()) {
        std::string first = said.empty() ? shownName(file) + ": the level cannot be played"
                                         : said.substr(0, said.find('\n'));
        // A message of fixed text comes with the line that says where it arose.
        if (isFixedLevelMessage(first)) {
            if (const std::size_t end = said.find('\n', first.size() + 1); end != said.npos) {
                first = said.substr(0, end);
            }
        }
        // The reader's "Could not open" (a pipe, a folder, no permission) is an error here
        // too, and says so as the other refusals do.
        out << (first.starts_with("Error: ") ? "" : "Error: ") << first << '\n';
        return std::nullopt;
    }
    start.onDisk = textOnDisk(file);
    return start;
}

std::optional<int> answerEditOption(const std::vector<std::string>& arguments, InputState& input,
                                    std::ostream& out) {
    if (arguments.empty() || arguments.front() != "--edit")
        return std::nullopt;
    if (arguments.size() != 2) {
        out << "Error: --edit takes one level file: velmora --edit FILE.lvl\n";
        return 1;
    }
    const auto start = editorStartFor(arguments[1], out);
    if (!start)
        return 1;
    LevelEditor editor(start->level, arguments[1]);
    return runEditorWindow(input, editor, arguments[1], start->onDisk, out);
}

}  // namespace velmora
