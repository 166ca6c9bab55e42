// ProgressKeeper: the player's progress for one run of the game: read at the start,
// brought up to date by each attempt worth keeping and saved at once.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "progress/progress.hpp"
#include "rules/attempt_watcher.hpp"

namespace velmora {

class ProgressKeeper {
  public:
    // Reads the file in `folder`; a file that cannot be used is told on `out` in one line
    // and the game goes on with no progress. A folder that cannot take a save is noted.
    ProgressKeeper(std::filesystem::path folder, std::ostream& out);

    // Folds the news into the records and saves them when something changed. The first
    // failed save is told on `out`; later ones only keep the reason.
    void take(const std::vector<AttemptNews>& news);

    const Progress& progress() const { return records; }
    // Why progress cannot be saved, while that is so.
    const std::optional<std::string>& saveProblem() const { return problem; }

  private:
    void tellOnce(const std::string& reason);

    std::filesystem::path folder;
    std::ostream& out;
    Progress records;
    std::optional<std::string> problem;
    bool told = false;
};

// Wins and the sum of the best scores over the levels of a catalogue.
struct CampaignTotal {
    std::size_t won = 0;
    std::size_t levels = 0;
    std::uint64_t score = 0;
};
CampaignTotal campaignTotal(const Progress& progress, const std::vector<std::string>& levels);

}  // namespace velmora
