/*
 * Carries out what the player asks of the menus and draws the texts, panels and lists around the
 * game. Key handling leaves its wishes in `overlays`; beforeRequests() takes them up and turns a
 * chosen row into the input flags the game acts on, so it must run before the game handles its
 * requests. afterRequest() and afterTick() pass the game's events to the watcher, the replays and
 * the hints, then keepNews() hands on what was earned. draw() changes none of this state and
 * returns where the rows of an open list stand. Rows are numbered alike throughout: the campaign's
 * levels, the player's own, then the endless row.
 */
#include "app/play/player_guide.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "app/hud/access_text.hpp"
#include "app/hud/assist_drawing.hpp"
#include "app/hud/clear_lines.hpp"
#include "app/hud/guide_text.hpp"
#include "app/hud/hud_text.hpp"
#include "app/hud/overlay_layout.hpp"
#include "app/hud/overlay_look.hpp"
#include "app/hud/screen_layout.hpp"
#include "editor/level_saving.hpp"
#include "generator/candidate.hpp"
#include "generator/endless_run.hpp"
#include "generator/sky_code.hpp"
#include "levels/idea_cards.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_code.hpp"
#include "levels/level_ideas.hpp"
#include "levels/level_reader.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "progress/progress_file.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "replay/replay_code.hpp"
#include "rules/body_discs.hpp"
#include "rules/hud_boxes.hpp"
#include "settings/binding_rows.hpp"
#include "settings/setting_rows.hpp"
#include "settings/settings_reader.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr Vec3 highlightColor{1.0f, 1.0f, 0.85f};
constexpr Vec3 dimColor{0.35f, 0.55f, 0.2f};
using overlay_look::panelColor;
// Opaque: nothing of the game beneath competes with the rows.
constexpr Vec4 overlayColor{0.0f, 0.02f, 0.06f, 1.0f};
using overlay_look::margin;
using overlay_look::smallScale;

// The depth mask must be on again when this returns: glClear leaves the depth buffer as it is
// while the mask is off, and the overlays rely on clearing it.
void drawPanel(const Programs& programs, float x, float y, float width, float height, Vec4 color) {
    // Like the HUD's panels: under the text drawn on them, so no depth is written.
    glDepthMask(GL_FALSE);
    drawRect(programs.guiProgram, x, y, width, height, color);
    glDepthMask(GL_TRUE);
}

// The HUD's panels: only their places matter here, not their texts.
HudLayout hudPanels(const Game& game, float size) {
    const InputState& input = game.input;
    return layoutHud({{},
                      {},
                      {},
                      {},
                      {},
                      {},
                      input.showFps,
                      input.paused || input.speedIndicatorSeconds != 0,
                      game.level.name.size()},
                     size);
}

// The text panels of the corners, which the ship's pointer keeps clear of.
std::array<ScreenBox, 3> panelsOf(const Game& game, const Rect& counters, float size) {
    const HudLayout hud = hudPanels(game, size);
    const auto box = [](const Rect& r) { return ScreenBox{r.x, r.y, r.width, r.height}; };
    return {box(hud.launchPanel), box(hud.levelPanel), box(counters)};
}

// An overlay covers whatever the frame drew before it.
void beginOverlay(const Programs& programs, float x, float y, float width, float height) {
    // Only the depth is cleared, so the overlay's own drawing is not held back by depths the game
    // wrote. The picture stays and is hidden by the opaque panel, which is why the panel comes
    // first.
    glClear(GL_DEPTH_BUFFER_BIT);
    drawPanel(programs, x, y, width, height, overlayColor);
}

// The one path by which the keys, the level select and the settings reach the screen. The layout
// has settled places and sizes already; the callback sees the whole line, so a colour can depend
// on its part or on its row.
void drawOverlay(const Programs& programs, const OverlayLayout& layout,
                 const std::function<Vec3(const OverlayLine&)>& colourOf) {
    const Rect& panel = layout.panel;
    beginOverlay(programs, panel.x, panel.y, panel.width, panel.height);
    for (const OverlayLine& line : layout.lines) {
        const PlacedText& t = line.text;
        drawText(programs.textProgram, t.text, t.x, t.y, t.scale, colourOf(line));
    }
}

Vec3 plainColour(const OverlayLine& line, Vec3 textColor) {
    switch (line.part) {
        case OverlayPart::Title:
        case OverlayPart::Name:
        case OverlayPart::Heading:
            return highlightColor;
        case OverlayPart::Help:
        case OverlayPart::More:
            return dimColor;
        default:
            return textColor;
    }
}

void drawKeysOverlay(const Programs& programs, const KeyBindings& keys, int page, bool pad,
                     float size, Vec3 textColor) {
    const std::string pageKeys =
        keys.namesOf(KeyAction::SpeedUp) + "/" + keys.namesOf(KeyAction::SpeedDown);
    std::vector<KeyRow> rows = keyRows(keys);
    if (pad) {
        // The pad's buttons in the keys' places; RT+ is a button with the right trigger held.
        // The d-pad's directions short, so the column stays as narrow as the keys'.
        for (KeyRow& row : rows) {
            // A row without a pad button shows "-" so its column is not blank. The loop shortens
            // every direction in the text, as a row may name several: "D-pad up" becomes "D-up",
            // and the search goes on from the place just replaced.
            row.keys = row.pad.empty() ? "-" : row.pad;
            for (std::size_t at = row.keys.find("D-pad "); at != std::string::npos;
                 at = row.keys.find("D-pad ", at)) {
                row.keys.replace(at, 6, "D-");
            }
        }
    }
    drawOverlay(programs,
                layoutKeysOverlay(
                    rows, page, pageKeys, size, textAdvance,
                    pad ? "Pad buttons (D-: the d-pad, RT+: the right trigger held)" : "Keys"),
                [&](const OverlayLine& line) { return plainColour(line, textColor); });
}

