// FileLock: an advisory lock (flock) on a small lock file beside a kept file, held while
// the file is read, merged and replaced, so two games on one data folder take turns.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <variant>

#include "storage/storage_failure.hpp"

namespace velmora {

class FileLock {
  public:
    // Locks `file` through ".NAME.lock" in its folder, creating the lock file (not the
    // folder). Waits up to `patience` for another holder. A folder that does not exist or
    // cannot take the lock file (read-only, no permission) gives a lock that holds nothing:
    // nothing can be written there either, and reading needs no turn. Fails only when
    // another process keeps the lock longer than `patience`.
    static std::variant<FileLock, StorageFailure> acquire(
        const std::filesystem::path& file,
        std::chrono::milliseconds patience = std::chrono::seconds(5));

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // True when the lock is really held (false for the empty lock described above).
    bool held() const { return descriptor >= 0; }

    // The lock file's name for `file`: ".NAME.lock", cut to the file-name limit.
    static std::filesystem::path lockPath(const std::filesystem::path& file);

  private:
    explicit FileLock(int descriptor) : descriptor(descriptor) {}
    int descriptor = -1;
};

}  // namespace velmora
