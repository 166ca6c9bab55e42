/*
 * Drives the overlays' key handling and checks the texts shown around the game, all without a
 * window. The key tests feed one key at a time into an Overlays value and read back two things:
 * the returned flag, true when an overlay took the key and false when it is left to the game, and
 * the fields the key changed. State carries over between presses, so the order of the presses in a
 * test matters. The text tests build progress, goals or key bindings by hand and compare exact
 * strings, so spacing and wording count as behaviour.
 */
#include "app/input/overlay_keys.hpp"

#include <gtest/gtest.h>

#include "app/hud/guide_text.hpp"
#include "app/hud/hud_text.hpp"
#include "app/input/key_translation.hpp"
#include "app/play/level_medals.hpp"
#include "settings/binding_rows.hpp"
#include "settings/key_names.hpp"
#include "settings/setting_rows.hpp"
#include "settings/settings_reader.hpp"
#include "support/played_keys.hpp"

#include <algorithm>

using namespace velmora;

namespace {

using velmora::testing::overlayKey;

// Sends one press and returns whether the overlays took it. The defaults mean index 1 of three
// levels, so the level select opens with its cursor on 1 and wraps after 2.
bool press(Overlays& overlays, KeyCode key, std::uint32_t current = 1, std::size_t count = 3) {
    return overlayKey(overlays, key, Phase::Press, current, count);
}

TEST(OverlayKeys, AddedKeysToggleAndTheGameKeepsItsOwn) {
    Overlays overlays;
    EXPECT_TRUE(overlays.trailShown) << "the trail is on by default";
    EXPECT_TRUE(press(overlays, KeyCode::H));
    EXPECT_TRUE(overlays.keysShown);
    EXPECT_TRUE(press(overlays, KeyCode::F1));
    EXPECT_FALSE(overlays.keysShown);
    EXPECT_TRUE(press(overlays, KeyCode::V));
    EXPECT_FALSE(overlays.trailShown);
    EXPECT_FALSE(overlayKey(overlays, KeyCode::V, Phase::Repeat, 1, 3));
    EXPECT_FALSE(overlays.trailShown) << "repeats change nothing";
    // Each press of the hint key is counted for the hints, none lost between two frames.
    EXPECT_TRUE(press(overlays, KeyCode::I));
    EXPECT_TRUE(press(overlays, KeyCode::I));
    EXPECT_FALSE(overlayKey(overlays, KeyCode::I, Phase::Repeat, 1, 3));
    EXPECT_EQ(overlays.hintPresses, 2u);
    // Every key of the game's own table passes through while no list is open.
    for (const KeyCode key : {KeyCode::Up, KeyCode::Down, KeyCode::Space, KeyCode::Escape,
                              KeyCode::Enter, KeyCode::N, KeyCode::R, KeyCode::P, KeyCode::Left}) {
        EXPECT_FALSE(press(overlays, key)) << keyName(key);
    }
}

TEST(OverlayKeys, TheGhostKeyAndTheKeysOfWatchingAReplay) {
    Overlays overlays;
    EXPECT_TRUE(overlays.ghostShown) << "the ghost is on by default";
    EXPECT_TRUE(press(overlays, KeyCode::B));
    EXPECT_FALSE(overlays.ghostShown);
    EXPECT_TRUE(press(overlays, KeyCode::B));
    EXPECT_TRUE(overlays.ghostShown);

    // W in the level select watches the highlighted level's kept win.
    press(overlays, KeyCode::L, 1);
    // L opened the list on index 1, so this one step puts the cursor on 2, the index that W must
    // hand over.
    press(overlays, KeyCode::Down);
    EXPECT_TRUE(press(overlays, KeyCode::W));
    EXPECT_EQ(overlays.watchLevel, 2u);
    EXPECT_FALSE(overlays.levelSelectShown);
    // Watching and playing are separate requests: W fills watchLevel and must leave chosenLevel
    // empty, or the level would be asked for in both ways at once.
    EXPECT_FALSE(overlays.chosenLevel);

    // While watching, P holds the replay and the keys that fly the ship do nothing; the level
    // keys go back to playing, unless watching is all there is.
    overlays.watching = true;
    EXPECT_TRUE(press(overlays, KeyCode::P));
    EXPECT_TRUE(overlays.watchPaused);
    EXPECT_TRUE(press(overlays, KeyCode::P));
    EXPECT_FALSE(overlays.watchPaused);
    for (const KeyCode key :
         {KeyCode::Space, KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right}) {
        EXPECT_TRUE(press(overlays, key)) << keyName(key);
    }
    for (const KeyCode key : {KeyCode::T, KeyCode::O, KeyCode::RightBracket, KeyCode::Slash,
                              KeyCode::N, KeyCode::R, KeyCode::Escape}) {
        EXPECT_FALSE(press(overlays, key)) << keyName(key);
    }
    // With no game to go back to, N and R change from passed to taken, and L is taken without
    // opening the list, as the last check confirms.
    overlays.watchOnly = true;
    for (const KeyCode key : {KeyCode::N, KeyCode::R, KeyCode::L}) {
        EXPECT_TRUE(press(overlays, key)) << keyName(key);
    }
    EXPECT_FALSE(overlays.levelSelectShown);
}

TEST(OverlayKeys, TheLevelSelectTakesUpDownAndEnterWhileOpen) {
    Overlays overlays;
    EXPECT_TRUE(press(overlays, KeyCode::L, 1));
    ASSERT_TRUE(overlays.levelSelectShown);
    EXPECT_EQ(overlays.cursor, 1u) << "it opens on the level being played";
    EXPECT_TRUE(press(overlays, KeyCode::Down));
    // Unlike the toggles, moving through a list answers repeats, so a held key scrolls. The press
    // goes from 1 to 2, and the repeat would reach 3, which wraps to 0 in a list of three.
    EXPECT_TRUE(overlayKey(overlays, KeyCode::Down, Phase::Repeat, 1, 3));
    EXPECT_EQ(overlays.cursor, 0u) << "wraps past the last level";
    EXPECT_TRUE(press(overlays, KeyCode::Up));
    EXPECT_EQ(overlays.cursor, 2u) << "and back past the first";
    EXPECT_TRUE(press(overlays, KeyCode::Space)) << "nothing reaches the game beneath";
    EXPECT_FALSE(press(overlays, KeyCode::Escape)) << "the window's own keys pass";
    EXPECT_TRUE(press(overlays, KeyCode::KeypadEnter));
    EXPECT_EQ(overlays.chosenLevel, 2u);
    EXPECT_FALSE(overlays.levelSelectShown);
    EXPECT_FALSE(press(overlays, KeyCode::Down)) << "closed, Down is the game's again";

    Overlays closing;
    press(closing, KeyCode::L);
    press(closing, KeyCode::L);
    EXPECT_FALSE(closing.levelSelectShown);
    EXPECT_FALSE(closing.chosenLevel);
    // With a count of zero the cursor would have no row to stand on, and wrapping and choosing
    // both need one, so the list stays shut.
    Overlays empty;
    press(empty, KeyCode::L, 0, 0);
    EXPECT_FALSE(empty.levelSelectShown) << "nothing to choose from";
}

TEST(GuideText, CountersRecordsAndTotals) {
    EXPECT_EQ(attemptText(3), "Attempt 3");
    // The flag tells whether the boost is spent, and the number how many of the three boxes are: 3
    // used leaves 0.
    EXPECT_EQ(supplyText(false, 0), "Boost 1   Boxes 3");
    EXPECT_EQ(supplyText(true, 3), "Boost 0   Boxes 0");
    // A record holds won, best score and attempts, in that order. An entry left at its defaults
    // still means the level was tried, which is how b differs from d, a level with no entry at
    // all.
    Progress progress;
    progress["a"] = {true, 300, 1};
    progress["b"] = {};
    progress["c"] = {true, 200, 4};
    progress["gone"] = {true, 900, 1};
    const std::vector<std::string> catalogue{"a", "b", "c", "d"};
    const std::vector<LevelRow> rows = levelRows(catalogue, progress);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].record, "won   best 300   in 1 attempt");
    EXPECT_EQ(rows[1].record, "tried, not won yet");
    EXPECT_EQ(rows[2].record, "won   best 200   in 4 attempts");
    EXPECT_EQ(rows[3].record, "not tried");
    // Names on screen as on the terminal: what a terminal would act on shows escaped, and
    // the record is still the name's.
    progress["a\x1b[31m\xe2\x80\xae"] = {true, 100, 2};
    // The record is looked up by the raw bytes and just the shown name is escaped, in octal: 1b
    // becomes 033, and e2 80 ae becomes 342 200 256. A lookup by the escaped name would miss the
    // entry and say not tried.
    const std::vector<LevelRow> hostile = levelRows({"a\x1b[31m\xe2\x80\xae"}, progress);
    EXPECT_EQ(hostile[0].name, "$'a\\033[31m\\342\\200\\256'");
    EXPECT_EQ(hostile[0].record, "won   best 100   in 2 attempts");
    EXPECT_EQ(ownLevelRows({{"mine\x07", "x/mine\x07.lvl"}}, progress)[0].name, "$'mine\\a'");
    EXPECT_EQ(levelText("b\r"), "Level: $'b\\r'");
    // A win with hints reads differently in its row yet still counts in the total below: a and c
    // give 2 wins and 300 + 200 = 500.
    progress["c"].hinted = true;
    EXPECT_EQ(levelRows(catalogue, progress)[2].record,
              "won with hints   best 200   in 4 attempts");
    const CampaignTotal total = campaignTotal(progress, catalogue);
    EXPECT_EQ(campaignText(total), "2 of 4 levels won, total score 500")
        << "levels outside the catalogue do not count";
    EXPECT_EQ(closingText(total),
              "End of the campaign: 2 of 4 levels won, total score 500. N starts it again.");
}

