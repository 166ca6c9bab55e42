// E in the game: the level being played opens in the editor, in the same window; what the
// author saves goes to a copy among the player's own levels, never over the campaign.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/platform/game_graphics.hpp"
#include "rules/input_state.hpp"
#include "settings/settings.hpp"

namespace velmora {

// Edits the catalogue level of that name until the author leaves. The caller installs its
// own callbacks and window user pointer again afterwards. Test flights are flown with
// `input`; `settings` hold the editor's and the game's keys in force and the text size.
void editPlayedLevel(const GameGraphics& graphics, InputState& input, const std::string& name,
                     const Settings& settings, std::ostream& out);

// Edits a copy of a generated level (an endless run's), given as its file's text: it has no
// file in the levels folder to read.
void editGeneratedLevel(const GameGraphics& graphics, InputState& input, const std::string& name,
                        const std::string& text, const Settings& settings, std::ostream& out);

// Edits one of the player's own levels where it lies; a file the editor may not hold is
// told on `out` in the reader's line and left alone.
void editOwnLevel(const GameGraphics& graphics, InputState& input,
                  const std::filesystem::path& file, const Settings& settings, std::ostream& out);

}  // namespace velmora
