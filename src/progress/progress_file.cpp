#include "progress/progress_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A progress file is a few lines per level; anything far larger is not one.
constexpr std::uintmax_t largestProgressFile = 1 << 20;

std::string errnoText(int error) {
    return std::strerror(error);
}

// Writes all of text to the descriptor, through short writes and interruptions.
bool writeAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a crash: the folder's entry is on disk too.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

fs::path progressFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return fs::path(xdgDataHome) / "velmora";
    }
    if (home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / "velmora";
    }
    return {};
}

fs::path progressFolderFromEnvironment() {
    return progressFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

LoadedProgress loadProgress(const fs::path& file) {
    const auto unusable = [&file](const std::string& why) {
        return LoadedProgress{
            {},
            "Progress file " + file.string() + " " + why + "; playing on with no saved progress"};
    };
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    if (error) {
        return unusable("cannot be read (" + error.message() + ")");
    }
    if (status.type() != fs::file_type::regular) {
        return unusable("cannot be read (not a regular file)");
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largestProgressFile) {
        return unusable("is damaged (far too large)");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return unusable("cannot be read (" + errnoText(errno) + ")");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return unusable("cannot be read (read error)");
    }
    ParsedProgress parsed = parseProgress(text);
    if (parsed.fault) {
        return unusable("is damaged (" + *parsed.fault + ")");
    }
    return {std::move(parsed.progress), std::nullopt};
}

std::optional<std::string> saveProgress(const fs::path& file, const Progress& progress) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return error.message();
    }
    fs::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return errnoText(errno);
    }
    const std::string text = formatProgress(progress);
    const bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    if (::close(descriptor) != 0 || !written) {
        const int reason = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return errnoText(reason);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return errnoText(reason);
    }
    syncFolder(folder);
    return std::nullopt;
}

std::optional<std::string> forgetProgress(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) {
        return error.message();
    }
    return std::nullopt;
}

std::optional<std::string> unwritableReason(const fs::path& folder) {
    if (folder.empty()) {
        return "neither XDG_DATA_HOME nor HOME names a folder";
    }
    fs::path existing = folder;
    std::error_code error;
    while (!fs::exists(existing, error)) {
        if (!existing.has_relative_path()) {
            break;
        }
        existing = existing.parent_path();
    }
    if (!fs::is_directory(existing, error)) {
        return existing.string() + " is not a folder";
    }
    if (::access(existing.c_str(), W_OK | X_OK) != 0) {
        return errnoText(errno);
    }
    return std::nullopt;
}

std::string cannotSaveMessage(const fs::path& folder, const std::string& reason) {
    return "Progress cannot be saved in " + folder.string() + " (" + reason + ")";
}

}  // namespace velmora
