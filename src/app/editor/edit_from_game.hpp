// E in the game: the level being played opens in the editor, in the same window; what the
// author saves goes to a copy among the player's own levels, never over the campaign.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "render/programs.hpp"

struct GLFWwindow;

namespace velmora {

// Edits the catalogue level of that name until the author leaves. The caller installs its
// own callbacks and window user pointer again afterwards.
void editPlayedLevel(GLFWwindow* window, const Programs& programs, const std::string& name,
                     std::ostream& out);

// Edits one of the player's own levels where it lies; a file the editor may not hold is
// told on `out` in the reader's line and left alone.
void editOwnLevel(GLFWwindow* window, const Programs& programs, const std::filesystem::path& file,
                  std::ostream& out);

}  // namespace velmora
