// Writing a picture as a PNG: a regular file (or none yet) in one piece, through a
// temporary file beside it renamed into place (a symbolic link keeps pointing where it
// did); a device or a pipe as it is; "-" to standard output.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Empty on success; otherwise why the file could not be written, e.g.
// "cannot write out/map.png: No such file or directory".
std::optional<std::string> writePng(cairo_surface_t* surface, const std::string& path);

// The same for any bytes, such as a level's text.
std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes);

// Whether a picture could be written at path now, tried with a temporary file removed
// again, so a long command fails before its work rather than after. Refuses the level file
// `input` itself (when the command reads one) and a read-only file.
std::optional<std::string> checkWritable(const std::string& path, const std::string& input = {});

// Gives back the font caches that Cairo's text keeps for the whole process. Only at exit:
// a leak checker then sees the program's own memory, not fontconfig's.
void releasePictureCaches();

}  // namespace velmora
