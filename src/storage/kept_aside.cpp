/*
 * Renames a damaged file to a time-stamped name, counting upwards while names are taken. The
 * no-replace rename tests and claims a name in one step, so two processes cannot both take it.
 */
#include "storage/kept_aside.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "storage/atomic_replace.hpp"
#include "storage/fitted_name.hpp"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// rename that fails with EEXIST instead of replacing; link and unlink where the file
// system lacks the flag.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // link also fails with EEXIST on a taken name, so the promise holds. Until the unlink the file
    // has both names, and stopping between them loses nothing.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

fs::path asideName(const fs::path& file, std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    // Room for the "-N" a second file in the same second gets.
    constexpr std::size_t counterRoom = 4;
    // The stamp goes in as the suffix, so a long name loses its own tail and not the stamp. The
    // limit is 255 - 4 = 251 bytes, and the longest counter, "-999", brings it back to 255.
    return file.parent_path() / fittedName(file.filename().native(),
                                           std::string(".damaged-") + stamp,
                                           longestFileName - counterRoom);
}

std::variant<fs::path, StorageFailure> moveAside(const fs::path& file,
                                                 std::chrono::system_clock::time_point when) {
    // Renaming the path itself would move the link and leave the damaged file where it was.
    auto resolved = resolveLinks(file);
    if (auto* fault = std::get_if<StorageFailure>(&resolved)) {
        return *fault;
    }
    const fs::path target = std::get<fs::path>(resolved);
    const fs::path base = asideName(target, when);
    for (int attempt = 1; attempt < 1000; ++attempt) {
        fs::path aside = base;
        if (attempt > 1) {
            aside += "-" + std::to_string(attempt);
        }
        const int error = renameNoReplace(target, aside);
        if (error == 0) {
            return aside;
        }
        // Just a taken name is worth another try; other errors end the search.
        if (error != EEXIST) {
            return StorageFailure{target.parent_path(), std::strerror(error)};
        }
    }
    return StorageFailure{target.parent_path(), std::strerror(EEXIST)};
}

}  // namespace velmora
