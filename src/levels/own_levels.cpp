/*
 * Finds the playable levels in a folder and maps their names to and from the keys they play under.
 * levelNameProblem is the shared gate: listOwnLevels skips files whose names it refuses, and
 * ownLevelOfKey refuses keys that hold such a name. A listed file must also parse as a playable
 * level, so listing costs a parse per candidate. Nothing is cached; each call goes through the
 * folder again.
 */
#include "levels/own_levels.hpp"

#include <algorithm>
#include <sstream>

#include "levels/level_reader.hpp"

namespace velmora {
namespace {

constexpr std::string_view ownKeySuffix = " (yours)";

constexpr std::string_view extension = ".lvl";

// A byte that starts a character in UTF-8 (not a continuation byte).
bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

// C0 controls and DEL, and C1 controls (U+0080 to U+009F, written C2 80 to C2 9F).
bool holdsControl(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // C2 also leads ordinary characters, so the second byte decides: C2 85 is a control, C2 A9
        // is not.
        if (byte == 0xC2 && i + 1 < name.size() &&
            static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(name[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> levelNameProblem(std::string_view name) {
    // Comes before front(), which is undefined on an empty name.
    if (name.empty())
        return "Error: the level needs a name";
    if (name.find('/') != std::string_view::npos)
        return "Error: a level name cannot hold a slash";
    if (name.front() == '.')
        return "Error: a level name cannot start with a dot";
    if (holdsControl(name))
        return "Error: a level name cannot hold control characters";
    const auto characters =
        static_cast<std::size_t>(std::count_if(name.begin(), name.end(), [](char c) {
            return startsCharacter(static_cast<unsigned char>(c));
        }));
    if (characters > longestLevelName)
        return "Error: a level name is at most " + std::to_string(longestLevelName) +
               " characters long";
    return std::nullopt;
}

std::vector<OwnLevel> listOwnLevels(const std::filesystem::path& folder) {
    std::vector<OwnLevel> levels;
    if (folder.empty())
        return levels;
    std::error_code error;
    // With an error code nothing is thrown: a folder that cannot be opened gives the end iterator,
    // and a failed increment ends the loop with the levels found so far.
    std::filesystem::directory_iterator entries(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end;
         entries.increment(error)) {
        const std::string file = entries->path().filename().string();
        // The <= also skips a file named just ".lvl", which would leave no name.
        if (file.size() <= extension.size() ||
            file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        const std::string name = file.substr(0, file.size() - extension.size());
        // A pipe or a device would hold the listing up; only plain files are levels.
        std::error_code kindError;
        // When the file's kind cannot be found out, the check gives false and the entry is
        // skipped.
        if (levelNameProblem(name) || !entries->is_regular_file(kindError))
            continue;
        // What the reader would say is for when the level is played, not for every listing.
        std::ostringstream remarks;
        const Level level = readLevelFile(entries->path().string(), remarks);
        if (level.playable() && remarks.str().empty())
            levels.push_back({name, entries->path()});
    }
    // Directory iteration has no set order.
    std::sort(levels.begin(), levels.end(),
              [](const OwnLevel& a, const OwnLevel& b) { return a.name < b.name; });
    return levels;
}

std::string ownLevelKey(std::string_view name) {
    return std::string(name) + std::string(ownKeySuffix);
}

std::optional<std::string> ownLevelOfKey(std::string_view key) {
    if (!key.ends_with(ownKeySuffix))
        return std::nullopt;
    // Only the last suffix comes off: "A (yours) (yours)" gives "A (yours)", and the bare suffix
    // leaves an empty name, which is refused.
    const std::string_view name = key.substr(0, key.size() - ownKeySuffix.size());
    if (levelNameProblem(name))
        return std::nullopt;
    return std::string(name);
}

}  // namespace velmora
