// Attempts on every shipped level, played as a player plays them and recorded: each one
// played back from its file gives the same outcome, tick and score, and a ghost beside the
// player changes nothing of the player's attempt.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>

#include "replay/replay_player.hpp"
#include "replay/replay_text.hpp"
#include "support/played_session.hpp"

using namespace velmora;
using velmora::testing::KeyPress;
using velmora::testing::PlayedSession;
using velmora::testing::Press;

namespace {

struct ShippedLevel {
    const char* name;
    std::int32_t angleTenths;
    std::int32_t speedTenths;
    // The tick the published shot lands in (the level guide's table).
    std::uint32_t ticks;
};

const ShippedLevel shippedLevels[] = {
    {"01-first-flight", 900, 20, 465},      {"02-long-throw", 163, 24, 988},
    {"03-crossing-traffic", 3192, 35, 909}, {"04-falling-star", 3434, 30, 1095},
    {"05-slingshot", 3296, 55, 577},        {"06-moon-gate", 3294, 43, 824},
    {"07-counter-orbits", 3572, 39, 1013},  {"08-hidden-mass", 795, 39, 616},
    {"09-dark-lanes", 3252, 33, 582},       {"10-event-horizon", 513, 39, 743},
    {"11-moon-harvest", 728, 39, 816},      {"12-twin-holes", 746, 11, 1041},
    {"13-clockwork", 571, 27, 843},         {"14-deep-well", 917, 70, 143},
    {"15-last-gate", 43, 69, 301},
};

// Waits with the world running, launches, drops boxes, boosts, changes the time scale and
// pauses in flight: every input a replay holds, between frames of uneven length.
const std::vector<KeyPress> busyFlight = {
    {2, Press::P},       {9, Press::Space},  {14, Press::Space}, {17, Press::Up},
    {18, Press::Faster}, {21, Press::P},     {26, Press::P},     {27, Press::Space},
    {29, Press::P},      {29, Press::Space}, {33, Press::Space}, {34, Press::Slower},
    {40, Press::P},      {40, Press::P},
};

// Plays the replay from its text, as a file would give it back.
ReplayPlayback playedFromText(const Level& level, const Replay& replay) {
    const ParsedReplay parsed = parseReplay(formatReplay(replay));
    EXPECT_EQ(parsed.fault, "");
    EXPECT_TRUE(parsed.replay && *parsed.replay == replay);
    return playReplay(level, *parsed.replay);
}

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.name;
}

class ShippedLevels : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(ShippedLevels, EveryRecordedAttemptPlaysBackToTheSameOutcome) {
    const ShippedLevel& shipped = GetParam();
    PlayedSession session(shipped.name);
    const Level& loaded = session.recorder->loadedLevel();

    session.aim(shipped.angleTenths, shipped.speedTenths);
    session.play({{1, Press::Space}}, 1);
    session.playOut();
    session.play({{1, Press::R}}, 1);
    session.play(busyFlight, 45);
    session.playOut();
    session.play({{1, Press::R}}, 1);
    // Gently up from the start planet: it falls back, or drifts off the screen.
    session.aim(shipped.angleTenths, 10);
    session.play({{1, Press::Space}, {3, Press::Faster}, {4, Press::Faster}}, 4);
    session.playOut(40000);

    ASSERT_EQ(session.attempts.size(), 3u);
    const Replay& plain = session.attempts[0].replay;
    EXPECT_EQ(plain.outcome, (RecordedOutcome{AttemptEnd::Won, shipped.ticks, 200}));
    EXPECT_EQ(plain.waitTicks, 0u);
    EXPECT_TRUE(plain.events.empty());
    EXPECT_EQ(plain.levelHash, loaded.contentHash);

    const Replay& busy = session.attempts[1].replay;
    EXPECT_GT(busy.waitTicks, 0u);
    std::multiset<ReplayAction> actions;
    for (const ReplayEvent& event : busy.events) {
        actions.insert(event.action);
    }
    EXPECT_EQ(actions.count(ReplayAction::Boost), 1u);
    EXPECT_GE(actions.count(ReplayAction::Box), 2u);

