/*
 * Loads, merges, saves and deletes the progress file, and words what the player is told about it.
 * Loading and saving both run through updateProgress, which hands editKeptFile a callback that
 * parses the current text, applies the caller's change and decides whether there is new text to
 * write. A load can therefore write too: it does so when records are salvaged from a damaged file.
 */
#include "progress/progress_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>

#include "levels/terminal_text.hpp"
#include "storage/kept_file.hpp"
#include "storage/user_folders.hpp"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string shownPath(const fs::path& path) {
    return shownName(path.string());
}

// Earlier versions wrote "progress.txt.new-PID" and left it behind when killed.
void removeOldTemporaries(const fs::path& folder) {
    const std::string prefix = std::string(progressFileName) + ".new-";
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        long pid = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [end_, fault] = std::from_chars(first, last, pid);
        // The rest of the name must be one positive number that fits an int:
        // "progress.txt.new-4711" gives 4711, while "progress.txt.new-47x" stops before the x and
        // is left alone. Zero and negative numbers are refused because kill reads them as process
        // groups. Signal 0 only asks whether the process exists; ESRCH means it is gone, while
        // EPERM would mean it runs under another user, so that file stays.
        if (fault == std::errc{} && end_ == last && pid > 0 && pid <= INT_MAX &&
            ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            fs::remove(entry->path(), error);
        }
    }
}

std::string recordCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " record" : " records");
}

}  // namespace

fs::path progressFolder(const char* xdgDataHome, const char* home) {
    return userDataFolder(xdgDataHome, home);
}

fs::path progressFolderFromEnvironment() {
    return userDataFolderFromEnvironment();
}

LoadedProgress updateProgress(const fs::path& file, const std::function<void(Progress&)>& change) {
    removeOldTemporaries(file.parent_path());
    LoadedProgress result;
    std::optional<std::string> fault;
    const KeptFileOutcome outcome =
        editKeptFile(file, largestProgressFile, [&](const WholeFile& current) {
            KeptFileEdit edit;
            // Stays empty when the file is neither whole nor unreadable, so a first run starts
            // from no records.
            Progress onDisk;
            if (current.state == WholeFile::State::whole) {
                ParsedProgress parsed = parseProgress(current.text);
                if (parsed.fault) {
                    fault = "is damaged (" + *parsed.fault + ")";
                    onDisk = salvageProgress(current.text);
                    edit.keepAside = true;
                } else {
                    onDisk = std::move(parsed.progress);
                }
            } else if (current.state == WholeFile::State::unreadable) {
                fault = "cannot be read (" + current.reason + ")";
                onDisk = salvageProgress(current.text);
                edit.keepAside = true;
            }
            result.progress = onDisk;
            if (change) {
                change(result.progress);
            }
            // A file to be kept aside is replaced whenever a record is left, even if change did
            // nothing, as the salvaged records would otherwise have no file. A sound file gets new
            // text only when change altered something, so a plain load leaves edit.text unset.
            if (edit.keepAside ? !result.progress.empty() : result.progress != onDisk) {
                edit.text = formatProgress(result.progress);
            }
            return edit;
        });
    if (outcome.failure && outcome.before.state == WholeFile::State::unreadable &&
        !outcome.keptAside && !fault) {
        // The lock itself could not be had: nothing was read.
        fault = "cannot be read (" + outcome.failure->reason + ")";
    }
    result.failure = outcome.failure;
    if (fault) {
        std::string line = "Progress file " + shownPath(file) + " " + *fault;
        if (outcome.keptAside) {
            // Counted from the old text, not from result.progress, which may already hold records
            // that change added.
            line += "; kept as " + shownPath(*outcome.keptAside) + ", " +
                    recordCount(salvageProgress(outcome.before.text).size()) + " salvaged";
        } else if (outcome.failure && outcome.failure->reason == outcome.before.reason) {
            // A link the kept-file rules refuse: why it was not read is why it stays.
            line += ", so nothing is saved over it";
        } else if (outcome.failure) {
            line += "; it could not be kept aside (" + outcome.failure->reason +
                    "), so it is left as it is and nothing is saved over it";
        }
        result.message = line;
    }
    return result;
}

LoadedProgress loadProgress(const fs::path& file) {
    return updateProgress(file, nullptr);
}

std::optional<std::string> saveProgress(const fs::path& file, const Progress& progress) {
    // The change ignores what was read and assigns over it, so records saved by other games are
    // dropped here, unlike in a merging update.
    const LoadedProgress saved =
        updateProgress(file, [&progress](Progress& onDisk) { onDisk = progress; });
    if (saved.failure) {
        return saved.failure->reason;
    }
    return std::nullopt;
}

std::optional<std::string> forgetProgress(const fs::path& file) {
    if (const auto failure = removeKeptFile(file)) {
        return failure->reason;
    }
    return std::nullopt;
}

std::optional<std::string> unwritableReason(const fs::path& folder) {
    if (folder.empty()) {
        return "neither XDG_DATA_HOME nor HOME names a folder";
    }
    fs::path existing = folder;
    std::error_code error;
    // Climbs to the nearest existing parent: for /a/b/c with only /a present it tries /a/b/c and
    // /a/b, then stops at /a. The break ends the climb at a root or an emptied relative path,
    // where parent_path would return the same path forever.
    while (!fs::exists(existing, error)) {
        if (!existing.has_relative_path()) {
            break;
        }
        existing = existing.parent_path();
    }
    if (!fs::is_directory(existing, error)) {
        return shownPath(existing) + " is not a folder";
    }
    // Creating an entry in a directory needs search permission as well as write permission.
    if (::access(existing.c_str(), W_OK | X_OK) != 0) {
        return std::strerror(errno);
    }
    return std::nullopt;
}

std::string cannotSaveMessage(const fs::path& folder, const std::string& reason) {
    return "Progress cannot be saved in " + shownPath(folder) + " (" + reason + ")";
}

}  // namespace velmora