// Each level's medals beside its record, the chosen level's open goals under the list, and
// the campaign's medals counted against all its goals.
TEST(GuideText, MedalsAndTheGoalsStillOpenAreTold) {
    // An entry's second value is the tick limit its text quotes, 265 for Quick, and its third the
    // score, 500 for Harvest. Landed has 0 in both and asks just for a landing.
    LevelGoals goals{1, {}};
    goals.goals.push_back({GoalKind::Landed, 0, 0, {900, 30, {}}, 465, 200});
    goals.goals.push_back({GoalKind::Quick, 265, 0, {889, 70, {}}, 212, 200});
    goals.goals.push_back({GoalKind::Swift, 212, 0, {889, 70, {}}, 212, 200});
    goals.goals.push_back({GoalKind::Harvest, 0, 500, {1234, 33, {120}}, 812, 500});
    Progress progress;
    // The last value is a set of bits, one for each goal from the lowest up: 0b0011 is Landed and
    // Quick, which leaves Swift and Harvest open.
    progress["won"] = {true, 300, 1, false, 0b0011};
    progress["all"] = {true, 500, 2, false, 0b1111};
    progress["tried"] = {};
    const struct {
        const char* key;
        const LevelGoals* goals;
        const char* column;
        const char* detail;
    } cases[] = {
        {"won", &goals, "2/4 medals",
         "Medals: Landed, Quick   Still open: Swift: land within 212 ticks; Harvest: land with "
         "a score of 500"},
        {"all", &goals, "4/4 medals", "Every medal earned: Landed, Quick, Swift, Harvest"},
        {"tried", &goals, "0/4 medals",
         "Still open: Landed: land on the target planet; Quick: land within 265 ticks; Swift: "
         "land within 212 ticks; Harvest: land with a score of 500"},
        {"mine (yours)", nullptr, "", "Its goals are set when it is played"},
    };
    // Null goals stand for a level whose goals are not set yet: its column stays empty instead of
    // counting medals out of none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(medalColumnText(progress, c.key, c.goals), c.column);
        EXPECT_EQ(levelGoalsText(progress, c.key, c.goals), c.detail);
    }
    CampaignTotal total = campaignTotal(progress, {"won", "all", "tried"});
    EXPECT_EQ(total.medals, 6u);
    // Three levels of four goals give 12, filled in by hand because campaignTotal receives just
    // the progress and the names.
    total.medalGoals = 12;
    EXPECT_EQ(closingText(total),
              "End of the campaign: 2 of 3 levels won, total score 800, 6 of "
              "12 medals. N starts it again.");
    EXPECT_EQ(earnedMedalsText({GoalKind::Landed}), "Medal: Landed");
    EXPECT_EQ(earnedMedalsText({GoalKind::Landed, GoalKind::Quick, GoalKind::Swift}),
              "Medals: Landed, Quick, Swift");
}

