// Goals and medals: the goal lines a level file carries, what reaches a goal, and medals
// earned only by a replay whose re-simulated flight reaches the goal on the very contents
// the goals were set on.
#include <gtest/gtest.h>

#include <sstream>

#include "analysis/goal_lines.hpp"
#include "analysis/level_goals.hpp"
#include "analysis/medal_judge.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

// The text tests write hand-built goals to lines, read them back and feed in malformed ones, and
// the reach test compares the same goals with made-up outcomes. The fixture tests start from a
// real level in the source tree and the goals stored in its file. There a goal is turned into a
// replay by goalReplay, the replay is judged by judgeMedals as made or after a change, and the
// verdict shows which medals remain. gtest builds the fixture anew for each test, so no change to
// a level or its goals carries over.
const std::string deepWell = std::string(VELMORA_SOURCE_DIR) + "/levels/14-deep-well.lvl";

Level readDeepWell() {
    std::ostringstream messages;
    Level level = readLevelFile(deepWell, messages);
    // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and this
    // function has to return a level.
    EXPECT_EQ(messages.str(), "");
    level.registerBodies();
    return level;
}

// Aims and speeds are held in tenths, so 873 and 69 are written as 87.3 and 6.9. A limit that does
// not apply to a kind stays 0 and is left out of its line. Swift's limit equals its own shot's 240
// ticks, and Quick's 300 is what quickTicksFor gives for 240.
LevelGoals sampleGoals() {
    LevelGoals goals{0x9d1c0f7e22a4b518u, {}};
    goals.goals.push_back({GoalKind::Landed, 0, 0, {900, 20, {}}, 465, 200});
    goals.goals.push_back({GoalKind::Quick, 300, 0, {873, 69, {}}, 240, 200});
    goals.goals.push_back({GoalKind::Swift, 240, 0, {873, 69, {}}, 240, 200});
    goals.goals.push_back({GoalKind::Harvest, 0, 400, {1234, 33, {120, 340}}, 812, 400});
    return goals;
}

TEST(GoalLines, ReadBackWhatIsWrittenAndLeaveTheLevelAlone) {
    const LevelGoals goals = sampleGoals();
    EXPECT_EQ(goalLines(goals),
              "goals 9d1c0f7e22a4b518\n"
              "goal landed aim 90.0 speed 2.0 ticks 465 score 200\n"
              "goal quick within 300 aim 87.3 speed 6.9 ticks 240 score 200\n"
              "goal swift within 240 aim 87.3 speed 6.9 ticks 240 score 200\n"
              "goal harvest least 400 aim 123.4 speed 3.3 boxes 120,340 ticks 812 score 400\n");
    const std::string level =
        "0\n2\n20 30 0.3 0.6 0.7 640 110 0 0\n25 40 0.9 0.6 0.3 640 590 0 0\n"
        "0\n0\nangle: 90.0 speed: 2.0 ticks: 465 window: 14.0\n";
    const std::string text = withGoalLines(level, goals);
    EXPECT_EQ(text, level + goalLines(goals));
    const ReadGoals read = readGoalLines(text);
    ASSERT_TRUE(read.goals) << read.fault;
    EXPECT_EQ(*read.goals, goals);

    // Goals set again replace the old lines; every other line stays where it was.
    LevelGoals other = goals;
    // Only the landed goal is left, so a replacement that merely overwrote the first lines would
    // leave quick, swift and harvest behind.
    other.goals.resize(1);
    EXPECT_EQ(withGoalLines(text, other), level + goalLines(other));

    // The reader never sees the lines: the level is the same, to its fingerprint.
    std::ostringstream messages;
    const Level plain = parseLevel(level, "a.lvl", messages);
    const Level withGoals = parseLevel(text, "a.lvl", messages);
    EXPECT_EQ(messages.str(), "");
    // Both texts are parsed under the same file name, so the goal lines are the only difference
    // between the two levels.
    EXPECT_EQ(plain.contentHash, withGoals.contentHash);
    EXPECT_EQ(plain.planets.size(), withGoals.planets.size());

    // A level without goal lines is not an error: there are no goals, but no fault either. A
    // caller has to look at the fault to tell this from malformed lines.
    EXPECT_FALSE(readGoalLines(level).goals);
    EXPECT_EQ(readGoalLines(level).fault, "");
}

