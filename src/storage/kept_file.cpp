/*
 * Runs reads, edits and removals of a kept file under its lock, which the local lock object holds
 * until the function returns. Each checks the link after locking and before touching the content.
 * An edit then goes through reading, the caller's decision, moving aside and replacing, and a
 * failure at one step stops the later ones.
 */
#include "storage/kept_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "storage/atomic_replace.hpp"
#include "storage/file_lock.hpp"
#include "storage/kept_aside.hpp"
#include "storage/kept_link.hpp"

namespace velmora {

namespace fs = std::filesystem;

KeptFileOutcome editKeptFile(const fs::path& file, std::uintmax_t largest,
                             const KeptFileEditor& edit, const fs::path& turnsOf) {
    KeptFileOutcome outcome;
    auto lock = FileLock::acquire(turnsOf.empty() ? file : turnsOf);
    if (auto* fault = std::get_if<StorageFailure>(&lock)) {
        outcome.before.state = WholeFile::State::unreadable;
        outcome.before.reason = fault->reason;
        outcome.failure = *fault;
        return outcome;
    }
    if (const auto problem = keptLinkProblem(file)) {
        outcome.before.state = WholeFile::State::unreadable;
        outcome.before.reason = problem->reason;
        outcome.failure = *problem;
        return outcome;
    }
    outcome.before = readWholeFile(file, largest);
    // The editor runs with the lock held, and also for a file that is absent or unreadable.
    // Calling back into these functions for the same lock file would wait on this very lock until
    // patience runs out.
    const KeptFileEdit change = edit(outcome.before);
    // Checked before anything moves, so a refused text leaves the old file under its own name.
    if (change.text && change.text->size() > largest) {
        outcome.failure = StorageFailure{
            file, "the new file would be larger than " + std::to_string(largest) + " bytes"};
        return outcome;
    }
    const bool unusable = outcome.before.state == WholeFile::State::unreadable ||
                          (change.keepAside && outcome.before.state == WholeFile::State::whole);
    // An unreadable file stays put when the editor asks for nothing. An absent one is never moved,
    // even with keepAside set.
    if (unusable && (change.text || change.keepAside)) {
        auto aside = moveAside(file);
        if (auto* fault = std::get_if<StorageFailure>(&aside)) {
            // Never write over what could not be kept.
            outcome.failure = *fault;
            return outcome;
        }
        outcome.keptAside = std::get<fs::path>(aside);
    }
    if (change.text) {
        // If this fails after a move, the outcome carries both keptAside and the failure, and the
        // old content lies under the aside name.
        outcome.failure = replaceFile(file, *change.text);
        outcome.written = !outcome.failure;
    }
    return outcome;
}

WholeFile readKeptFile(const fs::path& file, std::uintmax_t largest) {
    auto lock = FileLock::acquire(file);
    if (auto* fault = std::get_if<StorageFailure>(&lock)) {
        return {WholeFile::State::unreadable, {}, fault->reason};
    }
    if (const auto problem = keptLinkProblem(file)) {
        return {WholeFile::State::unreadable, {}, problem->reason};
    }
    return readWholeFile(file, largest);
}

std::optional<StorageFailure> removeKeptFile(const fs::path& file) {
    auto lock = FileLock::acquire(file);
    if (auto* fault = std::get_if<StorageFailure>(&lock)) {
        return *fault;
    }
    if (const auto problem = keptLinkProblem(file)) {
        return problem;
    }
    // unlink on the link's own path would remove the link, so the resolved target is removed
    // instead.
    auto resolved = resolveLinks(file);
    if (auto* fault = std::get_if<StorageFailure>(&resolved)) {
        return *fault;
    }
    const fs::path target = std::get<fs::path>(resolved);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) {
        return StorageFailure{target.parent_path(), std::strerror(errno)};
    }
    return std::nullopt;
}

}  // namespace velmora