TEST(GuideText, TheKeysOverlayListsEveryKey) {
    std::string all;
    for (const KeyRow& row : keyRows(KeyBindings{})) {
        // The line break, added here and to each searched key, ties a match to the end of a row;
        // without it S would be found inside Space.
        all += std::string(row.keys) + '\n';
    }
    for (const char* key : {"Left / Right / Tab",
                            "Up / Down",
                            "Space",
                            "P",
                            "] and /",
                            "R",
                            "N",
                            "L",
                            "T",
                            "O",
                            "C",
                            "V",
                            "B / A",
                            "I / Q",
                            "Left click / J",
                            "G",
                            "D",
                            "W",
                            "F",
                            "M",
                            "S",
                            "H or F1",
                            "Escape"}) {
        EXPECT_NE(all.find(std::string(key) + '\n'), std::string::npos) << key;
    }
}

TEST(GuideText, HintsAndListsNameTheKeysInForce) {
    const KeyBindings own;
    EXPECT_EQ(firstAimHintText(own), firstAimHint);
    EXPECT_EQ(bannerHintText(own), bannerHint);
    EXPECT_EQ(pausedHintText(own), pausedHint);
    EXPECT_EQ(levelSelectHelpText(own), "Up/Down, Enter: play   W: watch win   E: edit   L: close");

    std::vector<std::string> messages;
    // The bindings come through the settings reader, so the action names after "key." are tested
    // along with the texts. The new restart key must appear in the banner's hint and in the
    // replay's alike.
    const KeyBindings chosen = readSettings(
                                   "key.restart = K\nkey.aim-left = A\nkey.aim-right = D\n"
                                   "key.keys = F2\nkey.launch = Enter\nkey.watch = X\n"
                                   "key.choose = Space\n",
                                   messages)
                                   .keys;
    EXPECT_EQ(bannerHintText(chosen), "K: try again   N: next level");
    EXPECT_EQ(replayBannerHintText(chosen, false),
              "K: play it yourself   N: next level   L: level select");
    EXPECT_EQ(replayBannerHintText(own, true), "Replay over   Escape: quit");
    EXPECT_EQ(firstAimHintText(chosen),
              "Space: launch   A/D: aim   Up/Down: speed   T: preview   O: field   F2: all keys");
    EXPECT_EQ(levelSelectHelpText(chosen),
              "Up/Down, Space: play   X: watch win   E: edit   L: close");
    const std::vector<KeyRow> rows = keyRows(chosen);
    // Finds a row by its action text. The iterator is read at once, so the text must equal a row's
    // letter for letter; an unmatched one would read past the list.
    const auto rowOf = [&rows](std::string_view action) {
        return std::ranges::find(rows, action, &KeyRow::action)->keys;
    };
    EXPECT_EQ(rowOf("restart the level"), "K");
    EXPECT_EQ(rowOf("aim (Shift: fine steps) / type aim and speed"), "A / D / Tab");
    EXPECT_EQ(rowOf("frames per second"), "none") << "D went to aiming";
    EXPECT_EQ(rowOf("this list (Left / Right: the pad's)"), "F2");
}

