/*
 * Turns a level into its goals and the shots that prove them, and answers small questions about a
 * goal, such as its words and whether an attempt reaches it. The work starts from a map of how
 * each plain aim ends. The widest and the fastest wins in that map give the three goals without
 * boxes, and box drops along a selection of winning flights may add a fourth. Goals gather in a
 * local list, and only those that a fresh flight confirms are copied into the result, so a stop on
 * the way leaves the result without goals.
 */
#include "analysis/level_goals.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "analysis/aim_pool.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/win_map.hpp"
#include "rules/medal_words.hpp"

namespace velmora {
namespace {

// A goal's medal is the progress file's bit of the same number.
static_assert(goalKindCount == medalKinds);
constexpr const auto& goalWords = medalWords;
// Indexed by the value of GoalKind, so the order here must follow the enum's.
constexpr std::array<std::string_view, goalKindCount> medalNames = {"Landed", "Quick", "Swift",
                                                                    "Harvest"};
// What a win alone scores without the boost.
constexpr std::uint32_t plainWinScore = 200;

// Aims are numbered speed by speed, with the angles running inside each speed. With 3600 angles,
// angle 900 one step above the lowest speed is 3600 + 900 = 4500. The tie rules below lean on this
// order.
std::uint32_t cellIndex(std::uint32_t angleTenths, std::uint32_t speedTenths) {
    return (speedTenths - lowestSpeedTenths) * angleSteps + angleTenths;
}
// The inverse of cellIndex: 4500 gives back angle 900, one step above the lowest speed.
PlainAim cellAim(std::uint32_t index) {
    return {index % angleSteps, lowestSpeedTenths + index / angleSteps};
}

// The groups of touching winning aims (a tenth of a degree round the turn, or a tenth of
// speed apart), each as its aims in index order, the largest group first and equal sizes
// by their first aim.
std::vector<std::vector<std::uint32_t>> winningGroups(const WinMap& map) {
    // A disjoint-set forest: each aim starts as its own root, and touching wins are joined until
    // each group shares one root.
    std::vector<std::uint32_t> parent(aimCount);
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&](std::uint32_t i) {
        while (parent[i] != i) {
            // Points i at its grandparent while climbing, which keeps later climbs short and
            // leaves the root unchanged.
            parent[i] = parent[parent[i]];
            i = parent[i];
        }
        return i;
    };
    const auto wins = [&](std::uint32_t i) {
        const PlainAim aim = cellAim(i);
        return map.at(aim.angleTenths, aim.speedTenths).state == AimState::Won;
    };
    for (std::uint32_t i = 0; i < aimCount; ++i) {
        if (!wins(i))
            continue;
        const PlainAim aim = cellAim(i);
        // The modulo joins the last angle of a speed to angle 0 of the same speed, since the turn
        // closes on itself.
        const std::uint32_t right = cellIndex((aim.angleTenths + 1) % angleSteps, aim.speedTenths);
        // Looking only one angle on and one speed up is enough: a neighbour on the other side
        // makes the same link on its own turn.
        for (const std::uint32_t j : {right, i + angleSteps}) {
            // At the highest speed i + angleSteps falls past the last aim, so the bound must be
            // tested before wins(j) reads the map.
            if (j < aimCount && wins(j))
                parent[root(i)] = root(j);
        }
    }
    std::vector<std::vector<std::uint32_t>> groups;
    // Maps a root to its group's place in groups; aimCount means no group yet, a value no place
    // can reach.
    std::vector<std::uint32_t> slot(aimCount, aimCount);
    for (std::uint32_t i = 0; i < aimCount; ++i) {
        if (!wins(i))
            continue;
        const std::uint32_t r = root(i);
        if (slot[r] == aimCount) {
            slot[r] = static_cast<std::uint32_t>(groups.size());
            groups.emplace_back();
        }
        groups[slot[r]].push_back(i);
    }
    // Groups were made in the order of their first aim, and the stable sort keeps that order among
    // equal sizes.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return groups;
}

// A drop that scored, with the ticks it was tried at.
struct ScoredDrop {
    std::uint32_t tick = 0;
    std::uint32_t gain = 0;
};

// The best harvest along one winning flight: boxes first one at a time, then pairs and
// triples of the drops that scored. Empty when no box adds to the win.
struct Harvest {
    GoalShot shot;
    std::uint32_t ticks = 0;
    std::uint32_t score = 0;
};

// Holds references to the runner, bounds and options, so all three must outlive it.
class HarvestSearch {
  public:
    HarvestSearch(const AttemptRunner& runner, const HarvestBounds& bounds,
                  const GoalOptions& options)
        : runner(runner), bounds(bounds), options(options) {}

