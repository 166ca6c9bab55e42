/*
 * Turns a pasted code into one of three results: a refusal in `fault`, a replay's verdict, or a
 * level handed to a solver. open() clears what the last paste left and fills in the new result,
 * and line() reads the members in that same order, so it can be asked again while the solver
 * works. offered() and raceable() tell the caller what a second paste of the same text may do.
 */
#include "app/play/pasted_code.hpp"

#include <sstream>

#include "generator/generator.hpp"
#include "levels/content_hash.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "replay/carried_level.hpp"
#include "replay/replay_player.hpp"

namespace velmora {

void PastedCode::open(const std::string& clipboard) {
    // Cleared before the code is read, so an early return below leaves nothing of the previous
    // paste to be offered or raced beside the new refusal.
    solver.reset();
    level.reset();
    pasted = clipboard;
    fault.clear();
    text.clear();
    name.clear();
    verdict.clear();
    friendFlight.reset();
    const ReadCode read = openCode(clipboard);
    if (!read.opened) {
        fault = "Not opened: " + read.fault;
        return;
    }
    const OpenedCode& opened = *read.opened;
    if (opened.kind == CodeKind::Replay) {
        const Replay& replay = *opened.replay;
        const std::optional<Level> carried = carriedLevel(replay);
        if (!carried) {
            fault = "Not opened: the replay's level cannot be played";
            return;
        }
        const ReplayPlayback playback = playReplay(*carried, replay);
        const ReplayVerdict judged = judgeReplay(*carried, replay, playback);
        verdict = "Replay of " + shownName(replay.levelName) + ": " + playbackLine(playback) +
                  ", " + verdictText(judged, replay);
        // A replay that did not match keeps its verdict line but leaves `friendFlight` empty, so
        // it can be read about and not raced. The carried level's text and name are kept for the
        // case that the game lacks that level.
        if (judged == ReplayVerdict::Matches) {
            verdict += "; Ctrl+V again: Race this flight";
            friendFlight = replay;
            text = replay.levelText;
            name = "shared-" + contentHashText(replay.levelHash);
        }
        return;
    }
    if (opened.kind == CodeKind::Sky) {
        // A sky's bytes come from this generator; the solver still proves it as any level.
        const auto generated = generateLevel(opened.sky);
        if (!generated) {
            fault = "Not opened: no good level for that seed and difficulty";
            return;
        }
        text = generated->text;
    } else {
        text = opened.levelText;
    }
    std::ostringstream remarks;
    Level read_level = parseLevel(text, "pasted.lvl", remarks);
    if (!read_level.playable()) {
        fault = "Not opened: the level cannot be played";
        return;
    }
    // The name follows from the sky or from the hash of the contents, so the same code pasted
    // again leads to the same name and the level kept earlier is found by it.
    name = opened.kind == CodeKind::Sky ? endlessLevelName(opened.sky)
                                        : "shared-" + contentHashText(read_level.contentHash);
    read_level.name = name;
    read_level.registerBodies();
    level = std::move(read_level);
    solver = std::make_unique<HintSolver>(*level);
}

bool PastedCode::offered() const {
    // A proof that ended without an answer counts as well: a level no aim wins may still be kept.
    return solver && solver->finished();
}

std::optional<std::string> PastedCode::line() const {
    if (!fault.empty())
        return fault;
    if (!verdict.empty())
        return verdict;
    if (!solver)
        return std::nullopt;
    if (!solver->finished())
        return "Proving " + name + " ...";
    const auto answer = solver->answer();
    if (!answer)
        return "No aim wins " + name + "; Ctrl+V again keeps it among your levels and plays it";
    std::ostringstream said;
    // Tenths are split into whole and remainder without rounding: 37 is said as 3.7 degrees, 4 as
    // 0.4.
    said << "Proven: widest window " << answer->windowTenths / 10 << '.'
         << answer->windowTenths % 10 << " degrees; Ctrl+V again keeps " << name
         << " among your levels and plays it";
    return said.str();
}

}  // namespace velmora
