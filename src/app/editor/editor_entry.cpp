/*
 * Decides what the editor starts with when the program is run with --edit, and under which path it
 * saves. The file is first turned into a start state: a new level, or the records with the file's
 * text, or a refusal told on `out`. A file already in the shipped folder is then swapped for a
 * free path in the player's own folder, unless --in-place is given, and the editor window runs
 * until its exit status comes back.
 */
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
    // Looks at the path itself without following a link, so a link whose target is gone counts as
    // present and goes to the reader instead of starting a new level.
    const auto status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return EditorStart{LevelEditor::newLevel(), std::nullopt};
    }
    std::ostringstream messages;
    EditorStart start;
    const Level level = readLevelFile(file, messages, start.level);
    const std::string said = messages.str();
    // A remark on a playable level refuses it too, not just an error.
    if (!said.empty() || !level.playable()) {
        std::string first = said.empty() ? shownName(file) + ": the level cannot be played"
                                         : said.substr(0, said.find('\n'));
        // A message of fixed text comes with the line that says where it arose.
        if (isFixedLevelMessage(first)) {
            // The search starts just after the first line's break, so it finds the end of the
            // second line: "A\nB\nC\n" gives "A\nB".
            if (const std::size_t end = said.find('\n', first.size() + 1); end != said.npos) {
                first = said.substr(0, end);
            }
        }
        // The reader's "Could not open" (a pipe, a folder, no permission) is an error here
        // too, and says so as the other refusals do.
        out << (first.starts_with("Error: ") ? "" : "Error: ") << first << '\n';
        return std::nullopt;
    }
    // Read after the level was accepted; an empty onDisk is thus left to mean that there was no
    // file.
    start.onDisk = textOnDisk(file);
    return start;
}

bool inShippedLevels(const std::filesystem::path& file, const std::filesystem::path& shipped) {
    std::error_code error;
    // Links and ".." are resolved in the folder, so levels/../levels/a.lvl still counts as
    // shipped. The folders must be equal: a file in a subfolder does not count.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(
        std::filesystem::absolute(file, error).parent_path(), error);
    const std::filesystem::path levels = std::filesystem::weakly_canonical(shipped, error);
    return !error && std::filesystem::is_directory(levels, error) && folder == levels;
}

std::optional<int> answerEditOption(const std::vector<std::string>& arguments, InputState& input,
                                    std::ostream& out) {
    // --edit counts only as the first argument; anywhere else the arguments are left for others to
    // answer.
    if (arguments.empty() || arguments.front() != "--edit")
        return std::nullopt;
    std::vector<std::string> files;
    bool inPlace = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // Accepted before or after the file. Any other word counts as a file, so a mistyped option
        // makes two files and ends in the error below.
        if (arguments[i] == "--in-place")
            inPlace = true;
        else
            files.push_back(arguments[i]);
    }
    if (files.size() != 1) {
        out << "Error: --edit takes one level file: velmora --edit FILE.lvl [--in-place]\n";
        return 1;
    }
    const std::string& file = files.front();
    const auto start = editorStartFor(file, out);
    if (!start)
        return 1;
    // Without onDisk the file is new, and a new level is edited under the path given, even in the
    // shipped folder.
    if (!inPlace && start->onDisk && inShippedLevels(file, "levels")) {
        const std::filesystem::path folder = ownLevelsFolder();
        const std::filesystem::path copy = freeLevelPath(
            folder.empty() ? "." : folder, std::filesystem::path(file).stem().string());
        // Flushed so that the new path can be read before the window opens and the editor takes
        // over.
        out << "Editing a copy of " << shownName(file) << ": it saves as "
            << shownName(copy.string()) << " (--in-place edits the shipped file itself)\n"
            << std::flush;
        LevelEditor editor(start->level, copy.string());
        return runEditorWindow(input, editor, copy, std::nullopt, out);
    }
    LevelEditor editor(start->level, file);
    return runEditorWindow(input, editor, file, start->onDisk, out);
}

}  // namespace velmora
