// Writing a text file in one piece: to a temporary file beside it, then renamed into place,
// so a failed write leaves no partial file.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// Empty on success; otherwise why the file could not be written.
std::optional<std::string> writeTextFile(const std::string& path, const std::string& text);

}  // namespace velmora