    // Works in two rounds: single drops show which ticks pay, then the best of them are flown
    // alone and combined. An empty result with stopped unset means no box paid; stopped is only
    // ever set to true, so the caller must clear it first.
    std::optional<Harvest> along(PlainAim aim, std::uint32_t flightTicks, bool& stopped) const {
        Shot shot = plainShot(aim.angleTenths, aim.speedTenths, flightTicks);
        std::vector<std::uint32_t> drops;
        // The launch is tick 1, so 2 is the first tick for a drop. A flight of 9 ticks with step 2
        // tries 2, 4, 6 and 8. The max keeps a step of 0 from looping for ever.
        for (std::uint32_t t = 2; t < flightTicks; t += std::max(bounds.dropStep, 1u))
            drops.push_back(t);
        std::vector<AttemptResult> single(drops.size());
        if (!play(
                shot, drops.size(), [&](std::size_t i) { return std::vector{drops[i]}; }, single)) {
            stopped = true;
            return std::nullopt;
        }
        // One drop from each run of neighbouring drops that scored alike, its middle.
        std::vector<ScoredDrop> kept;
        // With drops 2, 4, 6, 8, 10 gaining 0, 50, 50, 50, 0, the run spans i = 1 to end = 4, and
        // index (1 + 4 - 1) / 2 = 2 keeps tick 6. Runs that gain nothing are skipped.
        for (std::size_t i = 0; i < drops.size();) {
            const std::uint32_t gain = gainOf(single[i]);
            std::size_t end = i + 1;
            while (end < drops.size() && gainOf(single[end]) == gain) ++end;
            if (gain > 0)
                kept.push_back({drops[(i + end - 1) / 2], gain});
            i = end;
        }
        if (kept.empty())
            return std::nullopt;
        // Best gains come first, so the cut below loses the weakest; equal gains stay in tick
        // order, which keeps the choice repeatable.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const ScoredDrop& a, const ScoredDrop& b) { return a.gain > b.gain; });
        kept.resize(std::min<std::size_t>(kept.size(), bounds.keptDrops));
        std::vector<std::vector<std::uint32_t>> sets;
        const std::size_t n = kept.size();
        // Twelve kept drops make 12 singles, 66 pairs and 220 triples, 298 flights in all, so the
        // cost grows with about the cube of keptDrops.
        for (std::size_t a = 0; a < n; ++a) {
            sets.push_back({kept[a].tick});
            for (std::size_t b = a + 1; b < n; ++b) {
                sets.push_back({kept[a].tick, kept[b].tick});
                for (std::size_t c = b + 1; c < n; ++c)
                    sets.push_back({kept[a].tick, kept[b].tick, kept[c].tick});
            }
        }
        // The drops were ordered by gain, so the ticks inside a set may run backwards until
        // sorted. The order of the sets themselves stays as built.
        for (auto& set : sets) std::sort(set.begin(), set.end());
        std::vector<AttemptResult> results(sets.size());
        if (!play(
                shot, sets.size(), [&](std::size_t i) { return sets[i]; }, results)) {
            stopped = true;
            return std::nullopt;
        }
        std::optional<Harvest> best;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const AttemptResult& result = results[i];
            // Drops that pay alone may not do so together, so each set is judged by its own flight
            // and not by adding up gains.
            if (result.outcome != Outcome::Won || result.score <= plainWinScore)
                continue;
            // The higher score, then fewer boxes; the order of the sets settles the rest.
            if (!best || result.score > best->score ||
                (result.score == best->score && sets[i].size() < best->shot.boxTicks.size())) {
                best = Harvest{
                    {aim.angleTenths, aim.speedTenths, sets[i]}, result.ticks, result.score};
            }
        }
        return best;
    }

  private:
    // Points above a plain win: a win at 250 gives 50, while a loss or a win at 200 or less gives
    // 0. Testing before subtracting keeps the unsigned result from wrapping.
    static std::uint32_t gainOf(const AttemptResult& result) {
        return result.outcome == Outcome::Won && result.score > plainWinScore
                   ? result.score - plainWinScore
                   : 0;
    }

