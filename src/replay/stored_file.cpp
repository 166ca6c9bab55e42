#include "replay/stored_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace velmora {
namespace {

namespace fs = std::filesystem;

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

}  // namespace

StoredText readStoredText(const fs::path& file, std::uintmax_t limit) {
    StoredText stored;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        stored.missing = true;
        stored.problem = "no such file";
        return stored;
    }
    if (error) {
        stored.problem = "cannot be read (" + error.message() + ")";
        return stored;
    }
    if (status.type() != fs::file_type::regular) {
        stored.problem = "cannot be read (not a regular file)";
        return stored;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > limit) {
        stored.problem = "is far too large (" + std::to_string(size) + " bytes)";
        return stored;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        stored.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return stored;
    }
    std::string text;
    text.resize(static_cast<std::size_t>(limit) + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        stored.problem = "cannot be read (read error)";
        return stored;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    // It grew past the limit since its size was taken.
    if (text.size() > limit) {
        stored.problem = "is far too large";
        return stored;
    }
    stored.text = std::move(text);
    return stored;
}

std::optional<std::string> replaceStoredText(const fs::path& file, const std::string& text) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            return error.message();
        }
    }
    fs::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    const bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    if (::close(descriptor) != 0 || !written) {
        const int reason = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return std::strerror(reason);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return std::strerror(reason);
    }
    return std::nullopt;
}

}  // namespace velmora