// The campaign's total with its medals counted against every goal of its levels.
CampaignTotal totalWithMedals(const Progress& progress, const LevelCatalog& campaign,
                              const LevelMedals& medals) {
    // The progress knows which medals were won but not how many there are to win, so the number of
    // goals is filled in from the medals' side. The level select and the closing words share this
    // total.
    CampaignTotal total = campaignTotal(progress, campaign);
    total.medalGoals = medals.campaignGoalCount();
    return total;
}

// Where each row of a drawn list stands, for a click to find it: across the panel, from the
// deepest descender to the tallest letter of the row's name.
std::vector<ListRowBox> rowBoxesOf(const OverlayLayout& layout) {
    std::vector<ListRowBox> boxes;
    for (const OverlayLine& line : layout.lines) {
        if (line.part != OverlayPart::Name) {
            continue;
        }
        // One box for a row, made from its name line alone; values and headings would give a
        // second box or one without a row. The width is the panel's, so a click beside the name
        // still finds the row.
        const Rect box = textBox(line.text, textAdvance);
        boxes.push_back({static_cast<std::uint32_t>(line.row), layout.panel.x,
                         layout.panel.x + layout.panel.width, box.y, box.y + box.height,
                         box.y + 0.5f * box.height});
    }
    return boxes;
}

// Collects the texts, lets the layout place them, then cuts and colours the lines. `rows`,
// `medals` and `rowKeys` are filled in step, one entry per level, so an index means the same level
// in each; the endless row is kept apart in `lastRow` and has no entry in them.
std::vector<ListRowBox> drawLevelSelect(const Programs& programs, const Overlays& overlays,
                                        const LevelCatalog& campaign, const ProgressKeeper& keeper,
                                        const KeyBindings& keys, const OwnLevelPlay& own,
                                        const EndlessRecord& endless, const LevelMedals& medals,
                                        std::uint64_t endlessSeed, float size, Vec3 textColor) {
    LevelSelectTexts texts;
    const Progress& progress = keeper.progress();
    // The progress's name of each row, for its medals.
    std::vector<std::string> rowKeys;
    for (const LevelRow& row : levelRows(campaign, progress)) {
        texts.rows.push_back({row.name, row.record});
        texts.medals.push_back(medalColumnText(progress, row.name, medals.goalsOf(row.name)));
        rowKeys.push_back(row.name);
    }
    texts.campaignRows = texts.rows.size();
    const std::vector<LevelRow> ownRows = ownLevelRows(own.levels(), progress);
    for (std::size_t i = 0; i < ownRows.size(); ++i) {
        // The record and the medals are looked up by the key, while the row shows the plain name.
        // A lookup by the shown name would miss them, since an own level is loaded under its key.
        const std::string key = ownLevelKey(own.levels()[i].name);
        texts.rows.push_back({ownRows[i].name, ownRows[i].record});
        texts.medals.push_back(medalColumnText(progress, key, medals.goalsOf(key)));
        rowKeys.push_back(key);
    }
    texts.heading = ownLevelsHeading;
    texts.lastRow = {std::string(endlessRowName),
                     endlessChoiceText(overlays.endlessDifficulty, endlessSeed)};
    // `rowKeys` holds the levels only, so a cursor equal to its size is on the endless row. With
    // 12 campaign and 2 own levels the cursor 13 is the last own level and 14 takes the other
    // branch.
    if (overlays.cursor < rowKeys.size()) {
        const std::string& key = rowKeys[overlays.cursor];
        texts.detail = levelGoalsText(progress, key, medals.goalsOf(key));
        // A campaign level's idea first, as the level says it when it starts.
        if (overlays.cursor < texts.campaignRows) {
            if (const auto idea = campaignIdeaLine(key))
                texts.detail = *idea + (texts.detail.empty() ? "" : "   " + texts.detail);
        }
    } else {
        texts.detail = endlessRowRecord(endless) + "   " + endlessKeysText(keys) +
                       "   each level is built round one idea, named when it starts";
    }
    texts.summary = campaignText(totalWithMedals(progress, campaign, medals));
    texts.help =
        (keeper.saveProblem() ? "Progress cannot be saved   " : "") + levelSelectHelpText(keys);
    // While the cursor stays on the row, what was said of it stands where the summary does.
    if (overlays.notice && overlays.notice->row == overlays.cursor) {
        texts.summary = overlays.notice->text;
    }
    LevelSelectLayout layout = layoutLevelSelect(texts, overlays.cursor, size, textAdvance);
    const std::size_t lastRow = texts.rows.size();
    for (OverlayLine& line : layout.overlay.lines) {
        // A long name is cut to its column, clear of the record beside it.
        if (line.part == OverlayPart::Name) {
            // The cutting has to wait until here because the layout decides the columns' widths.
            line.text.text = fitText(line.text.text, line.text.scale, layout.nameWidth);
        }
        // The endless row's value, the choice of difficulty and seed, is left whole: its row
        // equals `lastRow` and fails this test.
        if (line.part == OverlayPart::Value && line.row < lastRow) {
            line.text.text = fitText(line.text.text, line.text.scale, layout.valueWidth);
        }
    }
    drawOverlay(programs, layout.overlay, [&](const OverlayLine& line) {
        // Lines that belong to no row come first, since their `row` must not be compared with the
        // cursor or used as an index below.
        if (!line.ofRow()) {
            return line.part == OverlayPart::Title || line.part == OverlayPart::Heading
                       ? highlightColor
                   : line.part == OverlayPart::Summary ? textColor
                                                       : dimColor;
        }
        if (line.row == overlays.cursor) {
            return highlightColor;
        }
        // The endless row is never dimmed; a level is until it is won.
        const bool won = line.row == lastRow || texts.rows[line.row].value.rfind("won", 0) == 0;
        // Whether a level is won is read from its record text, which has to begin with "won"; a
        // change of that wording would dim the won levels too. The endless row is tested first
        // because it has no entry in `texts.rows` to look at.
        return won ? textColor : dimColor;
    });
    return rowBoxesOf(layout.overlay);
}