    // Flies count variants of one shot, with boxesOf(i) giving the drops of variant i. Each call
    // copies the shot and writes only results[i], so results must already hold count entries and
    // boxesOf must only read shared data. The callers take false as a stop.
    template <class BoxesOf>
    bool play(const Shot& plain, std::size_t count, const BoxesOf& boxesOf,
              std::vector<AttemptResult>& results) const {
        return playBatch(count,
                         [&](std::size_t i) {
                             Shot shot = plain;
                             shot.fireFrames = boxesOf(i);
                             AttemptWatch watch;
                             watch.stop = options.stop;
                             results[i] = runner.play(shot, watch);
                         },
                         {options.threads, options.stop, nullptr});
    }

    const AttemptRunner& runner;
    const HarvestBounds& bounds;
    const GoalOptions& options;
};

// Expects the cell of a winning aim. The score is assumed to be that of a plain win, and the proof
// flight later drops the goal if it differs. The caller sets withinTicks for the speed goals.
Goal goalOf(GoalKind kind, PlainAim aim, const AimCell& cell) {
    Goal goal;
    goal.kind = kind;
    goal.shot = {aim.angleTenths, aim.speedTenths, {}};
    goal.shotTicks = cell.ticks;
    goal.shotScore = plainWinScore;
    return goal;
}

// Flies the goal's shot through the game's own rules: it must give the figures recorded
// for it and reach the goal.
bool proven(const Level& level, const Goal& goal, std::uint32_t maxTicks) {
    // Played from the level itself and not through the search's runner, so a goal stays only if
    // both agree on its ticks and score.
    const AttemptResult result = playAttempt(level, goalShotAsShot(goal.shot, maxTicks));
    const GoalOutcome outcome{result.outcome == Outcome::Won, result.ticks, result.score};
    return result.ticks == goal.shotTicks && result.score == goal.shotScore &&
           goal.reachedBy(outcome);
}

}  // namespace

std::string_view goalWord(GoalKind kind) {
    return goalWords[static_cast<std::size_t>(kind)];
}

// The match is exact, capitals included; an unknown word gives no kind.
std::optional<GoalKind> goalKindNamed(std::string_view word) {
    for (std::size_t i = 0; i < goalKindCount; ++i) {
        if (goalWords[i] == word)
            return static_cast<GoalKind>(i);
    }
    return std::nullopt;
}

std::string_view medalName(GoalKind kind) {
    return medalNames[static_cast<std::size_t>(kind)];
}

// Both limits are inclusive: with withinTicks at 212, a win in 212 ticks counts and one in 213
// does not. A lost attempt reaches nothing, whatever its score.
bool Goal::reachedBy(const GoalOutcome& outcome) const {
    if (!outcome.won)
        return false;
    switch (kind) {
        case GoalKind::Landed:
            return true;
        case GoalKind::Quick:
        case GoalKind::Swift:
            return outcome.ticks <= withinTicks;
        case GoalKind::Harvest:
            return outcome.score >= leastScore;
    }
    return false;
}

// The pointer is into goals, so it holds only until that list changes; null when the kind is
// absent.
const Goal* LevelGoals::find(GoalKind kind) const {
    const auto found =
        std::find_if(goals.begin(), goals.end(), [kind](const Goal& g) { return g.kind == kind; });
    return found == goals.end() ? nullptr : &*found;
}

const Goal* LevelGoals::top() const {
    // Swift can be missing when its proof failed, hence the fallback to the first goal, or null
    // when there are none.
    if (const Goal* swift = find(GoalKind::Swift))
        return swift;
    return goals.empty() ? nullptr : &goals.front();
}

std::string goalDescription(const Goal& goal) {
    std::string text(medalName(goal.kind));
    switch (goal.kind) {
        case GoalKind::Landed:
            return text + ": land on the target planet";
        case GoalKind::Quick:
        case GoalKind::Swift:
            return text + ": land within " + std::to_string(goal.withinTicks) + " ticks";
        case GoalKind::Harvest:
            return text + ": land with a score of " + std::to_string(goal.leastScore);
    }
    return text;
}

// Adding 3 before dividing rounds the quarter up: 170 gives 170 + 173 / 4 = 213, and 200 gives
// exactly 250.
std::uint32_t quickTicksFor(std::uint32_t swiftTicks) {
    return swiftTicks + (swiftTicks + 3) / 4;
}

Shot goalShotAsShot(const GoalShot& shot, std::uint32_t maxTicks) {
    Shot played = plainShot(shot.angleTenths, shot.speedTenths, maxTicks);
    played.fireFrames = shot.boxTicks;
    return played;
}

