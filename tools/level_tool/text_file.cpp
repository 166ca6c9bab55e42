#include "text_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "levels/terminal_text.hpp"

namespace velmora {

std::optional<std::string> writeTextFile(const std::string& path, const std::string& text) {
    const auto failure = [&](int error) {
        return "cannot write " + shownName(path) + ": " + std::strerror(error);
    };
    if (std::filesystem::is_directory(path))
        return failure(EISDIR);
    // Beside the target, so the rename stays within one file system.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return failure(errno);
    errno = 0;
    int error =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() ? 0 : (errno ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        std::remove(temporary.c_str());
        return failure(error);
    }
    return std::nullopt;
}

}  // namespace velmora
