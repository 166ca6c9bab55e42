#include "png_file.hpp"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

cairo_status_t appendToFile(void* file, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

std::string failure(const std::string& path, int error) {
    return "cannot write " + shownName(path) + ": " + std::strerror(error);
}

// Beside the target, so the rename stays within one file system.
std::string temporaryFor(const std::string& path) {
    return path + ".tmp" + std::to_string(getpid());
}

}  // namespace

std::optional<std::string> checkWritable(const std::string& path) {
    if (std::filesystem::is_directory(path))
        return failure(path, EISDIR);
    const std::string temporary = temporaryFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return failure(path, errno);
    std::fclose(file);
    std::remove(temporary.c_str());
    return std::nullopt;
}

std::optional<std::string> writePng(cairo_surface_t* surface, const std::string& path) {
    if (std::filesystem::is_directory(path))
        return failure(path, EISDIR);
    const std::string temporary = temporaryFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return failure(path, errno);
    errno = 0;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendToFile, file);
    int error = status == CAIRO_STATUS_SUCCESS ? 0 : (errno != 0 ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        std::remove(temporary.c_str());
        return failure(path, error);
    }
    return std::nullopt;
}

void releasePictureCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace velmora
