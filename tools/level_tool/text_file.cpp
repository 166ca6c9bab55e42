#include "text_file.hpp"

#include "png_file.hpp"

namespace velmora {

std::optional<std::string> writeTextFile(const std::string& path, const std::string& text) {
    // Written as pictures are: a level replaces a regular file whole, and a device, a pipe
    // or "-" takes the text as it is.
    return writeOutputFile(path, text);
}

}  // namespace velmora