TEST(GoalLines, RefuseWhatIsNotAGoal) {
    const std::string head =
        "0\n2\n1 1 1 1 1 1 1 0 0\n1 1 1 1 1 1 1 0 0\n0\n0\ngoals 9d1c0f7e22a4b518\n";
    // Each fault is only a part of the expected message, matched anywhere in it. The position is
    // checked just for the cases that spell out a line number.
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"goal landed aim 90.0 speed 2.0 ticks 465 score 200\n", "line 1: a goal before the goals"},
        {head + "goals 9d1c0f7e22a4b518\n", "line 8: a second goals line"},
        {"goals 9D1C0F7E22A4B518\n", "line 1: expected goals and 16 hexadecimal"},
        {head + "goal gold aim 90.0 speed 2.0 ticks 465 score 200\n", "line 8: expected landed"},
        {head + "goal swift aim 90.0 speed 2.0 ticks 465 score 200\n", "expected within N"},
        {head + "goal harvest within 9 aim 90.0 speed 2.0 ticks 465 score 200\n",
         "expected least N"},
        {head + "goal landed aim 360.0 speed 2.0 ticks 465 score 200\n", "the aim is not"},
        {head + "goal landed aim 90 speed 2.0 ticks 465 score 200\n", "the aim is not"},
        {head + "goal landed aim 90.0 speed 7.1 ticks 465 score 200\n", "the speed is not"},
        {head + "goal landed aim 90.0 speed 2.0 boxes 1 ticks 465 score 200\n", "box ticks"},
        {head + "goal landed aim 90.0 speed 2.0 boxes 9,5 ticks 465 score 200\n", "box ticks"},
        {head + "goal landed aim 90.0 speed 2.0 boxes 2,3,4,5 ticks 465 score 200\n", "box ticks"},
        {head + "goal landed aim 90.0 speed 2.0 ticks 465\n", "expected score N"},
        {head + "goal landed aim 90.0 speed 2.0 ticks 465 score 200 x\n", "text after the score"},
        {head + "goal swift within 200 aim 90.0 speed 2.0 ticks 465 score 200\n",
         "the goal's own shot does not reach it"},
        {head + "goal harvest least 900 aim 90.0 speed 2.0 ticks 465 score 200\n",
         "the goal's own shot does not reach it"},
        {head + "goal swift within 465 aim 90.0 speed 2.0 ticks 465 score 200\n"
                "goal quick within 600 aim 90.0 speed 2.0 ticks 465 score 200\n",
         "line 9: goals out of order"},
    };
    for (const auto& c : cases) {
        const ReadGoals read = readGoalLines(c.text);
        EXPECT_FALSE(read.goals) << c.text;
        EXPECT_NE(read.fault.find(c.fault), std::string::npos) << c.text << " -> " << read.fault;
    }
}

TEST(Goals, AreReachedByAWinThatMeetsThem) {
    const LevelGoals goals = sampleGoals();
    const Goal& landed = *goals.find(GoalKind::Landed);
    const Goal& swift = *goals.find(GoalKind::Swift);
    const Goal& harvest = *goals.find(GoalKind::Harvest);
    // Compares addresses: top must point at the element inside goals, not at a copy. Harvest comes
    // later in the list and has the higher score, yet Swift is the one chosen.
    EXPECT_EQ(goals.top(), &swift) << "the author's ghost flies Swift's shot";
    // Outcomes are landed, ticks and score, set on either side of the limits. Both limits are
    // inclusive: 240 ticks reach Swift and 241 do not, a score of 400 reaches Harvest and 399 does
    // not. The last case is fast and rich enough for both but did not land, so it reaches nothing.
    const struct {
        GoalOutcome outcome;
        bool landed, swift, harvest;
    } cases[] = {
        {{true, 240, 200}, true, true, false},    {{true, 241, 200}, true, false, false},
        {{true, 900, 400}, true, false, true},    {{true, 200, 399}, true, true, false},
        {{false, 100, 600}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.outcome.ticks) + " ticks, score " +
                     std::to_string(c.outcome.score));
        EXPECT_EQ(landed.reachedBy(c.outcome), c.landed);
        EXPECT_EQ(swift.reachedBy(c.outcome), c.swift);
        EXPECT_EQ(harvest.reachedBy(c.outcome), c.harvest);
    }
    EXPECT_EQ(goalDescription(swift), "Swift: land within 240 ticks");
    EXPECT_EQ(goalDescription(harvest), "Harvest: land with a score of 400");
    EXPECT_EQ(quickTicksFor(240), 300u);
    // A quarter more than 137 is 171.25, and the expected 172 shows that a fraction is rounded up.
    EXPECT_EQ(quickTicksFor(137), 172u);
}