// The field an aim is typed into, in the middle of the screen above the banner's place.
void drawAimField(const Programs& programs, const Overlays::AimField& field,
                  const KeyBindings& keys, float size, Vec3 textColor) {
    const float scale = overlay_look::lineScale * size;
    const float small = smallScale * size;
    const std::string title = "Type the aim: angle and speed, as in 45.5 3.2";
    const std::string help =
        "Enter: set it   Escape: leave   then " + keys.namesOf(KeyAction::Launch) + " launches";
    const std::string typed = "> " + field.typed + "_";
    // The widest of the title, the help and the problem sets the width, with 300 as the least at
    // size 1; the 40 added below are the margins of 20 on both sides.
    float width = std::max({textAdvance(title, small), textAdvance(help, small),
                            textAdvance(field.problem, small), 300.0f * size});
    width += 40.0f * size;
    const float x = (screenWidth - width) / 2.0f;
    const float top = 520.0f;
    const float height = 150.0f * size;
    glClear(GL_DEPTH_BUFFER_BIT);
    drawPanel(programs, x, top - height, width, height, overlayColor);
    const GLuint text = programs.textProgram;
    float y = top - 32.0f * size;
    drawText(text, title, x + 20.0f * size, y, small, highlightColor);
    y -= 40.0f * size;
    drawText(text, typed, x + 20.0f * size, y, scale, textColor);
    y -= 32.0f * size;
    // The problem's place is stepped over even when there is none, so the help line does not jump
    // when a problem appears. At size 1 the baselines are 488, 448, 416 and 388, above the panel's
    // lower edge at 370.
    if (!field.problem.empty()) {
        drawText(text, field.problem, x + 20.0f * size, y, small, overlay_look::problemColor);
    }
    y -= 28.0f * size;
    drawText(text, help, x + 20.0f * size, y, small, dimColor);
}

// Settings and key bindings form one list with one cursor, the bindings after the settings. The
// rows added here must therefore stay in the order by which bindingRowAction() turns a cursor back
// into an action.
std::vector<ListRowBox> drawSettingsOverlay(const Programs& programs, const Overlays& overlays,
                                            const Settings& settings, float size) {
    const Vec3 textColor = textColourOf(settings.comfort.textColour);
    SettingsTexts texts;
    for (const SettingRow& row : settingRows()) {
        texts.rows.push_back({std::string(row.label), settingValueText(settings, row.name)});
    }
    // Under the settings every action, its keys and its pad buttons, to give another.
    for (const KeyAction action : bindableActions()) {
        const std::string pad = settings.keys.padNamesOf(action);
        texts.rows.push_back({std::string(keyActionInfo(action).name),
                              settings.keys.namesOf(action) + (pad.empty() ? "" : "   " + pad)});
    }
    // What the chosen row does (or what a binding just did), then the keys.
    const std::optional<KeyAction> action = bindingRowAction(overlays.settingsCursor);
    std::string about;
    // A row waiting for its key says so before anything else, then the note of what was just done,
    // and last the general word on the row. Asked in another order, an old note could hide that
    // the next key press will be taken as a binding.
    if (overlays.settingsListening && action) {
        about = "Press a key or a pad button for " + std::string(keyActionInfo(*action).name) +
                "   Escape: leave it as it is";
    } else if (!overlays.settingsNote.empty()) {
        about = overlays.settingsNote;
    } else if (action) {
        about = "Enter or " + settings.keys.namesOf(KeyAction::AimRight) +
                ", then press the key or pad button to give it";
    } else {
        // The remainder keeps the index within the settings' rows whatever the cursor holds.
        about = std::string(settingRows()[overlays.settingsCursor % settingRowCount].meaning);
    }
    texts.help = {about, settingsHelpText(settings.keys),
                  "Keys: key.ACTION = KEY and pad.ACTION = BUTTON lines in settings.conf"};
    const OverlayLayout layout =
        layoutSettingsOverlay(texts, overlays.settingsCursor, size, textAdvance);
    drawOverlay(programs, layout, [&](const OverlayLine& line) {
        if (line.ofRow()) {
            return line.row == overlays.settingsCursor ? highlightColor : textColor;
        }
        return plainColour(line, textColor);
    });
    return rowBoxesOf(layout);
}

}  // namespace

// `game` must have its first level loaded by now: the copy for the hint solver and the name for
// the idea line are taken from it here, as no LevelLoaded event need come for it.
PlayerGuide::PlayerGuide(const Game& game, Campaign campaign, std::ostream& out)
    : campaign(campaign),
      watcher(game),
      keeper(progressFolderFromEnvironment(), out),
      replays(game, campaign.levels, out),
      own(ownLevelsFolder(), out),
      endless(progressFolderFromEnvironment(), out),
      hints(game),
      levelAtStart(game.level.clone()),
      endlessSeed(freshEndlessSeed()),
      ideaLevel(game.level.name) {
    // Gives the key handling its row counts before the first key can move the cursor.
    showOwnLevels();
}

// Each wish is cleared as it is taken, so it is carried out once however often this is called. The
// order matters: the folder is read before a row is looked up, and the endless run and the row
// counts are followed up last, because a chosen row or a paste may have changed both.
void PlayerGuide::beforeRequests(Game& game) {
    // Levels saved since are listed when the select opens.
    if (overlays.levelSelectShown && !selectWasShown) {
        // Read at the moment of opening and not while the select stays open, which spares reading
        // the folder at each call and keeps the rows still under the cursor.
        own.refresh();
    }
    selectWasShown = overlays.levelSelectShown;
    if (overlays.chosenLevel) {
        requestRow(game, *overlays.chosenLevel);
    }
    overlays.chosenLevel.reset();
    if (overlays.copyLevel) {
        copyRowCode(*overlays.copyLevel);
        overlays.copyLevel.reset();
    }
    if (std::exchange(overlays.copyFlight, false)) {
        copyFlightCode(game);
    }
    if (pasteIn) {
        // The text leaves `pasteIn` before it is used, so the next call does not take it for a
        // second paste, which would mean "keep it and play it".
        takePaste(game, *std::exchange(pasteIn, std::nullopt));
    }
    showPaste();
    // Comes after the chosen row and the paste, as either may have started or stopped the run by
    // way of requestRow(); `endlessPlaying` is then copied from the settled state.
    endless.beforeRequests(game);
    overlays.endlessPlaying = endless.active();
    showOwnLevels();
    followHints();
}

