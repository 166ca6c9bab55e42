/*
 * Stands between the player and the game: it turns choices made in the overlays into game
 * requests, passes handled requests and ticks on to the trackers of attempts, replays and hints,
 * and draws text and overlays above the scene. Within a frame beforeRequests() must come before
 * the game handles its requests, because it sets the input flags they are read from.
 * afterRequest() and afterTick() then feed the trackers and finish by handing attempt news to the
 * progress keeper. draw() shows the state they left. The overlays object is shared: choices and
 * key presses are consumed from it, and row counts are written back.
 */
#include "app/player_guide.hpp"

#include <array>
#include <string>
#include <string_view>

#include "app/assist_drawing.hpp"
#include "app/guide_text.hpp"
#include "app/level_saving.hpp"
#include "generator/candidate.hpp"
#include "app/hud_text.hpp"
#include "levels/level_catalog.hpp"
#include "progress/progress_file.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "settings/setting_rows.hpp"
#include "settings/settings_reader.hpp"

namespace velmora {
namespace {

constexpr Vec3 textColor{0.5f, 0.8f, 0.2f};
constexpr Vec3 highlightColor{1.0f, 1.0f, 0.85f};
constexpr Vec3 dimColor{0.35f, 0.55f, 0.2f};
// Darker than the HUD's panels: the counters sit where the stars are densest on some levels.
constexpr Vec4 panelColor{0.0f, 0.0f, 0.0f, 0.55f};
// Opaque: nothing of the game beneath competes with the rows.
constexpr Vec4 overlayColor{0.0f, 0.02f, 0.06f, 1.0f};
constexpr float lineScale = 0.5f;
constexpr float smallScale = 0.4f;
// Positions here are in a space 1280 wide with y growing upwards, so lists are laid out by
// subtracting the row height.
constexpr float screenRight = 1280.0f;
constexpr float margin = 5.0f;

void drawCentred(GLuint program, std::string_view text, float y, float scale, Vec3 color) {
    drawText(program, text, (screenRight - textWidth(text, scale)) / 2.0f, y, scale, color);
}

void drawPanel(const Programs& programs, float x, float y, float width, float height, Vec4 color) {
    // Like the HUD's panels: under the text drawn on them, so no depth is written.
    glDepthMask(GL_FALSE);
    drawRect(programs.guiProgram, x, y, width, height, color);
    // Switched on whatever it was before, so a caller cannot keep depth writes off across this
    // call.
    glDepthMask(GL_TRUE);
}

// Top right, mirroring the level panel: the attempt and what is left to use.
ScreenBox countersPanel(const std::string& attempt, const std::string& supplies) {
    const float width = std::max(textWidth(attempt, lineScale), textWidth(supplies, lineScale));
    return {screenRight - margin - width - 15.0f, 653.0f, width + 15.0f, 60.0f};
}

void drawCounters(const Programs& programs, const Game& game, const AttemptWatcher& watcher) {
    const std::string attempt = attemptText(watcher.attemptNumber(game));
    const std::string supplies = supplyText(game.ship.boostUsed, game.level.boxes.size());
    const ScreenBox panel = countersPanel(attempt, supplies);
    const float panelX = panel.x;
    drawPanel(programs, panelX, panel.y, panel.width, panel.height, panelColor);
    drawText(programs.textProgram, attempt, panelX + 8.0f, 690.0f, lineScale, textColor);
    drawText(programs.textProgram, supplies, panelX + 8.0f, 660.0f, lineScale, textColor);
}

// The text panels of the corners, which the ship's pointer keeps clear of.
std::array<ScreenBox, 3> panelsOf(const Game& game, const AttemptWatcher& watcher) {
    const InputState& input = game.input;
    const auto box = [](const Rect& r) { return ScreenBox{r.x, r.y, r.width, r.height}; };
    // The counters' box is worked out from the same texts and by the same function as in
    // drawCounters(). Change one without the other and the pointer would avoid a box that is not
    // the one drawn.
    return {box(launchPanel()),
            box(levelPanel(game.level.name.size(), input.showFps,
                           input.paused || input.speedIndicatorSeconds != 0)),
            countersPanel(attemptText(watcher.attemptNumber(game)),
                          supplyText(game.ship.boostUsed, game.level.boxes.size()))};
}

// An overlay covers whatever the frame drew before it.
void beginOverlay(const Programs& programs, float x, float y, float width, float height) {
    // glClear obeys the depth mask, so this needs depth writes to be on, which is how drawPanel()
    // leaves them.
    glClear(GL_DEPTH_BUFFER_BIT);
    drawPanel(programs, x, y, width, height, overlayColor);
}

void drawKeysOverlay(const Programs& programs, const KeyBindings& keys) {
    const std::vector<KeyRow> rows = keyRows(keys);
    constexpr float rowHeight = 25.0f;
    // The list grows upwards: its foot stays clear of the hint lines under it.
    constexpr float bottom = 60.0f;
    // The 85 on top of the rows is room for the title and the borders. As top moves with the row
    // count, the last row lands at y 90, 30 above the foot, for a list of whatever length.
    const float height = rowHeight * static_cast<float>(rows.size()) + 85.0f;
    const float top = bottom + height - 60.0f;
    beginOverlay(programs, 300.0f, bottom, 680.0f, height);
    drawCentred(programs.textProgram, "Keys", top + 15.0f, lineScale, highlightColor);
    float y = top - 20.0f;
    for (const KeyRow& row : rows) {
        drawText(programs.textProgram, row.keys, 330.0f, y, smallScale, highlightColor);
        drawText(programs.textProgram, row.action, 500.0f, y, smallScale, textColor);
        y -= rowHeight;
    }
}

void drawLevelSelect(const Programs& programs, const Overlays& overlays,
                     const ProgressKeeper& keeper, const KeyBindings& keys, const OwnLevelPlay& own,
                     const EndlessRecord& endless) {
    std::vector<LevelRow> rows = levelRows(levelCatalog, keeper.progress());
    const std::size_t campaign = rows.size();
    for (LevelRow& row : ownLevelRows(own.levels(), keeper.progress())) {
        rows.push_back(std::move(row));
    }
    // The player's own levels stand under a heading line of their own.
    const auto lineOf = [campaign](std::size_t row) { return row < campaign ? row : row + 1; };
    // The heading takes a line only when there are own levels to stand under it.
    const std::size_t lines = rows.size() > campaign ? rows.size() + 1 : rows.size();
    constexpr std::size_t shownRows = 18;
    constexpr float rowHeight = 26.0f;
    // Long catalogues scroll with the cursor.
    const std::size_t cursorLine = lineOf(overlays.cursor);
    const std::size_t first = cursorLine < shownRows ? 0 : cursorLine + 1 - shownRows;
    const std::size_t last = std::min(lines, first + shownRows);
    const float top = 610.0f;
    // The endless row stands under the list, never scrolled away.
    const float height = rowHeight * static_cast<float>(last - first + 1) + 140.0f;
    beginOverlay(programs, 240.0f, top + 60.0f - height, 800.0f, height);
    drawCentred(programs.textProgram, "Levels", top + 15.0f, lineScale, highlightColor);
    float y = top - 20.0f;
    for (std::size_t line = first; line < last; ++line) {
        if (line == campaign) {
            drawText(programs.textProgram, ownLevelsHeading, 280.0f, y, smallScale, highlightColor);
            y -= rowHeight;
            continue;
        }
        const std::size_t i = line < campaign ? line : line - 1;
        const bool chosen = i == overlays.cursor;
        // Tests only the start of the record, so the wording of the record text decides the colour
        // here.
        const bool won = rows[i].record.rfind("won", 0) == 0;
        const Vec3 color = chosen ? highlightColor : (won ? textColor : dimColor);
        if (chosen) {
            drawText(programs.textProgram, ">", 255.0f, y, smallScale, color);
        }
        // A long name is cut to its column, clear of the record beside it.
        drawText(programs.textProgram, fitText(rows[i].name, smallScale, 310.0f), 280.0f, y,
                 smallScale, color);
        drawText(programs.textProgram, rows[i].record, 600.0f, y, smallScale, color);
        y -= rowHeight;
    }
    // The cursor one past the last level means the endless row. endlessRow() and showOwnLevels()
    // count it the same way, and the three must stay in step.
    const bool endlessChosen = overlays.cursor == rows.size();
    const Vec3 endlessColor = endlessChosen ? highlightColor : textColor;
    if (endlessChosen) {
        drawText(programs.textProgram, ">", 255.0f, y, smallScale, endlessColor);
    }
    drawText(programs.textProgram, endlessRowName, 280.0f, y, smallScale, endlessColor);
    drawText(programs.textProgram, endlessRowRecord(endless), 600.0f, y, smallScale, endlessColor);
    y -= rowHeight;
    y -= 12.0f;
    drawCentred(programs.textProgram, campaignText(campaignTotal(keeper.progress(), levelCatalog)),
                y, smallScale, textColor);
    y -= rowHeight;
    const std::string help =
        (keeper.saveProblem() ? "Progress cannot be saved   " : "") + levelSelectHelpText(keys);
    drawCentred(programs.textProgram, help, y, smallScale, dimColor);
}

void drawSettingsOverlay(const Programs& programs, const Overlays& overlays,
                         const Settings& settings) {
    constexpr float rowHeight = 30.0f;
    constexpr float top = 520.0f;
    // Everything hangs from the fixed top, so more rows push the foot down. The 150 covers the
    // title and the two help lines, the lower of which ends up 25 above the foot.
    const float height = rowHeight * static_cast<float>(settingRowCount) + 150.0f;
    beginOverlay(programs, 300.0f, top + 60.0f - height, 680.0f, height);
    drawCentred(programs.textProgram, "Settings", top + 15.0f, lineScale, highlightColor);
    float y = top - 25.0f;
    for (std::size_t i = 0; i < settingRowCount; ++i) {
        const SettingRow& row = settingRows()[i];
        const bool chosen = i == overlays.settingsCursor;
        const Vec3 color = chosen ? highlightColor : textColor;
        if (chosen) {
            drawText(programs.textProgram, ">", 315.0f, y, smallScale, color);
        }
        drawText(programs.textProgram, row.label, 340.0f, y, smallScale, color);
        drawText(programs.textProgram, settingValueText(settings.display, row.name), 650.0f, y,
                 smallScale, color);
        y -= rowHeight;
    }
    y -= 10.0f;
    drawCentred(programs.textProgram, settingsHelpText(settings.keys), y, smallScale, dimColor);
    drawCentred(programs.textProgram, "Keys: key.ACTION = KEY lines in settings.conf",
                y - rowHeight, smallScale, dimColor);
}

}  // namespace

// The level is cloned here, before a tick has changed it, because the hint solver works from the
// level as it stood at the start. The overlays get their row counts at once, so they hold from the
// first frame on.
PlayerGuide::PlayerGuide(const Game& game, std::ostream& out)
    : watcher(game),
      keeper(progressFolderFromEnvironment(), out),
      replays(game, out),
      own(ownLevelsFolder(), out),
      endless(progressFolderFromEnvironment(), out),
      hints(game),
      levelAtStart(game.level.clone()) {
    showOwnLevels();
}

// Call once a frame, before the game handles its requests. A chosen row is dealt with before
// endless.beforeRequests(), so a run started or stopped by that choice is already known there in
// the same frame.
void PlayerGuide::beforeRequests(Game& game) {
    // Levels saved since are listed when the select opens.
    if (overlays.levelSelectShown && !selectWasShown) {
        own.refresh();
    }
    // Remembering the last frame's state makes the refresh happen on opening only, not in each
    // frame the select stays open.
    selectWasShown = overlays.levelSelectShown;
    if (overlays.chosenLevel) {
        requestRow(game, *overlays.chosenLevel);
    }
    // Cleared after use, or the same level would be requested again in the next frame.
    overlays.chosenLevel.reset();
    endless.beforeRequests(game);
    overlays.endlessPlaying = endless.active();
    showOwnLevels();
    followHints();
}

std::uint32_t PlayerGuide::endlessRow() const {
    return static_cast<std::uint32_t>(levelCatalog.size() + own.levels().size());
}

// Rows run through the catalogue, then the own levels, then the endless row. With 10 catalogue
// levels and 3 own ones, rows 0 to 9 are the catalogue, 10 to 12 the own levels and 13 is endless.
void PlayerGuide::requestRow(Game& game, std::uint32_t row) {
    if (row == endlessRow()) {
        // Choosing the endless row during a run leaves that run as it is instead of starting over
        // with a new seed.
        if (!endless.active()) {
            own.stop();
            endless.start(freshEndlessSeed(), lowestDifficulty);
        }
        return;
    }
    endless.stop();
    // The count is the divisor further down, so an empty catalogue has to leave here.
    if (levelCatalog.empty()) {
        return;
    }
    const auto count = static_cast<std::uint32_t>(levelCatalog.size());
    if (row >= count && row - count < own.levels().size()) {
        own.choose(row - count);
    } else {
        own.stop();
        // A row past the end is wrapped into the catalogue: with the 14 rows above, row 14 gives
        // level 4.
        const std::uint32_t chosen = row % count;
        // The next-level request then lands on the chosen level.
        levelIndex = chosen == 0 ? count - 1 : chosen - 1;
    }
    game.input.levelChangeRequested = true;
    // A restart asked for in the same frame is dropped, leaving the level change as the only
    // request.
    game.input.restartRequested = false;
}

void PlayerGuide::showOwnLevels() {
    overlays.ownLevels = own.levels().size();
    const std::optional<std::size_t> row = own.playingRow();
    overlays.ownPlayed = row ? std::optional(static_cast<std::uint32_t>(*row)) : std::nullopt;
    // The endless row after the levels.
    const std::size_t rows = levelCatalog.size() + overlays.ownLevels + 1;
    // The list can shrink under the cursor. With 10 catalogue levels and 3 own ones there are 14
    // rows and 13 is valid; if two own levels go, 12 rows remain and the cursor returns to 0.
    if (overlays.cursor >= rows) {
        overlays.cursor = 0;
    }
}

void PlayerGuide::followHints() {
    // Presses are counted in the overlays until this runs. Each becomes one ask, and the count
    // ends at 0 so that none is taken twice.
    for (; overlays.hintPresses > 0; --overlays.hintPresses) {
        hints.ask();
    }
    // A solver belongs to the visit it was started for. Dropping it before the check below lets a
    // new visit get its own solver in the same call.
    if (hintSolver && solvedVisit != hints.levelVisit()) {
        hintSolver.reset();
    }
    // Started with the offer, so the answer is usually there by the first press.
    if (hints.offered() && !hintSolver && levelAtStart.playable()) {
        hintSolver = std::make_unique<HintSolver>(levelAtStart);
        solvedVisit = hints.levelVisit();
    }
}

// The trackers hear of the request before keepNews() collects from them. On a reload the fresh
// level is cloned here, before the frame's ticks move anything in it.
void PlayerGuide::afterRequest(const Game& game, const RequestOutcome& outcome) {
    if (outcome.reloaded) {
        showOwnLevels();
    }
    watcher.afterRequest(game, outcome);
    replays.afterRequest(game, outcome.reloaded);
    hints.afterRequest(game, outcome);
    if (outcome.reloaded) {
        levelAtStart = game.level.clone();
    }
    keepNews();
}

void PlayerGuide::afterTick(const Game& game) {
    watcher.afterTick(game);
    replays.afterTick(game);
    hints.afterTick(game);
    keepNews();
}

// Runs after the hint tracker has been updated, so launchedWithHint() is current when the news is
// marked. The endless run gets the list before the progress keeper does, and the check for an
// empty list comes after that.
void PlayerGuide::keepNews() {
    std::vector<AttemptNews> news = watcher.takeNews();
    endless.takeNews(news);
    if (!news.empty()) {
        for (AttemptNews& item : news) {
            // Only a win can carry the mark; a lost attempt stays unmarked even when a hint was
            // used.
            item.hinted = item.won && hints.launchedWithHint();
        }
        keeper.take(news);
    }
}

void PlayerGuide::drawHint(const Programs& programs, const Game& game) const {
    if (!hints.offered()) {
        return;
    }
    const bool solving = hintSolver && !hintSolver->finished();
    const std::optional<Solution> answer = hintSolver ? hintSolver->answer() : std::nullopt;
    // At stage 0 the offer is shown as text only, even if the solver already has its answer.
    if (answer && hints.stage() > 0) {
        drawHintSector(programs, game, hintSector(*answer, hints.stage()));
    }
    // The offer can appear during a tick, before followHints() has had its turn to start a solver.
    // Having no solver therefore counts as still solving.
    const std::string line = hintLine(hints.stage(), solving || !hintSolver, answer.has_value(),
                                      answer ? answer->speedTenths : 0);
    drawText(programs.textProgram, line, 285.0f, 14.0f, smallScale, highlightColor);
}

const std::vector<Vec2>& PlayerGuide::shownTrail() const {
    // The function returns a reference, so the empty trail must outlive the call.
    static const std::vector<Vec2> none;
    return overlays.trailShown ? watcher.trail().finished() : none;
}

std::optional<GhostPicture> PlayerGuide::shownGhost() const {
    return overlays.ghostShown ? replays.ghostPicture() : std::nullopt;
}

// Draws in layers: the HUD's texts first, then the endless run, then at most one overlay on top.
// Hiding the HUD takes away the first layer only.
void PlayerGuide::draw(const Programs& programs, const Game& game, const Settings& settings) const {
    const GLuint text = programs.textProgram;
    const KeyBindings& keys = settings.keys;
    if (game.input.hudVisible) {
        drawHint(programs, game);
        drawCounters(programs, game, watcher);
        drawShipLocator(programs, game, panelsOf(game, watcher));
        const bool firstAim = watcher.launches() == 0 &&
                              game.ship.launchState == LaunchState::Resting &&
                              !game.session.gameOver;
        if (firstAim) {
            drawText(text, firstAimHintText(keys), 285.0f, 14.0f, smallScale, textColor);
            if (game.input.paused) {
                drawText(text, pausedHintText(keys), 285.0f, 40.0f, smallScale, textColor);
            }
        }
        // saveFailure() is dereferenced only behind this check.
        if (keeper.saveProblem()) {
            const auto width = [](std::string_view line) { return textWidth(line, smallScale); };
            const std::string note =
                saveNoteText(keeper.saveFailure()->place.string(), 690.0f, width);
            // Placed by its own width so that it ends at x 1270, inside the right margin.
            drawText(text, note, screenRight - margin - 5.0f - width(note), 66.0f, smallScale,
                     dimColor);
        }
        if (game.input.muted) {
            drawText(text, soundOffMark,
                     screenRight - margin - 5.0f - textWidth(soundOffMark, smallScale), 630.0f,
                     smallScale, textColor);
        }
        if (game.session.gameOver) {
            drawCentred(text, bannerHintText(keys), 300.0f, lineScale, textColor);
            // Choosing an own level or an endless run in requestRow() leaves levelIndex alone, so
            // the index by itself could still point at the last catalogue level; both are ruled
            // out here. With 10 levels the index must be 9.
            const bool lastLevel = levelCatalog.size() > 1 &&
                                   levelIndex + 1 == levelCatalog.size() && !own.playing() &&
                                   !endless.run();
            if (lastLevel && game.session.won) {
                drawCentred(text, closingText(campaignTotal(keeper.progress(), levelCatalog)),
                            265.0f, smallScale, textColor);
            }
        }
    }
    endless.draw(programs, game);
    // If several overlays are flagged at once, the keys win over the level select, and that over
    // the settings.
    if (overlays.keysShown) {
        drawKeysOverlay(programs, keys);
    } else if (overlays.levelSelectShown) {
        drawLevelSelect(programs, overlays, keeper, keys, own, endless.kept());
    } else if (overlays.settingsShown) {
        drawSettingsOverlay(programs, overlays, settings);
    }
}

}  // namespace velmora
