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

// Whether a picture could be written at path now, tried with the same temporary file and
// removed again: lets a long command fail before its work rather than after.
std::optional<std::string> checkWritable(const std::string& path);

// Gives back the font caches that Cairo's text keeps for the whole process. Only at exit:
// a leak checker then sees the program's own memory, not fontconfig's.
void releasePictureCaches();

}  // namespace velmora