// Puts the code of a row on its way to the clipboard. The endless row gives the sky it would start
// next, from the seed shown there; a level's file is read anew, so the code holds what the file
// says now and not what was last played.
void PlayerGuide::copyRowCode(std::uint32_t row) {
    const auto count = static_cast<std::uint32_t>(campaign.levels.size());
    std::string code;
    std::string shown;
    if (row == endlessRow()) {
        const EndlessLevel sky{endlessSeed, overlays.endlessDifficulty};
        code = skyCode(sky);
        shown = endlessLevelName(sky);
    } else {
        const bool campaignRow = row < count;
        // The endless row has been dealt with, so what is left past the own levels has no level
        // behind it. The subtraction is reached only with `row` at least `count` and cannot wrap
        // round.
        if (!campaignRow && row - count >= own.levels().size())
            return;
        const std::string file = campaignRow ? "levels/" + campaign.levels[row] + ".lvl"
                                             : own.levels()[row - count].file.string();
        shown = campaignRow ? campaign.levels[row] : own.levels()[row - count].name;
        // The reader's remarks go to a stream nobody reads: a level that cannot be played simply
        // copies nothing and leaves `clipboardOut` as it was.
        std::ostringstream quiet;
        const Level level = readLevelFile(file, quiet);
        if (!level.playable() || level.text.empty())
            return;
        code = levelCode(level);
    }
    std::cout << "Copied the code of " << shownName(shown) << ": " << code << '\n';
    overlays.notice = Overlays::RowNotice{row, "Code of " + shownName(shown) + " copied: " +
                                                   std::to_string(code.size()) + " characters"};
    // Moved last, since the message and the notice above still need the code and its length.
    clipboardOut = std::move(code);
}

void PlayerGuide::copyFlightCode(const Game& game) {
    const std::optional<Replay>& last = replays.lastFinished;
    // At the end banner: the flight that just ended.
    if (!last || !game.session.gameOver)
        return;
    // A replay that yields no code leaves the clipboard alone and prints nothing.
    const std::optional<std::string> code = replayCode(*last);
    if (!code)
        return;
    std::cout << "Copied the replay code of the flight on " << shownName(last->levelName) << ": "
              << *code << '\n';
    clipboardOut = *code;
}

// The first paste of a text opens it; the same text again acts on the result. A replay that
// matched is raced, on the campaign's level if that has the same contents and otherwise on a kept
// copy; a level whose proof is done is kept and played. The same text pasted while the proof still
// runs is opened afresh.
void PlayerGuide::takePaste(Game& game, const std::string& text) {
    // Shown first so the player sees what is said of the paste; the ways that end in a level being
    // played close it again.
    overlays.levelSelectShown = true;
    // The same replay code again: its level is played with the flight beside the player's
    // as a friend's ghost; a campaign level of its numbers is played as itself.
    if (text == pasted.pastedText() && pasted.raceable()) {
        const Replay& flight = *pasted.raceable();
        // The flight is handed over before the level is requested, so it is there when that level
        // loads. It is also set when no campaign level fits and the code goes on below to keep the
        // level.
        replays.raceFriend(flight);
        std::cout << "Racing the flight on " << shownName(flight.levelName) << '\n';
        for (std::uint32_t row = 0; row < campaign.levels.size(); ++row) {
            std::ostringstream quiet;
            // The name alone is not enough: the flight is proven on the contents it carries, and a
            // campaign file of the same name with another hash is a different level. The name is
            // compared first, so the files of other levels are not read.
            if (campaign.levels[row] == flight.levelName &&
                readLevelFile("levels/" + flight.levelName + ".lvl", quiet).contentHash ==
                    flight.levelHash) {
                overlays.levelSelectShown = false;
                requestRow(game, row);
                return;
            }
        }
    }
    // The same code again, proven: the player keeps it and plays it.
    if (text == pasted.pastedText() && (pasted.offered() || pasted.raceable())) {
        const std::filesystem::path folder = ownLevelsFolder();
        if (folder.empty())
            return;
        const std::filesystem::path file = folder / (pasted.levelName() + ".lvl");
        std::error_code unknown;
        // A file already under that name is played as it is and not written over, so pasting a
        // code again adds no second level.
        if (!std::filesystem::exists(file, unknown)) {
            std::filesystem::create_directories(folder, unknown);
            // A failure ends it here with its reason printed and the select still open; going on
            // would look for a level that was not written.
            if (const auto failure = replaceLevelFile(file, pasted.levelText())) {
                std::cout << *failure << '\n';
                return;
            }
            std::cout << "Kept among your levels: " << shownName(file.string()) << '\n';
        }
        // The new file has no row until the folder is read again, and the other rows may have
        // shifted, so the row is found by name in the fresh list.
        own.refresh();
        const auto& list = own.levels();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].name == pasted.levelName()) {
                overlays.levelSelectShown = false;
                requestRow(game, static_cast<std::uint32_t>(campaign.levels.size() + i));
                return;
            }
        }
        return;
    }
    // Any other text replaces the earlier paste. A level has usually just begun its proof here, so
    // the line printed is often "Proving ..."; showPaste() prints the outcome.
    pasted.open(text);
    if (const auto line = pasted.line())
        std::cout << *line << '\n';
}

