/*
 * Encodes a picture in memory, then sends the bytes to standard output, into an existing device or
 * pipe, or through a replacement of a regular file. checkWritable makes the same distinctions
 * ahead of time, but its answer holds only for that moment, so writeOutputFile reports faults of
 * its own. Failures travel as finished messages, and an empty optional means success.
 */
#include "png_file.hpp"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <variant>

#include "levels/terminal_text.hpp"
#include "storage/atomic_replace.hpp"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Cairo hands over the PNG piece by piece; text is the std::string that writePng passes along.
cairo_status_t appendToText(void* text, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string failure(const std::string& path, const std::string& why) {
    return "cannot write " + shownName(path) + ": " + why;
}

std::string failure(const std::string& path, int error) {
    return failure(path, std::strerror(error));
}

// A write may take fewer bytes than asked, so the part taken is cut off the front and the rest
// tried again: 10 bytes of which 4 go out leave 6 for the next round.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(descriptor, bytes.data(), bytes.size());
        // A signal that came before any byte was written is no failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether a temporary can be made where the renamed file would land.
std::optional<std::string> checkFolder(const std::string& path) {
    // Links are followed first, so the probe is made in the folder of the file a link points to,
    // not in that of the link.
    auto resolved = resolveLinks(path);
    if (const auto* fault = std::get_if<StorageFailure>(&resolved))
        return failure(path, fault->reason);
    const fs::path target = std::get<fs::path>(resolved);
    // A bare name such as map.png has no parent path and belongs to the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path probe =
        folder / temporaryName(target.filename().native(), ::getpid(), 0, NAME_MAX);
    // O_EXCL fails if the name is taken, so the unlink below removes only a file made here.
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return failure(path, errno);
    ::close(descriptor);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkWritable(const std::string& path, const std::string& input) {
    if (path == "-")
        return std::nullopt;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        if (errno != ENOENT)
            return failure(path, errno);
        return checkFolder(path);
    }
    if (S_ISDIR(target.st_mode))
        return failure(path, EISDIR);
    struct stat level {};
    // Device and inode together identify a file, so the level is recognised under another spelling
    // or through a link too.
    if (::stat(input.c_str(), &level) == 0 && level.st_dev == target.st_dev &&
        level.st_ino == target.st_ino)
        return failure(path, "it is the level file being read");
    if (!S_ISREG(target.st_mode))
        return std::nullopt;  // a device, a pipe or a socket: written as it is
    // Judged by the mode bits, not by access(): root may write anywhere, but a file made
    // read-only says it is not to be replaced.
    if ((target.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        return failure(path, "the file is read-only");
    return checkFolder(path);
}

std::optional<std::string> writePng(cairo_surface_t* surface, const std::string& path) {
    std::string bytes;
    // Encoding ends before the path is touched, so a failure here leaves an existing file as it
    // was.
    if (cairo_surface_write_to_png_stream(surface, appendToText, &bytes) != CAIRO_STATUS_SUCCESS)
        return failure(path, EIO);
    return writeOutputFile(path, bytes);
}

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        // Text still buffered in stdout has to go out first, because writeAll bypasses that
        // buffer.
        std::fflush(stdout);
        if (!writeAll(STDOUT_FILENO, bytes))
            return failure("standard output", errno);
        return std::nullopt;
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        // Never replaced by a file: what is there takes the bytes (a pipe, /dev/null).
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0)
            return failure(path, errno);
        const bool written = writeAll(descriptor, bytes);
        // Saved before close, which may change errno. A failed write is reported ahead of a failed
        // close, as the earlier cause.
        const int error = errno;
        if (::close(descriptor) != 0 && written)
            return failure(path, errno);
        if (!written)
            return failure(path, error);
        return std::nullopt;
    }
    if (const auto fault = replaceFile(path, bytes))
        return failure(path, fault->reason);
    return std::nullopt;
}

void releasePictureCaches() {
    // Cairo lets go of its fonts first, so that fontconfig can then free what they used.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace velmora
