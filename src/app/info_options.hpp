// The two command-line words that answer without starting the game: --help and --version.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// When the first argument is "--help" or "--version", prints the answer and returns the
// exit status; otherwise nothing happens and every argument stays a level name.
std::optional<int> answerInfoOption(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace velmora
