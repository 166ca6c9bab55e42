/*
 * Resolves the links of a path, then writes the new text to a temporary beside the target and
 * renames it over. The order create, write, set mode, flush, close, rename, flush folder is what
 * keeps the target whole: a rename before the flush could put a name on disk ahead of its bytes.
 * The pid in a temporary's name ties it to its writer, which lets a later save in that folder tell
 * leftovers from files still being written.
 */
#include "storage/atomic_replace.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".velmora-tmp.";

StorageFailure failure(const fs::path& place, int error) {
    return {place, std::strerror(error)};
}

void reach(ReplaceStepHook hook, ReplaceStep step) {
    if (hook != nullptr) {
        hook(step);
    }
}

// A file-size limit must fail a save, not end the game.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

// A write may take fewer bytes than asked: of 10 bytes with 6 taken, the next turn sends the other
// 4. On false, errno still holds the cause, so the caller must read it before any other call.
bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(descriptor, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// mkdir -p with private folders, as the base-directory rules ask for new ones.
int makeFolders(const fs::path& folder) {
    if (folder.empty()) {
        return 0;
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    }
    if (errno != ENOENT) {
        return errno;
    }
    // Parents come first. With only "a" present, "a/b/c" recurses down to "a", then makes "a/b"
    // and "a/b/c" on the way back. The root has no relative path, which ends the recursion.
    if (folder.has_relative_path() && folder.parent_path() != folder) {
        if (const int error = makeFolders(folder.parent_path())) {
            return error;
        }
    }
    // EEXIST counts as success, since another process may make the folder between the stat and
    // this call.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return errno;
    }
    return 0;
}

std::size_t nameLimit(const fs::path& folder) {
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// Makes a finished rename survive a power cut: the folder's entry is on disk too.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Signal 0 sends nothing and just tests for the process. EPERM means it exists under another user,
// so ESRCH alone counts as gone. The range check comes first because kill gives zero and negative
// pids a group meaning, and a larger value would not survive the cast.
bool processGone(long pid) {
    return pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string temporaryName(std::string_view fileName, long pid, unsigned sequence,
                          std::size_t nameMax) {
    std::string name(temporaryPrefix);
    name += std::to_string(pid) + '.' + std::to_string(sequence) + '.';
    if (name.size() >= nameMax) {
        return name.substr(0, nameMax);
    }
    std::size_t keep = std::min(fileName.size(), nameMax - name.size());
    // Never end inside a UTF-8 sequence: drop continuation bytes and their lead byte.
    if (keep < fileName.size()) {
        // Backs up while the first dropped byte is a continuation. For bytes 61 C3 A9 with room
        // for 2, keep goes from 2 to 1, leaving 61 rather than a lone C3.
        while (keep > 0 && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) {
            --keep;
        }
    }
    name += fileName.substr(0, keep);
    return name;
}

std::variant<fs::path, StorageFailure> resolveLinks(const fs::path& path) {
    fs::path current = path;
    // The hop limit ends a loop of links, reported as ELOOP. A missing path ends the walk as a
    // result, not a fault, so a file yet to be created resolves too.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) {
            return failure(current, errno);
        }
        target.resize(static_cast<std::size_t>(n));
        const fs::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return failure(path, ELOOP);
}

std::optional<StorageFailure> replaceFile(const fs::path& path, std::string_view text,
                                          ReplaceStepHook hook) {
    ignoreFileSizeSignal();
    auto resolved = resolveLinks(path);
    if (auto* fault = std::get_if<StorageFailure>(&resolved)) {
        return *fault;
    }
    const fs::path target = std::get<fs::path>(resolved);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (const int error = makeFolders(target.parent_path())) {
        return failure(folder, error);
    }
    // A new file gets 0644; fchmod sets it later, so the umask does not narrow it.
    mode_t mode = 0644;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
    }

    // What a killed save left here goes before this one adds its own.
    removeStaleTemporaries(folder);
    // Shared by all threads, so two saves in one process never pick the same name until the
    // counter wraps.
    static std::atomic<unsigned> sequence{0};
    const fs::path temporary =
        folder / temporaryName(target.filename().native(), static_cast<long>(::getpid()),
                               sequence++, nameLimit(folder));
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return failure(folder, errno);
    }
    reach(hook, ReplaceStep::temporaryCreated);
    const auto giveUp = [&](int error) {
        ::unlink(temporary.c_str());
        return failure(folder, error);
    };
    if (!writeAll(descriptor, text)) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        return giveUp(error);
    }
    reach(hook, ReplaceStep::written);
    if (::fchmod(descriptor, mode) != 0 || ::fsync(descriptor) != 0) {
        const int error = errno;
        ::close(descriptor);
        return giveUp(error);
    }
    reach(hook, ReplaceStep::flushed);
    if (::close(descriptor) != 0) {
        return giveUp(errno);
    }
    reach(hook, ReplaceStep::closed);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return giveUp(errno);
    }
    reach(hook, ReplaceStep::renamed);
    // The new file is already in place here, so a folder that cannot be flushed does not turn the
    // save into a failure.
    flushFolder(folder);
    reach(hook, ReplaceStep::folderFlushed);
    return std::nullopt;
}

int removeStaleTemporaries(const fs::path& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name(entry->d_name);
        if (name.substr(0, temporaryPrefix.size()) != temporaryPrefix) {
            continue;
        }
        const std::string_view rest = name.substr(temporaryPrefix.size());
        long pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // For ".velmora-tmp.4242.7.progress" the parse yields 4242 and stops at the dot. Reading
        // *end is valid even when digits end the name, because d_name is null-terminated.
        // Temporaries of living processes, this one included, are skipped.
        if (error != std::errc{} || end == rest.data() || *end != '.' || !processGone(pid)) {
            continue;
        }
        if (::unlinkat(::dirfd(directory), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(directory);
    return removed;
}

}  // namespace velmora
