// ProgressKeeper: the player's progress for one run of the game: read at the start,
// brought up to date by each attempt worth keeping and saved at once.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "progress/progress.hpp"
#include "progress/progress_file.hpp"
#include "rules/attempt_watcher.hpp"
#include "storage/storage_failure.hpp"

namespace velmora {

class ProgressKeeper {
  public:
    // Reads the file in `folder`; a file that cannot be used is kept aside, its intact
    // records salvaged and told on `out` in one line. A folder that cannot take a save is
    // noted.
    ProgressKeeper(std::filesystem::path folder, std::ostream& out);

    // Folds the news into the records and saves them when something changed: under the
    // file's lock, into what is on disk now, so another game's records and a reset made
    // meanwhile are kept. News that could not be saved is tried again with the next. The
    // first failed save is told on `out`; later ones only keep the reason.
    void take(const std::vector<AttemptNews>& news);

    // Reads the file again when it changed on disk since this game last read or wrote it
    // (another game saved, or the progress was reset), keeping news not yet saved.
    void refresh();

    const Progress& progress() const { return records; }
    // Why progress cannot be saved, while that is so.
    std::optional<std::string> saveProblem() const;
    // The same with the folder or file at fault, for naming it on screen.
    const std::optional<StorageFailure>& saveFailure() const { return problem; }

  private:
    void tellOnce(const StorageFailure& failure);
    void adopt(const LoadedProgress& loaded);
    std::filesystem::path file() const;

    std::filesystem::path folder;
    std::ostream& out;
    Progress records;
    // Attempts not yet on disk, folded in again at each save and refresh.
    std::vector<AttemptNews> unsaved;
    std::optional<StorageFailure> problem;
    // The identity and change time of the file when last read or written.
    std::optional<std::string> seen;
    bool told = false;
};

// Wins and the sum of the best scores over the levels of a catalogue.
struct CampaignTotal {
    std::size_t won = 0;
    std::size_t levels = 0;
    std::uint64_t score = 0;
    // Medals earned over those levels, and how many goals they have (0: not known here;
    // the goals are the analysis's, filled in by whoever knows them).
    std::size_t medals = 0;
    std::size_t medalGoals = 0;
};
CampaignTotal campaignTotal(const Progress& progress, const std::vector<std::string>& levels);

}  // namespace velmora
