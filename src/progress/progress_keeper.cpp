#include "progress/progress_keeper.hpp"

#include <ostream>

#include "progress/progress_file.hpp"

namespace velmora {

ProgressKeeper::ProgressKeeper(std::filesystem::path folder, std::ostream& out)
    : folder(std::move(folder)), out(out) {
    if (!this->folder.empty()) {
        LoadedProgress loaded = loadProgress(this->folder / progressFileName);
        records = std::move(loaded.progress);
        if (loaded.message) {
            out << *loaded.message << '\n';
        }
    }
    // Shown on screen from the start; told on `out` only when a save really fails, so a
    // run that never wins prints nothing more than before.
    problem = unwritableReason(this->folder);
}

void ProgressKeeper::take(const std::vector<AttemptNews>& news) {
    bool changed = false;
    for (const AttemptNews& item : news) {
        changed =
            recordAttempt(records, item.levelName, item.won, item.score, item.attempt) || changed;
    }
    if (!changed) {
        return;
    }
    if (folder.empty()) {
        tellOnce("neither XDG_DATA_HOME nor HOME names a folder");
        return;
    }
    if (const auto failure = saveProgress(folder / progressFileName, records)) {
        tellOnce(*failure);
    } else {
        problem.reset();
    }
}

void ProgressKeeper::tellOnce(const std::string& reason) {
    problem = reason;
    if (!told) {
        out << cannotSaveMessage(folder, reason) << '\n';
        told = true;
    }
}

CampaignTotal campaignTotal(const Progress& progress, const std::vector<std::string>& levels) {
    CampaignTotal total;
    total.levels = levels.size();
    for (const std::string& name : levels) {
        const auto record = progress.find(name);
        if (record != progress.end() && record->second.won) {
            ++total.won;
            total.score += record->second.bestScore;
        }
    }
    return total;
}

}  // namespace velmora
