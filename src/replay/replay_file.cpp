/*
 * Loads a file within the size limit and parses it, or formats a replay and replaces the file.
 * When loading or parsing fails, replay stays empty and the message joins the file's name to the
 * reason.
 */
#include "replay/replay_file.hpp"

#include "levels/terminal_text.hpp"
#include "replay/replay_text.hpp"
#include "replay/stored_file.hpp"

namespace velmora {

ReadReplay readReplayFile(const std::filesystem::path& file) {
    const StoredText stored = readStoredText(file, largestReplayFile);
    ReadReplay read;
    const std::string prefix = "Replay " + shownName(file.string()) + ": ";
    // Reported through its own flag as well as a message, so a caller can pass over an absent file
    // quietly and still report an unusable one.
    if (stored.missing) {
        read.missing = true;
        read.message = prefix + "no such file";
        return read;
    }
    if (!stored.text) {
        read.message = prefix + stored.problem;
        return read;
    }
    ParsedReplay parsed = parseReplay(*stored.text);
    if (!parsed.replay) {
        read.message = prefix + parsed.fault;
        return read;
    }
    read.replay = std::move(parsed.replay);
    return read;
}

std::optional<std::string> writeReplayFile(const std::filesystem::path& file,
                                           const Replay& replay) {
    return replaceStoredText(file, formatReplay(replay));
}

}  // namespace velmora