    for (const auto& attempt : session.attempts) {
        SCOPED_TRACE(formatReplay(attempt.replay));
        EXPECT_TRUE(attempt.proven);
        const ReplayPlayback playback = playedFromText(loaded, attempt.replay);
        EXPECT_TRUE(playback.matches(attempt.replay.outcome)) << playbackLine(playback);
        EXPECT_EQ(judgeReplay(loaded, attempt.replay, playback), ReplayVerdict::Matches);
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, ShippedLevels, ::testing::ValuesIn(shippedLevels),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// Across the campaign the busy and the gentle attempts end every way an attempt can.
TEST(RecordedAttempts, CoverEveryEnd) {
    std::set<AttemptEnd> ends;
    for (const ShippedLevel& shipped : shippedLevels) {
        PlayedSession session(shipped.name);
        session.aim(shipped.angleTenths, 10);
        session.play({{1, Press::Space}, {2, Press::Faster}, {3, Press::Faster}}, 3);
        session.playOut(40000);
        session.play({{1, Press::R}}, 1);
        session.aim((shipped.angleTenths + 1800) % 3600, 70);
        session.play({{1, Press::Space}}, 1);
        session.playOut(40000);
        for (const auto& attempt : session.attempts) {
            EXPECT_TRUE(attempt.proven) << formatReplay(attempt.replay);
            ends.insert(attempt.replay.outcome.end);
        }
    }
    EXPECT_TRUE(ends.contains(AttemptEnd::Lost));
    EXPECT_TRUE(ends.contains(AttemptEnd::SignalLost));
}

// The ghost flies its own world beside the player's: every tick of the player's attempt is
// the same to the bit with it and without it, and the ghost's ship follows its replay's flight.
TEST(Ghost, LeavesThePlayersAttemptAsItIs) {
    for (const char* name : {"05-slingshot", "11-moon-harvest", "15-last-gate"}) {
        SCOPED_TRACE(name);
        const ShippedLevel& shipped = *std::find_if(
            std::begin(shippedLevels), std::end(shippedLevels),
            [name](const ShippedLevel& level) { return std::string(level.name) == name; });
        PlayedSession first(name);
        first.aim(shipped.angleTenths, shipped.speedTenths);
        first.play({{1, Press::Space}}, 1);
        first.playOut();
        ASSERT_EQ(first.attempts.size(), 1u);
        const Replay best = first.attempts[0].replay;

        std::vector<Vec2> ghostFlight;
        playReplay(first.recorder->loadedLevel(), best, [&](std::uint32_t, const Game& game) {
            ghostFlight.push_back(game.ship.position);
        });

        const auto busyAttempt = [&](bool withGhost) {
            auto session = std::make_unique<PlayedSession>(name);
            if (withGhost) {
                session->followWith(best);
            }
            session->aim(shipped.angleTenths, shipped.speedTenths - 1);
            session->play(busyFlight, 45);
            session->playOut();
            return session;
        };
        const auto withGhost = busyAttempt(true);
        const auto withoutGhost = busyAttempt(false);
        const PlayedSession& with = *withGhost;
        const PlayedSession& without = *withoutGhost;
        ASSERT_EQ(with.attempts.size(), 1u);
        ASSERT_EQ(without.attempts.size(), 1u);
        EXPECT_EQ(with.attempts[0].replay, without.attempts[0].replay);
        EXPECT_EQ(with.shipTrace, without.shipTrace);
        EXPECT_EQ(with.game->level.score, without.game->level.score);

        // The ghost flew with the player's moving world, stopped while it was paused, and
        // was where its own replay puts its ship.
        ASSERT_TRUE(with.ghost && with.ghost->shown());
        const std::vector<Vec2>& trail = with.ghost->trail().current();
        ASSERT_FALSE(trail.empty());
        ASSERT_LE(trail.size(), ghostFlight.size());
        for (std::size_t i = 0; i < trail.size(); ++i) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(trail[i]),
                      std::bit_cast<std::uint64_t>(ghostFlight[i]))
                << "tick " << i + 1;
        }
    }
}

}  // namespace