TEST(OverlayKeys, TheSettingsOverlayChoosesARowAndStepsItsValue) {
    Overlays overlays;
    EXPECT_TRUE(press(overlays, KeyCode::S));
    EXPECT_TRUE(overlays.settingsShown);
    EXPECT_TRUE(overlays.open()) << "the world stands still under it";
    EXPECT_TRUE(press(overlays, KeyCode::Up));
    EXPECT_EQ(overlays.settingsCursor, settingsOverlayRows() - 1)
        << "up from the first row wraps to the last";
    EXPECT_TRUE(press(overlays, KeyCode::Down));
    EXPECT_TRUE(press(overlays, KeyCode::Right));
    EXPECT_TRUE(overlayKey(overlays, KeyCode::Right, Phase::Repeat, 1, 3));
    EXPECT_TRUE(press(overlays, KeyCode::Left));
    // The steps are a net sum: the press and the repeat of Right add 2 and Left takes 1 away.
    EXPECT_EQ(overlays.settingsSteps, 1);
    EXPECT_EQ(overlays.settingsCursor, 0u);
    // The game's keys wait; a release passes so nothing stays held.
    EXPECT_TRUE(press(overlays, KeyCode::Space));
    EXPECT_FALSE(overlayKey(overlays, KeyCode::Left, Phase::Release, 1, 3));
    EXPECT_FALSE(press(overlays, KeyCode::Escape));
    // Another overlay takes its place; S closes it.
    EXPECT_TRUE(press(overlays, KeyCode::H));
    // Overlays replace one another: H shuts the settings as it opens the keys list, and S does the
    // reverse. Both use Up and Down, so two at once would compete for them.
    EXPECT_FALSE(overlays.settingsShown);
    EXPECT_TRUE(press(overlays, KeyCode::S));
    EXPECT_FALSE(overlays.keysShown);
    EXPECT_TRUE(press(overlays, KeyCode::S));
    EXPECT_FALSE(overlays.open());
}