class Medals : public ::testing::Test {
  protected:
    // Must stay declared before goals: members are initialised in order of declaration, and the
    // initialiser of goals reads level.contentHash.
    Level level = readDeepWell();
    LevelGoals goals = [this] {
        const auto shipped = shippedGoals(deepWell, level.contentHash);
        EXPECT_TRUE(shipped) << "the level file carries its goals";
        return shipped.value_or(LevelGoals{});
    }();
    const Goal& goal(GoalKind kind) const { return *goals.find(kind); }
    // Keeps only the goals reached, so an empty result does not tell an unproven replay from a
    // proven one that reached nothing. Tests that need the difference call judgeMedals themselves.
    std::vector<GoalKind> earned(const Replay& replay) const {
        return judgeMedals(level, goals, replay).reached;
    }
};

TEST_F(Medals, AreEarnedByTheReplaysOfTheGoalsShots) {
    ASSERT_EQ(goals.goals.size(), 4u);
    using enum GoalKind;
    EXPECT_EQ(earned(goalReplay(level, goal(Swift), "test")),
              (std::vector<GoalKind>{Landed, Quick, Swift}));
    // Landed's own shot also falls within Quick's limit but not within Swift's, so medals follow
    // from the flight and not from the goal the replay was made for.
    EXPECT_EQ(earned(goalReplay(level, goal(Landed), "test")),
              (std::vector<GoalKind>{Landed, Quick}));
    const Replay harvest = goalReplay(level, goal(Harvest), "test");
    EXPECT_EQ(harvest.events.size(), 3u);
    EXPECT_EQ(earned(harvest), (std::vector<GoalKind>{Landed, Harvest}));
    // Four goals, four bits: the outer two are set, and the two between them stay clear because
    // Quick and Swift were not reached.
    EXPECT_EQ(judgeMedals(level, goals, harvest).medalBits(), 0b1001);
}

TEST_F(Medals, AReplayOneTickSlowerEarnsNoSwift) {
    Replay replay = goalReplay(level, goal(GoalKind::Swift), "test");
    // The rest of the test depends on this: with the shot exactly on Swift's limit, a single extra
    // tick is enough to miss it.
    ASSERT_EQ(replay.outcome.ticks, goal(GoalKind::Swift).withinTicks);
    // The world held for one tick in flight: the same flight, landing a tick later.
    replay.events = {{10, ReplayAction::Pause}, {11, ReplayAction::Resume}};
    // The claimed ticks have to follow the added pause, since a claim that differs from the played
    // flight leaves the replay unproven.
    replay.outcome.ticks += 1;
    const MedalVerdict verdict = judgeMedals(level, goals, replay);
    ASSERT_TRUE(verdict.proven);
    EXPECT_EQ(verdict.playback.ticks, goal(GoalKind::Swift).withinTicks + 1);
    EXPECT_EQ(verdict.reached, (std::vector<GoalKind>{GoalKind::Landed, GoalKind::Quick}));

    // Claiming the faster landing proves nothing at all.
    replay.outcome.ticks -= 1;
    EXPECT_FALSE(judgeMedals(level, goals, replay).proven);
    EXPECT_TRUE(earned(replay).empty());
}

TEST_F(Medals, NeedTheLevelTheGoalsWereSetOn) {
    const Replay replay = goalReplay(level, goal(GoalKind::Swift), "test");
    LevelGoals stale = goals;
    // Flipping one bit is sure to give a different hash, whatever the level's hash is.
    stale.levelHash ^= 1;
    EXPECT_TRUE(judgeMedals(level, stale, replay).reached.empty()) << "goals of other contents";
    Replay elsewhere = replay;
    elsewhere.levelHash ^= 1;
    EXPECT_TRUE(earned(elsewhere).empty()) << "a replay recorded on other contents";
    // Starts again from the good replay, so that the name is the only thing that differs and the
    // changed hash cannot be what loses the medals.
    elsewhere = replay;
    elsewhere.levelName = "another";
    EXPECT_TRUE(earned(elsewhere).empty()) << "a replay of another level";
}

}  // namespace
}  // namespace velmora
