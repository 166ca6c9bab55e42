#include "app/replay_option.hpp"

#include <ostream>

#include "app/entry.hpp"
#include "replay/replay_file.hpp"

namespace velmora {

std::optional<int> answerReplayOption(const std::vector<std::string>& arguments, std::istream& in,
                                      std::ostream& out, const ReplayRunner& run) {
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
    return runEntry({replay.levelName}, in, [&](Level& level) { return run(level, replay); });
}

}  // namespace velmora
