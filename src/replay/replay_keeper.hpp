// ReplayKeeper: the replays the game keeps for the player, in one folder: the best win
// of each level and the last finished attempt. A file there that cannot be used is told
// once and set aside, never written over; nothing here ever stops the game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "replay/replay.hpp"
#include "replay/replay_recorder.hpp"

namespace velmora {

inline constexpr const char* replaysFolderName = "replays";
inline constexpr const char* lastReplayFileName = "last.replay";

// "best-NAME.replay", cut to the file-name limit for a long name (the file itself names
// its level whole).
std::string bestReplayFileName(const std::string& levelName);

class ReplayKeeper {
  public:
    // `folder`: where the replays live (…/velmora/replays); empty keeps nothing.
    ReplayKeeper(std::filesystem::path folder, std::ostream& out);

    // Keeps a finished attempt: always as the last one, and as the level's best when it is
    // a better win, or the first win on the level as it is now. An attempt that did not
    // prove itself is told once and not kept.
    void take(const RecordedAttempt& attempt);

    // The kept best win on a level, when it was recorded on these very contents.
    std::optional<Replay> bestWin(const std::string& levelName, std::uint64_t levelHash);

    const std::filesystem::path& folder() const { return place; }
    std::filesystem::path bestFile(const std::string& levelName) const;

  private:
    // The kept best on a level, whatever it was recorded on; read once.
    const std::optional<Replay>& kept(const std::string& levelName);
    // Writes under the file's lock, setting a file there that is not a usable replay aside
    // first; with onlyBetter, not over a better win on the same contents.
    void save(const std::filesystem::path& file, const Replay& replay, bool onlyBetter);
    void tell(const std::string& line);

    std::filesystem::path place;
    std::ostream& out;
    std::map<std::string, std::optional<Replay>> best;
    bool saveFailureTold = false;
    bool unprovenTold = false;
};

}  // namespace velmora
