// LevelMedals: the goals of the levels the player meets and the medals their attempts earn.
// A campaign level's goals come with its file; any other level's (one of the player's own,
// a generated one) are set on a thread of their own as soon as it is loaded, so a level
// changed in the editor has its goals set again when it is played next. A medal is only
// ever earned by a finished attempt's replay played again (see analysis/medal_judge.hpp),
// and the best replay of each medal is kept beside the other replays.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/goal_solver.hpp"
#include "analysis/level_goals.hpp"
#include "analysis/medal_judge.hpp"
#include "replay/replay_recorder.hpp"

namespace velmora {

// What one finished attempt earned.
struct EarnedMedals {
    std::string levelName;
    std::uint32_t score = 0;
    // The goals reached, in their order; their bits as the progress keeps them.
    std::vector<GoalKind> reached;
    std::uint8_t bits = 0;
};

// "medal-swift-NAME.replay": where the best replay of a medal on a level is kept.
std::string medalReplayFileName(GoalKind kind, const std::string& levelName);

// Whether `a` proves the medal better than `b`: Quick and Swift the fewer ticks, then the
// higher score; Landed and Harvest the higher score, then the fewer ticks.
bool betterForMedal(GoalKind kind, const RecordedOutcome& a, const RecordedOutcome& b);

// "Medals: Landed, Quick, Swift" for the banner.
std::string earnedMedalsText(const std::vector<GoalKind>& reached);

class LevelMedals {
  public:
    // `campaign`: the names of the campaign's levels, whose goals are read from
    // `levelsFolder`/NAME.lvl. `replays`: where the medals' replays are kept (empty: none).
    LevelMedals(const std::vector<std::string>& campaign, std::filesystem::path levelsFolder,
                std::filesystem::path replays, std::ostream& out);

    // A level was loaded: `level` as loaded and registered.
    void levelLoaded(const Level& level);
    // A finished attempt on the level last loaded, judged now or once its goals are set.
    void attemptFinished(const RecordedAttempt& attempt);
    // Takes up goals set meanwhile and judges an attempt that waited for them. Cheap.
    void poll();

    // The goals of the level being played, once known.
    const std::optional<LevelGoals>& goals() const { return current; }
    // The goals known for a level by its name (the progress's name), for the level select.
    const LevelGoals* goalsOf(const std::string& levelName) const;
    // The medals the attempt that ended last earned on this level; empty after a load and
    // while its goals are still being set.
    const std::optional<EarnedMedals>& lastEarned() const { return earned; }
    // An attempt ended and waits for the level's goals.
    bool judging() const { return waiting.has_value(); }
    // What was earned since the last call, oldest first, one at a time, for the progress.
    std::optional<EarnedMedals> takeNews();
    // The number of goals of the campaign's levels.
    std::size_t campaignGoalCount() const;

  private:
    // An attempt that ended before its level's goals were set, on the level as loaded.
    struct Waiting {
        Level level;
        std::unique_ptr<GoalSolver> solver;
        Replay replay;
    };

    // The medals a replay earns on a level; told as news, and kept for the banner when
    // `shown`.
    void judge(const Level& level, const LevelGoals& goals, const Replay& replay, bool shown);
    void keepReplay(GoalKind kind, const Replay& replay);

    std::vector<std::string> campaignNames;
    std::filesystem::path replaysFolder;
    std::ostream& out;
    // Goals by level name, with the contents they were set on.
    std::map<std::string, LevelGoals> known;
    Level loaded;
    std::optional<LevelGoals> current;
    std::unique_ptr<GoalSolver> solver;
    std::optional<Replay> waiting;
    std::optional<EarnedMedals> earned;
    std::vector<EarnedMedals> news;
    // A win on a level left before its goals were set: it still earns its medals, once they
    // are (one such level at a time, the latest).
    std::optional<Waiting> earlier;
    bool saveFailureTold = false;
};

}  // namespace velmora