ComputedGoals computeGoals(const Level& level, const GoalOptions& options) {
    ComputedGoals computed;
    // Set before any early return, so even an empty result names the level it belongs to.
    computed.goals.levelHash = level.contentHash;
    const AttemptRunner runner(level);
    SolveOptions solve;
    solve.search.threads = options.threads;
    solve.search.stop = options.stop;
    solve.maxTicks = options.maxTicks;
    const WinMap map = playWinMap(runner, solve);
    if (!map.complete) {
        computed.stopped = true;
        return computed;
    }
    const WinMapSummary summary = summarize(map);
    // No widest window means no winning aim, which is a finished answer and not a stop. Past this
    // point a win exists, so fastest is sure to be set before it is read.
    if (!summary.widest)
        return computed;

    // The fastest win: the fewest ticks, then the lower speed, then the lower angle, which
    // is the map's order.
    std::optional<std::uint32_t> fastest;
    for (std::uint32_t i = 0; i < aimCount; ++i) {
        const PlainAim aim = cellAim(i);
        const AimCell& cell = map.at(aim.angleTenths, aim.speedTenths);
        if (cell.state != AimState::Won)
            continue;
        if (!fastest) {
            fastest = i;
            continue;
        }
        const PlainAim best = cellAim(*fastest);
        // Strictly fewer, so on a tie the aim met first stays.
        if (cell.ticks < map.at(best.angleTenths, best.speedTenths).ticks)
            fastest = i;
    }
    const PlainAim widestAim{summary.widest->angleTenths, summary.widest->speedTenths};
    const AimCell& widestCell = map.at(widestAim.angleTenths, widestAim.speedTenths);
    const PlainAim swiftAim = cellAim(*fastest);
    const AimCell& swiftCell = map.at(swiftAim.angleTenths, swiftAim.speedTenths);

    std::vector<Goal> goals;
    goals.push_back(goalOf(GoalKind::Landed, widestAim, widestCell));
    // If the fastest win takes 200 ticks, the allowance is 250: a widest-window shot landing at
    // 240 serves Quick, while one landing at 260 gives way to the fastest shot.
    Goal quick = widestCell.ticks <= quickTicksFor(swiftCell.ticks)
                     ? goalOf(GoalKind::Quick, widestAim, widestCell)
                     : goalOf(GoalKind::Quick, swiftAim, swiftCell);
    quick.withinTicks = quickTicksFor(swiftCell.ticks);
    goals.push_back(quick);
    Goal swift = goalOf(GoalKind::Swift, swiftAim, swiftCell);
    swift.withinTicks = swiftCell.ticks;
    goals.push_back(swift);

    // The shots searched for boxes: the solver's, then the middles of the largest groups.
    std::vector<PlainAim> harvestAims{widestAim};
    for (const auto& group : winningGroups(map)) {
        if (harvestAims.size() >= options.harvest.shots)
            break;
        const PlainAim aim = cellAim(group[group.size() / 2]);
        // The solver's aim is already in the list, and flying its drops again would only repeat
        // the work.
        if (aim.angleTenths != widestAim.angleTenths || aim.speedTenths != widestAim.speedTenths)
            harvestAims.push_back(aim);
    }
    const HarvestSearch search(runner, options.harvest, options);
    std::optional<Harvest> harvest;
    for (const PlainAim aim : harvestAims) {
        const std::uint32_t ticks = map.at(aim.angleTenths, aim.speedTenths).ticks;
        if (ticks > options.harvest.longestFlight)
            continue;
        bool stopped = false;
        const std::optional<Harvest> found = search.along(aim, ticks, stopped);
        if (stopped) {
            computed.stopped = true;
            return computed;
        }
        // A later aim must score strictly more, so on a tie the solver's shot, then the larger
        // group, wins.
        if (found && (!harvest || found->score > harvest->score))
            harvest = found;
    }
    if (harvest) {
        Goal goal;
        goal.kind = GoalKind::Harvest;
        goal.leastScore = harvest->score;
        goal.shot = harvest->shot;
        goal.shotTicks = harvest->ticks;
        goal.shotScore = harvest->score;
        goals.push_back(goal);
    }

    // The goals were added in GoalKind order, and leaving some out keeps that order for the rest.
    for (const Goal& goal : goals) {
        if (proven(level, goal, options.maxTicks))
            computed.goals.goals.push_back(goal);
    }
    return computed;
}

}  // namespace velmora
