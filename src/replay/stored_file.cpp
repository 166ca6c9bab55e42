/*
 * Turns the results of whole-file reading and atomic replacement into either success or a short
 * problem text that a caller can show.
 */
#include "replay/stored_file.hpp"

#include "levels/terminal_text.hpp"
#include "storage/atomic_replace.hpp"
#include "storage/whole_file.hpp"

namespace velmora {

StoredText readStoredText(const std::filesystem::path& file, std::uintmax_t limit) {
    WholeFile whole = readWholeFile(file, limit);
    StoredText stored;
    switch (whole.state) {
        case WholeFile::State::missing:
            // Set apart from the other failure, so a caller can tell an absent file from one that
            // is there but cannot be read.
            stored.missing = true;
            stored.problem = "no such file";
            break;
        case WholeFile::State::unreadable:
            stored.problem = "cannot be read (" + whole.reason + ")";
            break;
        case WholeFile::State::whole:
            stored.text = std::move(whole.text);
            break;
    }
    return stored;
}

std::optional<std::string> replaceStoredText(const std::filesystem::path& file,
                                             const std::string& text) {
    if (const auto failure = replaceFile(file, text)) {
        return shownName(failure->place.string()) + ": " + failure->reason;
    }
    return std::nullopt;
}

}  // namespace velmora
