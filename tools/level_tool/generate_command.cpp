/*
 * Generates levels of consecutive seeds and sends them to standard output, one file or a folder.
 * The destination is tested before the loop, so a bad path is reported before any generating is
 * done. The first failure inside the loop ends the run, and files written up to then stay where
 * they are.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "generator/generator.hpp"
#include "levels/level_writer.hpp"
#include "levels/terminal_text.hpp"
#include "png_file.hpp"
#include "text_file.hpp"

namespace velmora {
namespace {

std::string fileFor(const std::string& folder, EndlessLevel id) {
    return (std::filesystem::path(folder) / (endlessLevelName(id) + ".lvl")).string();
}

// The folder of --count: made when missing (one level only), and proven writable, before
// any level is generated.
std::optional<std::string> prepareFolder(const std::string& folder) {
    std::error_code error;
    // The error_code overloads report failures without throwing. If the folder cannot be examined,
    // creating it is tried anyway, and that error is the one shown.
    if (!std::filesystem::is_directory(folder, error)) {
        if (!std::filesystem::create_directory(folder, error) || error)
            return "cannot make the folder " + shownName(folder) + ": " + error.message();
    }
    // The probe's name does not end in ".lvl", so it cannot coincide with a level that fileFor
    // names.
    return checkWritable((std::filesystem::path(folder) / ".velmora-write-test").string());
}

}  // namespace

int generateLevels(const GenerateRequest& request, std::ostream& out, std::ostream& err) {
    const bool toFolder = request.count.has_value();
    if (toFolder) {
        if (const auto failure = prepareFolder(request.output)) {
            err << "Error: " << *failure << '\n';
            return exitUsage;
        }
    } else if (!request.output.empty()) {
        if (const auto failure = checkWritable(request.output)) {
            err << "Error: " << *failure << '\n';
            return exitUsage;
        }
    }
    const std::uint64_t count = request.count.value_or(1);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Seed 7 with a count of 3 gives 7, 8 and 9; the unsigned sum wraps to 0 past the largest
        // seed.
        const EndlessLevel id{request.seed + i, request.difficulty};
        const auto generated = generateLevel(id);
        if (!generated) {
            err << "Error: no good level found for seed " << id.seed << " at difficulty "
                << id.difficulty << '\n';
            return exitNegative;
        }
        // Only the level's text goes to out here, without the summary line, so redirected output
        // is itself a level file.
        if (!toFolder && request.output.empty()) {
            out << generated->text;
            continue;
        }
        const std::string path = toFolder ? fileFor(request.output, id) : request.output;
        if (const auto failure = writeTextFile(path, generated->text)) {
            err << "Error: " << *failure << '\n';
            return exitUsage;
        }
        out << shownName(path) << ": " << shotLine(generated->shot) << ' '
            << ratingText(generated->rating) << '\n';
    }
    return exitOk;
}

}  // namespace velmora
