/*
 * Tells a mistyped option from a level name: the dash is checked first, then the levels folder,
 * and only a word failing both is reported.
 */
#include "app/unknown_option.hpp"

#include <filesystem>
#include <ostream>

#include "levels/terminal_text.hpp"

namespace velmora {

std::optional<int> refuseUnknownOption(const std::vector<std::string>& arguments, std::ostream& out,
                                       const std::string& levelsFolder) {
    if (arguments.empty() || !arguments.front().starts_with('-')) {
        return std::nullopt;
    }
    const std::string& word = arguments.front();
    // A level may be named like an option; its file settles it.
    std::error_code error;
    // -x passes when levelsFolder holds -x.lvl. With the error_code, a failed lookup counts as no
    // file instead of throwing.
    if (word.find('/') == std::string::npos &&
        std::filesystem::exists(std::filesystem::path(levelsFolder) / (word + ".lvl"), error)) {
        return std::nullopt;
    }
    out << "Error: unknown option " << quotedName(word) << " (velmora --help lists the options)\n";
    return 2;
}

}  // namespace velmora