void PlayerGuide::showPaste() {
    if (!overlays.levelSelectShown || pasted.pastedText().empty())
        return;
    if (const auto line = pasted.line()) {
        // While the line stays the same the notice is not renewed, so it keeps the row where it
        // was first said and goes out of sight when the cursor moves off. Renewing it at each call
        // would drag it along with the cursor.
        if (!overlays.notice || overlays.notice->text != *line) {
            // These beginnings are the wordings of PastedCode::line() and must change together
            // with them. The outcome is printed as the notice turns from "Proving" to it, which
            // keeps it from being printed again at later calls.
            const bool proofDone = line->starts_with("Proven") || line->starts_with("No aim");
            if (proofDone && (!overlays.notice || overlays.notice->text.starts_with("Proving")))
                std::cout << *line << '\n';
            overlays.notice = Overlays::RowNotice{overlays.cursor, *line};
        }
    }
}

// The line over a level's start: the run's own idea on a generated level, none on an own level,
// then `startIdea` if it was set for this level's name, and last the campaign's line.
std::optional<std::string> PlayerGuide::ideaLine(const Game& game) const {
    // Gone at the first key after the level started, and until the next level.
    if (overlays.presses != pressesAtIdea || game.level.name != ideaLevel)
        return std::nullopt;
    if (endless.active()) {
        const auto idea = endless.run()->currentIdea();
        return idea ? std::optional(game.level.name + " " + *idea) : std::nullopt;
    }
    if (own.playing())
        return std::nullopt;
    if (startIdea && startIdea->first == game.level.name)
        return game.level.name + " " + startIdea->second;
    return campaignIdeaLine(game.level.name);
}

std::optional<std::string> PlayerGuide::shownIdea(const Game& game) const {
    // The card is looked up by name, so own and generated levels are ruled out beforehand,
    // whatever they are called.
    const bool ownOrGenerated = endless.active() || own.playing();
    const std::optional<std::string> card =
        ownOrGenerated ? std::nullopt : campaignIdeaCard(game.level.name);
    // The card asked for by key passes by ideaLine() and its limit of the first key press, and
    // always has something to say: the level's name stands in where there is no idea, and the
    // words "Nothing new" where there is no card.
    if (overlays.ideaCardShown) {
        // Asked for: the idea and its card whenever, or that this level brings nothing new.
        std::optional<std::string> idea =
            endless.active() && endless.run()->currentIdea()
                ? std::optional(game.level.name + " " + *endless.run()->currentIdea())
            : ownOrGenerated ? std::nullopt
                             : campaignIdeaLine(game.level.name);
        std::string shown = idea ? *idea : game.level.name;
        return shown + "   " + (card ? *card : std::string("Nothing new on this level"));
    }
    const std::optional<std::string> idea = ideaLine(game);
    // Unasked, the card goes with the idea until the level is won. After that the progress has the
    // win and the idea is shown alone; a level not yet in the progress counts as not won.
    const auto record = keeper.progress().find(game.level.name);
    const bool won = record != keeper.progress().end() && record->second.won;
    if (idea && card && !won) {
        return *idea + "   " + *card;
    }
    return idea;
}

// Counted from the current list, so the number moves when own levels come or go and must be asked
// for again after a refresh.
std::uint32_t PlayerGuide::endlessRow() const {
    return static_cast<std::uint32_t>(campaign.levels.size() + own.levels().size());
}

// Makes the game play a row. For a level it leaves the choice where the level source will look, in
// `own` or in `campaign.index`, and raises the input flag; the loading itself happens when the
// game handles its requests. The endless run is started directly and brings about its own loading.
void PlayerGuide::requestRow(Game& game, std::uint32_t row) {
    if (row == endlessRow()) {
        // Choosing the endless row during a run lets that run go on.
        if (!endless.active()) {
            own.stop();
            endless.start(endlessSeed, overlays.endlessDifficulty);
            // Drawn anew after the start has used it, so the row now offers, shows and copies a
            // different sky from the one being played.
            endlessSeed = freshEndlessSeed();
        }
        return;
    }
    endless.stop();
    // Without this a row that is not an own level would be divided by a count of zero below.
    if (campaign.levels.empty()) {
        return;
    }
    const auto count = static_cast<std::uint32_t>(campaign.levels.size());
    if (row >= count && row - count < own.levels().size()) {
        own.choose(row - count);
    } else {
        own.stop();
        // The index is set one before the chosen level: with 12 levels row 5 gives 4, and row 0
        // gives 11, from which the next level wraps to the first.
        const std::uint32_t chosen = row % count;
        // The next-level request then lands on the chosen level.
        campaign.index = chosen == 0 ? count - 1 : chosen - 1;
    }
    // A restart asked for at the same time is dropped, or the current level could be played again
    // in place of the chosen one.
    game.input.levelChangeRequested = true;
    game.input.restartRequested = false;
}

// The name to tell the player when a row has no kept win to show, or nothing when it has one. The
// endless row has no replay looked up for it and always gives its name.
std::optional<std::string> PlayerGuide::rowWithoutKeptWin(std::uint32_t row) {
    const auto count = static_cast<std::uint32_t>(campaign.levels.size());
    std::string key;
    std::string file;
    std::string shown;
    if (row < count) {
        key = shown = campaign.levels[row];
        file = "levels/" + key + ".lvl";
    } else if (row - count < own.levels().size()) {
        const OwnLevel& level = own.levels()[row - count];
        key = ownLevelKey(level.name);
        shown = level.name;
        file = level.file.string();
    } else {
        return std::string(endlessRowName);
    }
    std::ostringstream quiet;
    const Level level = readLevelFile(file, quiet);
    // The win is sought by key and by the hash of the file as it is now, so a win flown before the
    // level was edited does not count for it.
    if (replays.keeper.bestWin(key, level.contentHash)) {
        return std::nullopt;
    }
    return shown;
}

