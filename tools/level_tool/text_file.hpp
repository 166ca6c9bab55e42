// Writing a text file: a regular file (or none yet) in one piece, through a temporary file
// beside it renamed into place, so a failed write leaves no partial file; a device, a pipe
// or "-" (standard output) as it is.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// Empty on success; otherwise why the file could not be written.
std::optional<std::string> writeTextFile(const std::string& path, const std::string& text);

}  // namespace velmora
