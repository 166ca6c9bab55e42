// Writing a picture as a PNG file in one piece: to a temporary file beside it, then
// renamed into place, so a failed write leaves no partial file.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

namespace velmora {

// Empty on success; otherwise why the file could not be written, e.g.
// "cannot write out/map.png: No such file or directory".
std::optional<std::string> writePng(cairo_surface_t* surface, const std::string& path);

}  // namespace velmora