// Copies into `overlays` what key handling needs to know of the own levels, and has to be called
// after whatever changes their list or the one being played.
void PlayerGuide::showOwnLevels() {
    overlays.ownLevels = own.levels().size();
    const std::optional<std::size_t> row = own.playingRow();
    overlays.ownPlayed = row ? std::optional(static_cast<std::uint32_t>(*row)) : std::nullopt;
    // The endless row after the levels.
    const std::size_t rows = campaign.levels.size() + overlays.ownLevels + 1;
    // A list that has become shorter can leave the cursor past its end; it goes to the top. With
    // 12 campaign and 2 own levels there are 15 rows, so 14 is still the endless row and 15 is not
    // kept.
    if (overlays.cursor >= rows) {
        overlays.cursor = 0;
    }
}

void PlayerGuide::followHints() {
    // Presses are counted by the key handling and worked off here one by one, so two presses
    // between calls move the hint on twice.
    for (; overlays.hintPresses > 0; --overlays.hintPresses) {
        hints.ask();
    }
    // An answer belongs to one visit of a level. Dropped here, it cannot be shown on the next one,
    // and the test below may then start a solver for that.
    if (hintSolver && solvedVisit != hints.levelVisit()) {
        hintSolver.reset();
    }
    // Started with the offer, so the answer is usually there by the first press.
    if (hints.offered() && !hintSolver && levelAtStart.playable()) {
        // Solves the copy taken when the level was loaded and not the game's level, which belongs
        // to the flight under way. afterRequest() renews that copy, so it must have run for a new
        // level before this does.
        hintSolver = std::make_unique<HintSolver>(levelAtStart);
        solvedVisit = hints.levelVisit();
    }
}

// After the game has handled its requests. The followers see the events first; what depends on a
// new level is renewed after them, and the news is collected last, when the watcher and the
// replays have both had their say.
void PlayerGuide::afterRequest(const Game& game, const GameEvents& events) {
    const bool reloaded = std::ranges::any_of(
        events, [](const GameEvent& event) { return event.kind == GameEventKind::LevelLoaded; });
    if (reloaded) {
        showOwnLevels();
    }
    watcher.afterRequest(game, events);
    replays.afterRequest(game, events);
    hints.follow(game, events);
    if (reloaded) {
        // Taken at each load, restarts too, so the hint solver gets the level before a tick has
        // touched it.
        levelAtStart = game.level.clone();
        // A level that starts, not the same one again after a restart.
        if (game.level.name != ideaLevel) {
            // The present count of key presses becomes the mark that ideaLine() compares with, so
            // the next press takes the line away. A restart keeps the old mark, and an idea
            // already dismissed does not come back.
            ideaLevel = game.level.name;
            pressesAtIdea = overlays.presses;
            overlays.ideaCardShown = false;
        }
    }
    keepNews();
}

// The same followers as after a request, without the work for a new level, which is left to
// afterRequest().
void PlayerGuide::afterTick(const Game& game, const GameEvents& events) {
    watcher.afterTick(game, events);
    replays.afterTick(game, events);
    hints.follow(game, events);
    keepNews();
}

// Goals still being set come first, since nothing can have been earned yet. An attempt judged
// without a medal gives no line at all.
std::optional<std::string> PlayerGuide::medalLine() const {
    const LevelMedals& medals = replays.medals;
    if (medals.judging()) {
        return "Medals: setting this level's goals";
    }
    if (const auto& earned = medals.lastEarned(); earned && !earned->reached.empty()) {
        return earnedMedalsText(earned->reached);
    }
    return std::nullopt;
}

void PlayerGuide::keepNews() {
    std::vector<AttemptNews> news = watcher.takeNews();
    // Medals alone: the win itself is the watcher's news. A generated level keeps no record,
    // so its medals are only told on the banner.
    while (const auto medals = replays.medals.takeNews()) {
        news.push_back({medals->levelName, false, 0, 0, false, medals->bits});
    }
    // The endless run gets the list before it is tested for being empty and before the keeper sees
    // it, so what it does to the list counts for both.
    endless.takeNews(news);
    if (!news.empty()) {
        for (AttemptNews& item : news) {
            // The mark of a hinted launch is put on wins alone. It is set here because the
            // watcher, which reports the attempt, is not what follows the hints.
            item.hinted = item.won && hints.launchedWithHint();
        }
        keeper.take(news);
    }
}

// Draws the sector at once and returns the line for draw() to place with the others at the bottom.
// It only reads the solver; starting and dropping it is left to followHints().
std::optional<std::string> PlayerGuide::drawHint(const Programs& programs, const Game& game,
                                                 const KeyBindings& keys) const {
    // After a win the level needs no hint; the campaign's closing words may stand there.
    if (!hints.offered() || game.session.won) {
        return std::nullopt;
    }
    const bool solving = hintSolver && !hintSolver->finished();
    const std::optional<Solution> answer = hintSolver ? hintSolver->answer() : std::nullopt;
    // At stage 0 the hint is offered but not yet asked for, so an answer that is ready stays
    // undrawn until the first press.
    if (answer && hints.stage() > 0) {
        drawHintSector(programs, game, hintSector(*answer, hints.stage()));
    }
    // No solver yet counts as still solving, because the offer can come a little before
    // followHints() starts one. The speed 0 means nothing by itself; the flag before it says
    // whether there is an answer.
    return hintLine(keys.namesOf(KeyAction::Hint), hints.stage(), solving || !hintSolver,
                    answer.has_value(), answer ? answer->speedTenths : 0);
}

const std::vector<Vec2>& PlayerGuide::shownTrail() const {
    // A reference is returned, so the empty trail has to outlive the call.
    static const std::vector<Vec2> none;
    return overlays.trailShown ? watcher.trail().finished() : none;
}

