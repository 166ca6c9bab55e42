/*
 * Takes an exclusive flock by polling and ties it to the life of one descriptor. That descriptor
 * is the object's whole state: -1 owns nothing, and closing it gives up the lock. The lock file
 * itself stays on disk for the next holder.
 */
#include "storage/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "storage/fitted_name.hpp"

namespace velmora {

std::filesystem::path FileLock::lockPath(const std::filesystem::path& file) {
    return file.parent_path() / fittedName("." + file.filename().string(), ".lock");
}

std::variant<FileLock, StorageFailure> FileLock::acquire(const std::filesystem::path& file,
                                                         std::chrono::milliseconds patience) {
    const std::filesystem::path path = lockPath(file);
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == EACCES || errno == EROFS || errno == EPERM ||
            errno == ENOTDIR) {
            return FileLock(-1);
        }
        return StorageFailure{file.parent_path(), std::strerror(errno)};
    }
    // Owned from here on, so each return below closes the descriptor or hands it over.
    FileLock lock(descriptor);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Asks without blocking, because a blocking flock could not honour the deadline. The deadline
    // is checked after a try, so a patience of zero still gets one attempt.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            // A file system without flock (some network mounts): go on without turns
            // rather than never saving.
            return lock;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return StorageFailure{path, "another game keeps it locked"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock;
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor(other.descriptor) {
    // Without this, both destructors would close the same descriptor and the first would release
    // the lock early.
    other.descriptor = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        descriptor = other.descriptor;
        other.descriptor = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

}  // namespace velmora
