#include "app/replay_option.hpp"

#include <ostream>

#include "app/entry.hpp"
#include "app/play/own_level_play.hpp"
#include "app/share_options.hpp"
#include "levels/level_catalog.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "replay/carried_level.hpp"
#include "replay/replay_file.hpp"

namespace velmora {
namespace {

// The own level as the game plays it from the level select.
int watchOwnLevel(const std::string& name, const Replay& replay, std::ostream& out,
                  const ReplayRunner& run, const std::filesystem::path& ownFolder) {
    // With an empty folder the path below would be relative, and the level would be looked for in
    // the working directory.
    if (ownFolder.empty()) {
        out << "Error: your level " << quotedName(name) << " can no longer be played\n";
        return 1;
    }
    std::optional<Level> level = loadOwnLevel({name, ownFolder / (name + ".lvl")}, out);
    if (!level) {
        return 1;
    }
    // The game runs on a registered level, so this must come before `run`.
    level->registerBodies();
    return run(*level, replay);
}

}  // namespace

std::optional<int> answerReplayOption(const std::vector<std::string>& arguments, std::istream& in,
                                      std::ostream& out, const ReplayRunner& run,
                                      const std::filesystem::path& ownFolder) {
    if (arguments.empty() || arguments.front() != "--replay") {
        return std::nullopt;
    }
    if (arguments.size() != 2) {
        out << "Usage: velmora --replay FILE\n";
        return 2;
    }
    const ReadReplay read = readReplayFile(arguments[1]);
    if (!read.replay) {
        out << read.message << '\n';
        return 1;
    }
    Replay replay = *read.replay;
    const std::optional<std::string> own = ownLevelOfKey(replay.levelName);
    // The level's file where there is one, as before; where there is none (a generated
    // level, a friend's level, a level removed since), the level the replay carries.
    std::error_code unknown;
    const bool fileThere =
        own ? !ownFolder.empty() && std::filesystem::exists(ownFolder / (*own + ".lvl"), unknown)
            : isSafeLevelName(replay.levelName) &&
                  !levelFileNameProblem(replay.levelName + ".lvl") &&
                  std::filesystem::exists("levels/" + replay.levelName + ".lvl", unknown);
    if (!fileThere) {
        if (std::optional<Level> carried = carriedLevel(replay)) {
            // A name from the file is shown, never made a path.
            replay.levelName = sharedLevelName(replay.levelName, replay.levelHash);
            carried->name = replay.levelName;
            out << "Loading level: " << shownName(replay.levelName) << " (carried by the replay)\n";
            return run(*carried, replay);
        }
    }
    if (own) {
        return watchOwnLevel(*own, replay, out, run, ownFolder);
    }
    return runEntry({replay.levelName}, in, [&](Level& level) { return run(level, replay); });
}

}  // namespace velmora
