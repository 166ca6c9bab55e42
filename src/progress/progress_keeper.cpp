/*
 * Holds one game's progress in memory and keeps it in step with the file on disk. New attempts go
 * into records first, then into unsaved, and leave unsaved only once updateProgress has succeeded.
 * Whatever is read back from disk replaces records through adopt, which folds unsaved in again and
 * notes the file's identity in seen; refresh compares against that to skip needless reads.
 */
#include "progress/progress_keeper.hpp"

#include <sys/stat.h>

#include <ostream>

namespace velmora {
namespace {

// What tells a changed file apart: device, inode, size and change time. A reset removes
// the file, a save renames a new one in, so either changes this.
std::optional<std::string> fileIdentity(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // Two looks at a missing file compare equal, while a file that has gone since differs from
        // the identity noted earlier.
        return std::nullopt;
    }
    return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ':' +
           std::to_string(status.st_size) + ':' + std::to_string(status.st_ctim.tv_sec) + '.' +
           std::to_string(status.st_ctim.tv_nsec);
}

void fold(Progress& progress, const std::vector<AttemptNews>& news) {
    for (const AttemptNews& item : news) {
        recordAttempt(progress, item.levelName, item.won, item.score, item.attempt, item.hinted,
                      item.medals);
    }
}

}  // namespace

ProgressKeeper::ProgressKeeper(std::filesystem::path folder, std::ostream& out)
    : folder(std::move(folder)), out(out) {
    if (!this->folder.empty()) {
        adopt(loadProgress(file()));
    }
    // Shown on screen from the start; told on `out` only when a save really fails, so a
    // run that never wins prints nothing more than before.
    if (const auto reason = unwritableReason(this->folder)) {
        problem = StorageFailure{this->folder, *reason};
    }
}

std::filesystem::path ProgressKeeper::file() const {
    return folder / progressFileName;
}

void ProgressKeeper::adopt(const LoadedProgress& loaded) {
    if (loaded.message) {
        out << *loaded.message << '\n';
    }
    records = loaded.progress;
    // The loaded records lack the attempts still waiting to be saved, so without this step
    // replacing records would drop them from view.
    fold(records, unsaved);
    seen = fileIdentity(file());
}

void ProgressKeeper::take(const std::vector<AttemptNews>& news) {
    bool changed = false;
    for (const AttemptNews& item : news) {
        // recordAttempt stands left of || so that it runs for each item; with changed first, the
        // first change would short-circuit the rest and leave them unrecorded.
        changed = recordAttempt(records, item.levelName, item.won, item.score, item.attempt,
                                item.hinted, item.medals) ||
                  changed;
    }
    if (!changed) {
        return;
    }
    unsaved.insert(unsaved.end(), news.begin(), news.end());
    if (folder.empty()) {
        tellOnce({folder, "neither XDG_DATA_HOME nor HOME names a folder"});
        return;
    }
    const std::vector<AttemptNews> pending = unsaved;
    const LoadedProgress saved =
        updateProgress(file(), [&pending](Progress& onDisk) { fold(onDisk, pending); });
    if (saved.failure) {
        if (saved.message) {
            out << *saved.message << '\n';
        }
        tellOnce(*saved.failure);
        return;
    }
    // Cleared before adopt, which would otherwise fold the attempts just saved a second time.
    unsaved.clear();
    problem.reset();
    adopt(saved);
}

void ProgressKeeper::refresh() {
    if (folder.empty() || fileIdentity(file()) == seen) {
        return;
    }
    adopt(loadProgress(file()));
}

std::optional<std::string> ProgressKeeper::saveProblem() const {
    if (problem) {
        return problem->reason;
    }
    return std::nullopt;
}

void ProgressKeeper::tellOnce(const StorageFailure& failure) {
    problem = failure;
    if (!told) {
        out << cannotSaveMessage(folder, failure.reason) << '\n';
        told = true;
    }
}

CampaignTotal campaignTotal(const Progress& progress, const std::vector<std::string>& levels) {
    CampaignTotal total;
    total.levels = levels.size();
    // A level without a won record counts toward levels alone: of three levels with one won at
    // 500, the total is won 1, levels 3, score 500. Records of names outside the list are ignored.
    for (const std::string& name : levels) {
        const auto record = progress.find(name);
        if (record != progress.end() && record->second.won) {
            ++total.won;
            total.score += record->second.bestScore;
            total.medals += medalsIn(record->second.medals);
        }
    }
    return total;
}

}  // namespace velmora
