// Where the game font is looked for: its own place in the data folder first, then where the
// system's font package installs it, so a build that nobody linked a font into still draws
// its text.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The path of the game font, relative to the working directory.
inline constexpr const char* fontPath = "gui/nasaliza.ttf";

// The Debian package whose font the game uses when its own path holds none.
inline constexpr const char* fontPackage = "fonts-play";

// The paths tried in order: `fontPath`, then the font file this build was configured with,
// then where fonts-play puts it on Debian; each once.
std::vector<std::string> fontCandidates();

// The one line that says no font was found: the paths tried and the package to install.
std::string missingFontLine(const std::vector<std::string>& tried);

}  // namespace velmora
