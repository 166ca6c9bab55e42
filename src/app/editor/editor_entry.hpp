// `velmora --edit FILE`: the editor on one level file, without the catalogue.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "editor/level_editor.hpp"
#include "rules/input_state.hpp"

namespace velmora {

// The level to edit from FILE: a new level when there is no such file; nothing, after
// the reader's first line on `out`, when the file is there but not a level the editor
// may hold (unreadable, not valid, or drawing a remark of the reader).
struct EditorStart {
    LevelFile level;
    // The file's text, for a file that was there.
    std::optional<std::string> onDisk;
};
std::optional<EditorStart> editorStartFor(const std::string& file, std::ostream& out);

// Whether the file lies in the shipped levels folder (`shipped`, the game's ./levels).
bool inShippedLevels(const std::filesystem::path& file, const std::filesystem::path& shipped);

// Nothing when the arguments do not ask for the editor; else the exit status. A file of
// the shipped levels is edited as a copy among the player's own levels, unless
// --in-place is given. The test flight is flown with `input`.
std::optional<int> answerEditOption(const std::vector<std::string>& arguments, InputState& input,
                                    std::ostream& out);

}  // namespace velmora
