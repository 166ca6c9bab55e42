// The one way the game reads and replaces a file it keeps for the player (progress,
// replays, own levels, settings): under the file's lock, read whole, let the caller merge
// its news into what is on disk now, then replace atomically. A file that could not be
// read whole is moved aside first and never overwritten.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "storage/storage_failure.hpp"
#include "storage/whole_file.hpp"

namespace velmora {

// What the caller makes of the file it was shown.
struct KeptFileEdit {
    // The file's new content; nothing leaves the file as it is.
    std::optional<std::string> text;
    // The current file cannot be used (e.g. it does not parse): move it aside. Always
    // done for a file that could not be read whole, whatever is asked here.
    bool keepAside = false;
};

struct KeptFileOutcome {
    // What was on disk when the lock was taken.
    WholeFile before;
    // Where the unusable file now lies, when it was moved aside.
    std::optional<std::filesystem::path> keptAside;
    // True when the new text is on disk.
    bool written = false;
    // The first thing that went wrong (lock, moving aside, writing); nothing when all of
    // what was asked was done.
    std::optional<StorageFailure> failure;
};

using KeptFileEditor = std::function<KeptFileEdit(const WholeFile& current)>;

// One read-merge-replace cycle of `file` under its lock. The file is read with `largest`
// as its size limit, and a new text longer than that is refused, so what the game writes
// it can always read back. Temporaries left by killed processes in the file's folder are
// removed on the way. A symbolic link that leads outside its folder, or to anything but a
// regular file, is left alone: nothing is read, moved or written, and the failure says why.
// `turnsOf`, when given, is the file whose lock is taken instead of `file`'s: a folder of
// many files named after levels (replays) takes turns through one lock file, rather than
// gathering one for every file it ever held.
KeptFileOutcome editKeptFile(const std::filesystem::path& file, std::uintmax_t largest,
                             const KeptFileEditor& edit, const std::filesystem::path& turnsOf = {});

// Reads `file` under its lock, changing nothing; such a link reads as unreadable.
WholeFile readKeptFile(const std::filesystem::path& file, std::uintmax_t largest);

// Removes `file` (the file a symbolic link names, keeping the link) under its lock; a
// missing file is already removed. A link the rule above refuses is left, and so is its
// target.
std::optional<StorageFailure> removeKeptFile(const std::filesystem::path& file);

}  // namespace velmora
