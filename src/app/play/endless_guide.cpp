/*
 * Runs endless play by steering the game's own next-level requests. A request made too early is
 * taken out of the input and remembered as a start time in waitingSince; once the run has a level
 * ready, beforeRequests puts a single request back and load then supplies the level. News of the
 * run's current level is counted as wins, and a better result goes to the record file. The same
 * waitingSince decides whether the charting line is drawn and how far its dots have moved.
 */
#include "app/play/endless_guide.hpp"
#include "app/hud/overlay_layout.hpp"
#include "app/hud/overlay_look.hpp"

#include <algorithm>
#include <iostream>
#include <random>

#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

using overlay_look::lineScale;
using overlay_look::panelColor;
using overlay_look::smallScale;

}  // namespace

std::string endlessHudText(std::uint64_t seed, std::uint32_t difficulty, std::uint32_t run) {
    return "Seed " + std::to_string(seed) + "   Difficulty " + std::to_string(difficulty) +
           "   Run " + std::to_string(run);
}

std::string chartingText(std::uint32_t tried, double seconds) {
    // The dots move so a long wait still looks alive.
    const auto dots = static_cast<std::size_t>(std::max(0.0, seconds) * 2.0) % 4;
    // Spaces fill up the missing dots, so the count of characters before the tally stays the same.
    std::string line = "Charting a new sky" + std::string(dots, '.') + std::string(3 - dots, ' ');
    if (tried > 0) {
        line += "   " + std::to_string(tried) + (tried == 1 ? " sky tried" : " skies tried");
    }
    return line;
}

std::string endlessRowRecord(const EndlessRecord& record) {
    // A longest run of 0 means no win is on record, so the difficulty is left out as well.
    if (record.longestRun == 0) {
        return "not won yet";
    }
    return "longest run " + std::to_string(record.longestRun) + ", difficulty " +
           std::to_string(record.highestDifficulty);
}

std::string endlessChoiceText(std::uint32_t difficulty, std::uint64_t seed) {
    return "difficulty " + std::to_string(difficulty) + ", seed " + std::to_string(seed);
}

std::string endlessKeysText(const KeyBindings& keys) {
    return keys.namesOf(KeyAction::AimLeft) + "/" + keys.namesOf(KeyAction::AimRight) +
           ": difficulty";
}

void drawChartingLine(const Programs& programs, std::uint32_t tried, double seconds, float y,
                      float scale, Vec3 textColor) {
    // Centred by its text without dots (spaces stand for them), so it stands still while
    // they move.
    const float width = textWidth(chartingText(tried, 0.0), scale);
    drawText(programs.textProgram, chartingText(tried, seconds), (screenWidth - width) / 2.0f, y,
             scale, textColor);
}

std::uint64_t freshEndlessSeed() {
    std::random_device device;
    // Both ends are included, so 0 and highestSeed can come up too.
    return std::uniform_int_distribution<std::uint64_t>(0, highestSeed)(device);
}

EndlessGuide::EndlessGuide(std::filesystem::path folder, std::ostream& out)
    : folder(std::move(folder)), out(out) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    if (!this->folder.empty()) {
        record = readEndlessRecord(file());
    }
}

// With an empty folder this would be a bare file name in the working directory, so callers check
// the folder first.
std::filesystem::path EndlessGuide::file() const {
    return folder / endlessRecordFileName;
}

void EndlessGuide::start(std::uint64_t seed, std::uint32_t difficulty) {
    play = std::make_unique<EndlessPlay>(seed, difficulty);
    // The wait for the first level begins here without a key press; beforeRequests asks for that
    // level as soon as it is ready.
    waitingSince = std::chrono::steady_clock::now();
    out << "Endless run: seed " << seed << ", difficulty " << difficulty << '\n';
}

void EndlessGuide::adopt(std::unique_ptr<EndlessPlay> started) {
    play = std::move(started);
    // The first level is on screen already, so nothing is waited for; a start time left here would
    // make beforeRequests skip on to the next level.
    waitingSince.reset();
}

void EndlessGuide::stop() {
    play.reset();
    waitingSince.reset();
}

std::optional<LevelLoad> EndlessGuide::load(Level& level, bool restart) {
    // A run without a current level can neither restart one nor, until the next is ready, give
    // one. The empty answer leaves the level on screen alone.
    if (!play || (!play->current() && (restart || !play->nextReady()))) {
        return std::nullopt;
    }
    if (play->load(level, restart)) {
        return restart ? LevelLoad::Same : LevelLoad::Another;
    }
    // Asked twice in one frame, the next level is not there yet: this one again.
    return play->load(level, true) ? std::optional(LevelLoad::Same) : std::nullopt;
}

