/*
 * Turns level and replay files into codes and codes back into file text, and writes out the level
 * of a day. codeOf picks the kind of code from the file's content, and decodeCode goes the other
 * way by the kind it finds. A level the generator can rebuild travels as seed and difficulty, so
 * both directions rely on generateLevel giving the same level for the same pair. Results go to out
 * and errors to err; bad arguments or unreadable input end in exitUsage, a readable request that
 * cannot be met in exitNegative.
 */
#include <fstream>
#include <ostream>
#include <sstream>

#include "command_support.hpp"
#include "commands.hpp"
#include "generator/daily_sky.hpp"
#include "generator/generator.hpp"
#include "generator/opened_code.hpp"
#include "generator/sky_code.hpp"
#include "levels/level_code.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "replay/carried_level.hpp"
#include "replay/replay_code.hpp"
#include "replay/replay_text.hpp"
#include "text_file.hpp"

namespace velmora {
namespace {

// A replay file says so on its first line; anything else is taken for a level.
bool looksLikeReplay(const std::string& file) {
    // All 14 characters of the marker must be read: a shorter or missing file sets the fail state
    // and counts as no replay, so it goes on to the level reader.
    std::ifstream in(file, std::ios::binary);
    std::string start(14, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in && start == "velmora replay";
}

// "endless-SEED-D" names a generated level; it is one only when this generator builds
// the very same numbers from them.
std::optional<EndlessLevel> generatedAs(const Level& level) {
    constexpr std::string_view prefix = "endless-";
    const std::string& name = level.name;
    if (!name.starts_with(prefix))
        return std::nullopt;
    // The last dash splits the name: endless-42-3 gives seed 42 and difficulty 3. A dash no
    // further than the prefix's end means a part is missing, as in endless-42 or endless--3.
    const std::size_t dash = name.rfind('-');
    if (dash <= prefix.size())
        return std::nullopt;
    const std::string seedText = name.substr(prefix.size(), dash - prefix.size());
    const std::string difficultyText = name.substr(dash + 1);
    std::uint64_t seed = 0;
    std::uint32_t difficulty = 0;
    try {
        std::size_t used = 0;
        // stoull stops at the first character that is no digit, so the used count must cover the
        // whole part. Text without a number, or a number too large, throws and also means no sky.
        seed = std::stoull(seedText, &used);
        if (used != seedText.size() || seedText.size() > 10)
            return std::nullopt;
        difficulty = static_cast<std::uint32_t>(std::stoul(difficultyText, &used));
        if (used != difficultyText.size() || difficultyText.size() != 1)
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const EndlessLevel id{seed, difficulty};
    // Writing the name anew refuses spellings that stoull takes but endlessLevelName does not
    // produce.
    if (endlessLevelName(id) != name || seed > highestSeed || difficulty < 1 || difficulty > 5)
        return std::nullopt;
    const auto generated = generateLevel(id);
    std::ostringstream quiet;
    // The name alone proves nothing: a level edited under its old name has another content hash
    // and must travel as a full level code.
    if (!generated ||
        parseLevel(generated->text, "sky.lvl", quiet).contentHash != level.contentHash)
        return std::nullopt;
    return id;
}

int replayCodeOf(const std::string& file, std::ostream& out, std::ostream& err) {
    auto replay = readReplayFor(file, err);
    if (!replay)
        return exitUsage;
    if (replay->levelText.empty()) {
        // A replay of the first version: its level is found as `replay` finds it, and must
        // still be the one it was recorded on.
        const auto levelPath = replayLevelFile(*replay, {}, err);
        if (!levelPath)
            return exitNegative;
        const auto inspection = playableLevel(*levelPath, err);
        if (!inspection)
            return exitUsage;
        if (inspection->level.contentHash != replay->levelHash) {
            err << "Error: the replay's level has changed since it was recorded: "
                << shownName(*levelPath) << '\n';
            return exitNegative;
        }
        // From here both kinds of replay hold their level's text, so the code can carry the level
        // with it.
        replay->levelText = inspection->level.text;
    }
    out << *replayCode(*replay) << '\n';
    return exitOk;
}

}  // namespace

int codeOf(const std::string& file, std::ostream& out, std::ostream& err) {
    if (looksLikeReplay(file))
        return replayCodeOf(file, out, err);
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    // The receiving game offers only a level its reader takes without a remark, as it
    // lists the player's own levels.
    if (inspection->level.text.empty() || !inspection->messages.empty()) {
        err << "Error: " << shownName(file)
            << " is read with a remark (above); mend it before it travels as a code\n";
        return exitNegative;
    }
    if (const auto sky = generatedAs(inspection->level)) {
        out << skyCode(*sky) << '\n';
        return exitOk;
    }
    out << levelCode(inspection->level) << '\n';
    return exitOk;
}

int decodeCode(const std::string& code, const std::string& output, std::ostream& out,
               std::ostream& err) {
    const ReadCode read = openCode(code);
    if (!read.opened) {
        err << "Error: " << read.fault << '\n';
        return exitUsage;
    }
    std::string text;
    std::string what;
    switch (read.opened->kind) {
        case CodeKind::Level:
            text = read.opened->levelText;
            what = "level";
            break;
        case CodeKind::Replay:
            text = formatReplay(*read.opened->replay);
            what = "replay of " + shownName(read.opened->replay->levelName);
            break;
        case CodeKind::Sky: {
            // The code holds only seed and difficulty, so the text has to be generated here, and
            // that can fail.
            const auto generated = generateLevel(read.opened->sky);
            if (!generated) {
                err << "Error: no good level found for seed " << read.opened->sky.seed
                    << " at difficulty " << read.opened->sky.difficulty << '\n';
                return exitNegative;
            }
            text = generated->text;
            what = endlessLevelName(read.opened->sky);
            break;
        }
    }
    // Without an output file only the text goes to out, so it can be redirected as it stands. The
    // line saying what was decoded is printed only once a file has taken the text.
    if (output.empty()) {
        out << text;
        return exitOk;
    }
    if (const auto failure = writeTextFile(output, text)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    out << shownName(output) << ": " << what << '\n';
    return exitOk;
}

int dailyLevel(const std::optional<std::string>& date, const std::string& output, std::ostream& out,
               std::ostream& err) {
    std::optional<std::chrono::year_month_day> day;
    if (date) {
        // A date that cannot be read ends the command here; going on would silently give today's
        // level instead.
        day = dateNamed(*date);
        if (!day) {
            err << "Error: " << quotedName(*date) << " is not a date YYYY-MM-DD from 2000 on\n";
            return exitUsage;
        }
    }
    // Today is counted in UTC, so the chosen day does not depend on the machine's time zone.
    const std::chrono::year_month_day when = day ? *day : todayInUtc();
    const EndlessLevel sky = dailySky(when);
    const auto generated = generateLevel(sky);
    if (!generated) {
        err << "Error: no good level found for the sky of " << dateText(when) << '\n';
        return exitNegative;
    }
    if (output.empty()) {
        out << generated->text;
        return exitOk;
    }
    if (const auto failure = writeTextFile(output, generated->text)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    out << shownName(output) << ": " << dailyLevelName(when) << ", " << skyCode(sky) << ", "
        << ideaLine(generated->idea) << '\n';
    return exitOk;
}

}  // namespace velmora