std::vector<GhostPicture> PlayerGuide::shownGhosts() const {
    // The author's first: where both fly the same path, the depth test keeps the ghost drawn
    // first, so the one asked for by its key stands on top.
    std::vector<GhostPicture> ghosts;
    if (const auto author = replays.authorGhostPicture(); author && overlays.authorGhostShown) {
        ghosts.push_back(*author);
    }
    if (const auto best = replays.ghostPicture(); best && overlays.ghostShown) {
        ghosts.push_back(*best);
    }
    // The friend's ghost has no key of its own to hide it and comes last, so by the depth test the
    // other two stand over it where the paths agree.
    if (const auto friendFlight = replays.friendGhostPicture()) {
        ghosts.push_back(*friendFlight);
    }
    return ghosts;
}

// Draws from the back to the front: the HUD's lines, the endless run, the idea, the aim field,
// then at most one overlay. The places of the texts are worked out before the ship's pointer is
// drawn, because it has to keep clear of them. The boxes returned are those of the list on screen,
// for clicks.
std::vector<ListRowBox> PlayerGuide::draw(const Programs& programs, const Game& game,
                                          const Settings& settings, float size) const {
    const GLuint text = programs.textProgram;
    const KeyBindings& keys = settings.keys;
    const Vec3 shownColour = textColourOf(settings.comfort.textColour);
    const float backingAlpha = hudPanelAlphaOf(settings.comfort);
    // Declared out here because the endless run is drawn after the HUD and is given these lines;
    // it stays empty while no banner stands or the HUD is hidden.
    std::vector<PlacedText> underBanner;
    // The top of the lines at the bottom, which the idea line keeps above.
    float bottomTop = 0.0f;
    if (game.input.hudVisible) {
        const std::optional<std::string> hint = drawHint(programs, game, keys);
        const CountersLayout counters = layoutCounters(
            overlays.watching ? std::string(replayCounterText)
                              : attemptText(watcher.attemptNumber(game)),
            supplyText(game.ship.boostUsed, game.level.boxes.size()), size, textAdvance);
        // Every line stands where it always has; where a body lies under one, a dark panel
        // behind it keeps it readable.
        const std::vector<BodyDisc> bodies = bodyDiscs(game.level);
        // The order is panel, backing, text: with the text drawn earlier the panels would cover
        // it.
        const Rect& panel = counters.panel;
        drawPanel(programs, panel.x, panel.y, panel.width, panel.height,
                  Vec4{panelColor.x, panelColor.y, panelColor.z,
                       panelAlphaOf(settings.comfort, panelColor.w)});
        for (const PlacedText& line : counters.lines) {
            drawBacking(programs, line, bodies, backingAlpha);
            drawText(text, line.text, line.x, line.y, line.scale, shownColour);
        }

        // The lines at the bottom, from the lowest up, each in its own colour.
        std::vector<std::string> bottom;
        // One colour for each entry of `bottom`, pushed together with it. The layout may break an
        // entry into several lines, and `group` leads each of them back to its entry's colour, so
        // a text added without its colour would shift those after it.
        std::vector<Vec3> colours;
        // The advice on aiming is for a player who has not launched yet; the first launch ends it,
        // and it does not return with later attempts.
        const bool firstAim = watcher.launches() == 0 &&
                              game.ship.launchState == LaunchState::Resting &&
                              !game.session.gameOver;
        if (firstAim) {
            bottom.push_back(firstAimHintText(keys));
            colours.push_back(shownColour);
            if (game.input.paused) {
                bottom.push_back(pausedHintText(keys));
                colours.push_back(shownColour);
            }
        }
        if (hint) {
            bottom.push_back(*hint);
            colours.push_back(highlightColor);
        }
        // A line of the settings file the game could not use, until the first key.
        if (settingsNotice && overlays.presses == 0) {
            bottom.push_back(*settingsNotice);
            colours.push_back(overlay_look::problemColor);
        }
        const float bottomScale = smallScale * size;
        std::optional<PlacedText> saveNote;
        if (keeper.saveProblem()) {
            const auto width = [bottomScale](std::string_view line) {
                return textAdvance(line, bottomScale);
            };
            // At the normal size the note has a place of its own at the lower right, with its
            // right end 5 short of the margin and the text fitted to 690. The failure is read
            // without a test, which holds only under the question above.
            if (size == 1.0f) {
                const std::string note =
                    saveNoteText(keeper.saveFailure()->place.string(), 690.0f, width);
                saveNote =
                    PlacedText{note, screenWidth - margin - 5.0f - width(note), 66.0f, smallScale};
            } else {
                // Larger, it joins the lines at the bottom, above them.
                bottom.push_back(saveNoteText(keeper.saveFailure()->place.string(),
                                              bottomLineWidth(size), width));
                colours.push_back(dimColor);
            }
        }
        if (overlays.settingsShown) {
            // The settings' rows reach down to them.
            bottom.clear();
        }
        // Clear of the start planet and the ship resting on it, however large the text.
        std::vector<BodyDisc> aimedAt;
        // The first planet is the one the ship starts from; a level without planets has only the
        // ship to keep clear of.
        if (!game.level.planets.empty()) {
            const Planet& start = game.level.planets[0];
            aimedAt.push_back(
                startDisc(start.position.x, start.position.y, std::abs(start.radius)));
        }
        aimedAt.push_back(shipDisc(game.ship.position.x, game.ship.position.y));
        const std::vector<PlacedText> bottomLines =
            layoutBottomLinesClear(bottom, size, aimedAt, textAdvance);
        // Read further down, where the idea line is lifted above these lines, so the layout must
        // be done before that.
        bottomTop = verticalSpan(bottomLines, textAdvance).top;
        std::optional<PlacedText> soundOff;
        if (game.input.muted) {
            soundOff = layoutSoundOff(soundOffMark, size, textAdvance);
        }
        // The game speed stays in sight while it is not 1x, left of "Sound off".
        std::optional<PlacedText> speedShown;
        if (const auto speed = gameSpeedText(game.input.timeScale)) {
            const PlacedText mark = layoutSoundOff(*speed, size, textAdvance);
            // Room for "Sound off" is reckoned in whether or not it is shown, so the speed does
            // not jump when the sound is switched. The smaller x wins: the mark's own place, or
            // one that ends 15 left of that room.
            const float soundOffLeft = screenWidth - hud_box::soundOffRightGap * size -
                                       hud_box::soundOffTextReserve * smallScale * size;
            speedShown = PlacedText{
                mark.text,
                std::min(mark.x, soundOffLeft - 15.0f * size - textAdvance(mark.text, mark.scale)),
                mark.y, mark.scale};
        }

        // The pointer to a ship beyond the screen keeps clear of every text and body.
        std::vector<ScreenBox> keepOut;
        const auto keepClearOf = [&keepOut](const Rect& r) {
            keepOut.push_back({r.x, r.y, r.width, r.height});
        };
        // Everything with a place of its own is gathered before the pointer is drawn; a text added
        // to the HUD has to be added here too, or the pointer may stand on it.
        for (const ScreenBox& box : panelsOf(game, counters.panel, size)) {
            keepOut.push_back(box);
        }
        for (const PlacedText& line : bottomLines) {
            keepClearOf(textBox(line, textAdvance));
        }
        for (const auto& line : {saveNote, soundOff, speedShown}) {
            if (line) {
                keepClearOf(textBox(*line, textAdvance));
            }
        }
        // The run's lines hang at the level panel and are drawn later by endless.draw(), so their
        // room is asked for in advance.
        if (endless.active()) {
            keepClearOf(hudEndlessKeepOut(hudPanels(game, size).levelPanel, size));
        }
        // Drawn when the places are known but before the bottom lines themselves.
        drawShipLocator(programs, game, keepOut, bodies, size, shownColour);

        for (const PlacedText& line : bottomLines) {
            drawBacking(programs, line, bodies, backingAlpha);
            drawText(text, line.text, line.x, line.y, line.scale, colours[line.group]);
        }
        if (saveNote) {
            drawBacking(programs, *saveNote, bodies, backingAlpha);
            drawText(text, saveNote->text, saveNote->x, saveNote->y, saveNote->scale, dimColor);
        }
        for (const auto& line : {soundOff, speedShown}) {
            if (line) {
                drawBacking(programs, *line, bodies, backingAlpha);
                drawText(text, line->text, line->x, line->y, line->scale, shownColour);
            }
        }
        if (game.session.gameOver) {
            std::vector<std::string> under{overlays.watching
                                               ? replayBannerHintText(keys, overlays.watchOnly)
                                               : bannerHintText(keys)};
            // The closing words belong to the campaign's end: the last of at least two levels, and
            // neither an own level nor an endless run, during which the campaign's index may
            // happen to stand at its end.
            const bool lastLevel = campaign.levels.size() > 1 &&
                                   campaign.index + 1 == campaign.levels.size() && !own.playing() &&
                                   !endless.run();
            // Medals are told after a win only, while the friend's line below can follow a lost
            // attempt as well.
            if (game.session.won) {
                if (const auto line = medalLine()) {
                    under.push_back(*line);
                }
            }
            if (const auto line = replays.friendLine()) {
                under.push_back(*line);
            }
            if (lastLevel && game.session.won) {
                under.push_back(closingText(
                    totalWithMedals(keeper.progress(), campaign.levels, replays.medals)));
            }
            underBanner = layoutUnderBanner(under, size, textAdvance);
            for (const PlacedText& line : underBanner) {
                drawBacking(programs, line, bodies, backingAlpha);
                drawText(text, line.text, line.x, line.y, line.scale, shownColour);
            }
        }
    }
    // Called whether or not the HUD is shown, and given the level panel's place and the banner's
    // lines to arrange its own by.
    endless.draw(programs, game, size, hudPanels(game, size).levelPanel, underBanner, shownColour);
    if (const auto idea = shownIdea(game); idea && !overlays.open() && game.input.hudVisible) {
        IdeaLineLayout layout = layoutIdeaLine(*idea, size, textAdvance);
        // Wrapped to many lines at a large size it would reach down to the lines at the
        // bottom: it then stands higher, as far as under the corners' panels.
        const Rect level = hudPanels(game, size).levelPanel;
        const float ceiling = std::min(level.y, screenHeight - 67.0f * size) - 4.0f;
        // The lift needed to stand 8 above the bottom lines, but no more than the ceiling leaves.
        // With those lines reaching 200, a panel at 150 and 80 high, and a ceiling of 640, it is
        // the smaller of 58 and 410: the panel moves to 208. A negative result means there is room
        // already, or none above, and the line stays.
        const float lift = std::min(bottomTop + 8.0f - layout.panel.y,
                                    ceiling - (layout.panel.y + layout.panel.height));
        if (lift > 0.0f) {
            // The panel and its lines are placed separately, so both take the same lift.
            layout.panel.y += lift;
            for (PlacedText& line : layout.lines) {
                line.y += lift;
            }
        }
        drawPanel(programs, layout.panel.x, layout.panel.y, layout.panel.width, layout.panel.height,
                  panelColor);
        for (const PlacedText& line : layout.lines)
            drawText(text, line.text, line.x, line.y, line.scale, highlightColor);
    }
    // Before the overlays, which clear the depth and would cover it.
    if (overlays.aimField) {
        drawAimField(programs, *overlays.aimField, keys, size, shownColour);
    }
    // One overlay at a time, the keys before the level select and that before the settings, should
    // more than one be marked as shown.
    if (overlays.keysShown) {
        drawKeysOverlay(programs, keys, overlays.keysPage, overlays.keysPad, size, shownColour);
    } else if (overlays.levelSelectShown) {
        return drawLevelSelect(programs, overlays, campaign.levels, keeper, keys, own,
                               endless.kept(), replays.medals, endlessSeed, size, shownColour);
    } else if (overlays.settingsShown) {
        return drawSettingsOverlay(programs, overlays, settings, size);
    }
    // No list on screen, so a click finds no row; this holds for the keys overlay too, whose rows
    // cannot be chosen.
    return {};
}

}  // namespace velmora