void EndlessGuide::beforeRequests(Game& game) {
    if (!play) {
        return;
    }
    InputState& input = game.input;
    // A next level can be asked for in two ways: by the change flag without the restart flag, or
    // by a press in the list. Both must be looked at here and cleared below.
    const bool askedNext = (input.levelChangeRequested && !input.restartRequested) ||
                           std::ranges::any_of(input.presses, [](const RequestPress& press) {
                               return press.request == Request::NextLevel;
                           });
    const bool firstLevel = !play->current();
    // Before the run's first level nothing of it is played: the level on screen restarts
    // and moves on as it always did.
    if (firstLevel && !waitingSince) {
        return;
    }
    // Only the first request sets the clock; asking again during the wait does not start the shown
    // time anew.
    if (askedNext && !waitingSince) {
        waitingSince = std::chrono::steady_clock::now();
    }
    if (!waitingSince) {
        return;
    }
    if (!play->nextReady()) {
        // The request is held back by removing it, as waitingSince remembers it. Before the first
        // level it is left in, so the player can still move through the other levels meanwhile.
        if (!firstLevel) {
            std::erase_if(input.presses, [](const RequestPress& press) {
                return press.request == Request::NextLevel;
            });
            // With the restart flag set, the change flag belongs to a restart, which may go ahead
            // during the wait.
            if (!input.restartRequested) {
                input.levelChangeRequested = false;
            }
        }
        return;
    }
    // Presses made in this frame and the remembered request become one flag, so the run moves on
    // by one level however often the key was pressed. The restart flag is cleared because together
    // with the change flag it would mean the same level again.
    waitingSince.reset();
    std::erase_if(input.presses,
                  [](const RequestPress& press) { return press.request == Request::NextLevel; });
    input.levelChangeRequested = true;
    input.restartRequested = false;
}

void EndlessGuide::takeNews(std::vector<AttemptNews>& news) {
    if (!play || !play->current()) {
        return;
    }
    const std::string name = endlessLevelName(*play->current());
    // Copied before the wins are counted, so that the file is touched only when this news improved
    // the run's best.
    const EndlessRecord before = play->best();
    std::erase_if(news, [&](const AttemptNews& one) {
        if (one.levelName != name) {
            return false;
        }
        if (one.won) {
            play->won();
        }
        return true;
    });
    if (play->best() == before || folder.empty()) {
        return;
    }
    const KeptEndlessRecord kept = keepEndlessRecord(file(), play->best());
    if (kept.message) {
        out << *kept.message << '\n';
    }
    // When the file could not be written, the better of the two records is still held in memory,
    // so the player sees it for this session.
    if (kept.failure) {
        record = betterEndlessRecord(record, play->best());
    } else {
        record = kept.record;
    }
}

void EndlessGuide::draw(const Programs& programs, const Game& game, float size,
                        const Rect& levelPanel, const std::vector<PlacedText>& underBanner,
                        Vec3 textColor) const {
    if (!play || !game.input.hudVisible) {
        return;
    }
    const GLuint text = programs.textProgram;
    if (const auto level = play->current()) {
        const EndlessLineLayout layout =
            layoutEndlessLine(endlessHudText(level->seed, level->difficulty, play->run()), size,
                              levelPanel, textWidth);
        const Rect& panel = layout.panel;
        // The panel writes no depth, so the text drawn over it is not tested against it. Writing
        // is switched on again for whatever is drawn next.
        glDepthMask(GL_FALSE);
        drawRect(programs.guiProgram, panel.x, panel.y, panel.width, panel.height, panelColor);
        glDepthMask(GL_TRUE);
        for (const PlacedText& line : layout.lines) {
            drawText(text, line.text, line.x, line.y, line.scale, textColor);
        }
    }
    // Independent of the panel above: during the wait for a first level there is no current level,
    // and this line stands alone.
    if (waitingSince) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - *waitingSince).count();
        const std::uint32_t tried = play->candidatesTried();
        // Placed by its text without dots (spaces stand for them), so it stands still while
        // they move.
        const PlacedText steady =
            layoutChartingLine(chartingText(tried, 0.0), size, underBanner, textWidth);
        drawText(text, chartingText(tried, seconds), steady.x, steady.y, steady.scale, textColor);
    }
}

}  // namespace velmora
