// app/editor/: the editor's window, --edit and E. Uses app/platform, app/hud, editor.
//
// The editor in the game's window: the level drawn as the game draws it, the editor's
// marks and panel over it, the mouse and keys, saving, and the test flight.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/platform/game_graphics.hpp"
#include "editor/level_editor.hpp"
#include "rules/input_state.hpp"
#include "settings/key_bindings.hpp"

namespace velmora {

// Edits until the author leaves; `onDisk` is the file's text as it was read (nothing for
// a new file). Saves and their failures are also told on `out`. The exit status: 0, or
// -1 when no window could be had. The test flight is flown with `input`.
int runEditorWindow(InputState& input, LevelEditor& editor, const std::filesystem::path& file,
                    std::optional<std::string> onDisk, std::ostream& out);

// The same in a window that is already open with its programs and glyphs (E in the game).
// Installs the editor's callbacks and window user pointer; the caller puts its own back.
// `uiScale` is the player's text size, before the screen's own scale; `textColor` the
// colour the player chose for texts.
void runEditorIn(const GameGraphics& graphics, InputState& input, LevelEditor& editor,
                 const std::filesystem::path& file, std::optional<std::string> onDisk,
                 const KeyBindings& keys, float uiScale, Vec3 textColor, std::ostream& out);

}  // namespace velmora