TEST(OverlayKeys, UpAndDownTurnThePagesOfTheKeysListWhichOpensOnItsFirst) {
    Overlays overlays;
    EXPECT_TRUE(press(overlays, KeyCode::H));
    EXPECT_TRUE(press(overlays, KeyCode::Down));
    EXPECT_TRUE(overlayKey(overlays, KeyCode::Down, Phase::Repeat, 1, 3));
    // A press and a repeat each turn one page. No page count is passed in here, so nothing stops
    // at the last page; layoutKeysOverlay brings a page past either end round.
    EXPECT_EQ(overlays.keysPage, 2);
    EXPECT_TRUE(press(overlays, KeyCode::Up));
    EXPECT_EQ(overlays.keysPage, 1);
    EXPECT_FALSE(overlayKey(overlays, KeyCode::Up, Phase::Release, 1, 3));
    EXPECT_TRUE(press(overlays, KeyCode::H));
    EXPECT_FALSE(press(overlays, KeyCode::Down)) << "closed, the list leaves Down to the game";
    EXPECT_TRUE(press(overlays, KeyCode::F1));
    EXPECT_EQ(overlays.keysPage, 0);
}

}  // namespace

// The measuring function is an argument of saveNoteText, so a width of one for each character
// makes the limits countable by hand.
TEST(GuideText, TheSaveNoteNamesTheFolderCutFromItsStart) {
    // One unit a character.
    const auto width = [](std::string_view text) { return static_cast<float>(text.size()); };
    struct Case {
        std::string folder;
        float maxWidth;
        std::string note;
    };
    // The words before the folder take 28. With .../velmora that makes 39, which fits in 40, while
    // .../share/velmora needs 45 and appears at 46. At 37 just 9 are left, which cuts inside the
    // name to ...elmora. An empty folder drops the word "in" and is not cut, though its 24
    // characters exceed 10.
    const Case cases[] = {
        {"/home/a/.local/share/velmora", 100.0f,
         "Progress cannot be saved in /home/a/.local/share/velmora"},
        // Cut at a separator where that leaves enough, else within a name.
        {"/home/a/.local/share/velmora", 40.0f, "Progress cannot be saved in .../velmora"},
        {"/home/a/.local/share/velmora", 46.0f, "Progress cannot be saved in .../share/velmora"},
        {"/home/a/.local/share/velmora", 37.0f, "Progress cannot be saved in ...elmora"},
        {"", 10.0f, "Progress cannot be saved"},
        // Too narrow for any of it: the last character stays.
        {"/abc", 5.0f, "Progress cannot be saved in ...c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saveNoteText(c.folder, c.maxWidth, width), c.note) << c.folder;
    }
}

namespace {

// On the level select's last row, endless play, the aim keys choose the difficulty a run
// starts at, 1 to 5; on any other row they do nothing there. Every press is counted, so the
// level's idea line can go at the first.
TEST(OverlayKeys, TheEndlessRowTakesItsDifficultyFromTheAimKeys) {
    Overlays overlays;
    // Four rows, opened on index 0, make row 3 the endless one. The Right that follows therefore
    // meets a level's row, and one step up then wraps to row 3.
    press(overlays, KeyCode::L, 0, 4);
    press(overlays, KeyCode::Right, 0, 4);
    EXPECT_EQ(overlays.endlessDifficulty, 1u) << "a level's row leaves the difficulty be";
    press(overlays, KeyCode::Up, 0, 4);
    ASSERT_EQ(overlays.cursor, 3u);
    // At either end the key is still taken, but the value holds there instead of wrapping as the
    // cursor does: Left at 1 stays 1, and the fifth Right stays at 5.
    for (const auto& [key, expected] :
         std::vector<std::pair<KeyCode, std::uint32_t>>{{KeyCode::Left, 1},
                                                        {KeyCode::Right, 2},
                                                        {KeyCode::Right, 3},
                                                        {KeyCode::Right, 4},
                                                        {KeyCode::Right, 5},
                                                        {KeyCode::Right, 5},
                                                        {KeyCode::Left, 4}}) {
        EXPECT_TRUE(press(overlays, key, 0, 4));
        EXPECT_EQ(overlays.endlessDifficulty, expected);
    }
    // L, Right and Up before the loop and the seven presses in it make 10; those that left the
    // difficulty as it was count too.
    EXPECT_EQ(overlays.presses, 10u);
    overlayKey(overlays, KeyCode::Left, Phase::Release, 0, 4);
    EXPECT_EQ(overlays.presses, 10u) << "only presses count";
}

}  // namespace
