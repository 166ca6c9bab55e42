/*
 * Answers the --open and --daily options by turning a code or a date into a registered level and
 * handing it to the given runner. Each answer is empty when the first argument is not its option;
 * otherwise it is an exit status: 2 for a wrong call, 1 when nothing can be played, or what the
 * runner returns. Skies are generated to text first, so they take the same path through
 * levelOfText() as a level code. A replay brings its own level and goes to the watching runner.
 */
#include "app/share_options.hpp"

#include <ostream>
#include <sstream>

#include "generator/daily_sky.hpp"
#include "generator/generator.hpp"
#include "generator/opened_code.hpp"
#include "generator/sky_code.hpp"
#include "generator/sky_idea.hpp"
#include "levels/content_hash.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "replay/carried_level.hpp"

namespace velmora {
namespace {

// The level as the game plays it: read from its text under the given name, registered.
std::optional<Level> levelOfText(const std::string& text, const std::string& name,
                                 std::ostream& out) {
    // The parser's remarks are collected and dropped; the player sees just the one error line
    // below.
    std::ostringstream remarks;
    Level level = parseLevel(text, name + ".lvl", remarks);
    if (!level.playable()) {
        out << "Error: the level cannot be played\n";
        return std::nullopt;
    }
    level.name = name;
    level.registerBodies();
    return level;
}

// The catalogue's levels stay a choice in the level select, as with --endless.
int playFromCatalogue(Level& level, const LevelRunner& play, const std::string& idea = {}) {
    // Set before the runner is called, since the game reads the catalogue while it runs.
    levelCatalog = buildCatalog(loadAllLevels);
    levelIndex = 0;
    return play(level, idea);
}

int playSky(EndlessLevel sky, const std::string& name, std::ostream& out, const LevelRunner& play) {
    const auto generated = generateLevel(sky);
    if (!generated) {
        out << "Error: no good level found for seed " << sky.seed << " at difficulty "
            << sky.difficulty << '\n';
        return 1;
    }
    std::optional<Level> level = levelOfText(generated->text, name, out);
    if (!level)
        return 1;
    out << "Loading level: " << name << " (" << ideaLine(generated->idea) << ")\n";
    return playFromCatalogue(*level, play, ideaLine(generated->idea));
}

}  // namespace

// Keeps a name that is an own level's key or passes all three name checks. Other names are
// replaced by one built from the content hash, so equal content gets the same name each time.
std::string sharedLevelName(const std::string& name, std::uint64_t contentHash) {
    if (ownLevelOfKey(name) ||
        (isSafeLevelName(name) && !levelFileNameProblem(name + ".lvl") && !levelNameProblem(name)))
        return name;
    return "shared-" + contentHashText(contentHash);
}

std::optional<int> answerOpenOption(const std::vector<std::string>& arguments, std::ostream& out,
                                    const LevelRunner& play, const ReplayRunner& watch) {
    if (arguments.empty() || arguments.front() != "--open")
        return std::nullopt;
    if (arguments.size() != 2) {
        out << "Usage: velmora --open CODE\n";
        return 2;
    }
    const ReadCode read = openCode(arguments[1]);
    if (!read.opened) {
        out << "Error: " << read.fault << '\n';
        return 1;
    }
    const OpenedCode& opened = *read.opened;
    switch (opened.kind) {
        case CodeKind::Level: {
            std::ostringstream quiet;
            // Parsed once just for its hash, because levelOfText() needs the name before it parses
            // the text again.
            const std::uint64_t hash = parseLevel(opened.levelText, "code.lvl", quiet).contentHash;
            const std::string name = "shared-" + contentHashText(hash);
            std::optional<Level> level = levelOfText(opened.levelText, name, out);
            if (!level)
                return 1;
            out << "Loading level: " << name << " (from a code)\n";
            return playFromCatalogue(*level, play);
        }
        case CodeKind::Sky:
            return playSky(opened.sky, endlessLevelName(opened.sky), out, play);
        case CodeKind::Replay: {
            Replay replay = *opened.replay;
            std::optional<Level> level = carriedLevel(replay);
            if (!level) {
                out << "Error: the replay's level cannot be played\n";
                return 1;
            }
            // The level and the replay must carry the same name, so the checked name goes into
            // both.
            replay.levelName = sharedLevelName(replay.levelName, replay.levelHash);
            level->name = replay.levelName;
            out << "Loading level: " << shownName(level->name) << " (carried by the replay)\n";
            levelCatalog = buildCatalog(loadAllLevels);
            levelIndex = 0;
            return watch(*level, replay);
        }
    }
    // Reached only by a kind outside the cases above.
    return 1;
}

std::optional<int> answerDailyOption(const std::vector<std::string>& arguments, std::ostream& out,
                                     const LevelRunner& play) {
    if (arguments.empty() || arguments.front() != "--daily")
        return std::nullopt;
    if (arguments.size() > 2) {
        out << "Usage: velmora --daily [YYYY-MM-DD]\n";
        return 2;
    }
    // UTC gives players in different time zones the same date at the same moment. A date on the
    // command line replaces it.
    std::optional<std::chrono::year_month_day> date = todayInUtc();
    if (arguments.size() == 2) {
        date = dateNamed(arguments[1]);
        if (!date) {
            out << "Error: " << quotedName(arguments[1])
                << " is not a date YYYY-MM-DD from 2000 on\n";
            return 2;
        }
    }
    // Printed before the level is generated, so the code is shown even if no level comes of it.
    out << "Daily sky of " << dateText(*date) << ": " << skyCode(dailySky(*date)) << '\n';
    return playSky(dailySky(*date), dailyLevelName(*date), out, play);
}

}  // namespace velmora
