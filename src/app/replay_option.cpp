#include "app/replay_option.hpp"

#include <ostream>
#include <sstream>

#include "app/entry.hpp"
#include "levels/level_reader.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "replay/replay_file.hpp"

namespace velmora {
namespace {

// The own level as the game plays it from the level select: read whole, under its key.
int watchOwnLevel(const std::string& name, const Replay& replay, std::ostream& out,
                  const ReplayRunner& run, const std::filesystem::path& ownFolder) {
    const std::filesystem::path file = ownFolder / (name + ".lvl");
    std::ostringstream remarks;
    Level level = ownFolder.empty() ? Level{} : readLevelFile(file.string(), remarks);
    if (!level.playable() || !remarks.str().empty()) {
        const std::string said = remarks.str();
        out << (said.empty() ? "Error: your level " + quotedName(name) + " can no longer be played"
                             : said.substr(0, said.find('\n')))
            << '\n';
        return 1;
    }
    level.name = ownLevelKey(name);
    out << "Loading your level: " << shownName(file.string()) << '\n';
    level.registerBodies();
    return run(level, replay);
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
    const Replay replay = *read.replay;
    if (const std::optional<std::string> own = ownLevelOfKey(replay.levelName)) {
        return watchOwnLevel(*own, replay, out, run, ownFolder);
    }
    return runEntry({replay.levelName}, in, [&](Level& level) { return run(level, replay); });
}

}  // namespace velmora
