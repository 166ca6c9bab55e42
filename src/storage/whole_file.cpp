#include "storage/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

WholeFile unreadable(std::string text, std::string reason) {
    return {WholeFile::State::unreadable, std::move(text), std::move(reason)};
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t largest) {
    // O_NONBLOCK: a FIFO planted at the path must not hang the game; it is refused below.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        // ENOTDIR: a file where a folder of the path should be, so nothing at the path.
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return unreadable({}, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return unreadable({}, "not a regular file");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(descriptor);
            return unreadable(std::move(text), std::strerror(error));
        }
        if (n == 0) {
            break;
        }
        const std::size_t room = largest - text.size();
        if (static_cast<std::uintmax_t>(n) > room) {
            text.append(buffer, room);
            ::close(descriptor);
            return unreadable(std::move(text), "larger than " + std::to_string(largest) + " bytes");
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(descriptor);
    return {WholeFile::State::whole, std::move(text), {}};
}

}  // namespace velmora
