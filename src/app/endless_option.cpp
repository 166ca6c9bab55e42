/*
 * Turns the words after --endless into a seed and a difficulty and starts a run with them.
 * answerEndlessOption is the way in: it leaves other command lines alone and hands the remaining
 * words to parseEndlessArguments. It then either prints the one fault line or refills the shared
 * levelCatalog and levelIndex before it calls the runner. Parsing stops at the first fault, so a
 * command line with several is told one at a time.
 */
#include "app/endless_option.hpp"

#include <charconv>
#include <ostream>

#include "app/play/endless_guide.hpp"
#include "generator/candidate.hpp"
#include "generator/endless_run.hpp"
#include "levels/level_catalog.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

// from_chars takes no leading space or plus sign, and no minus for an unsigned type. It may stop
// early, so the test against the end turns away "12x"; a number beyond 64 bits comes back as an
// error and is not wrapped.
std::optional<std::uint64_t> wholeIn(const std::string& text, std::uint64_t lowest,
                                     std::uint64_t highest) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || last != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::variant<EndlessRequest, std::string> parseEndlessArguments(
    const std::vector<std::string>& options) {
    EndlessRequest request;
    bool difficultyGiven = false;
    // Names and values come in pairs, so i stands on a name and i + 1 on its value. In "--seed
    // --difficulty" the second word is therefore read as the seed and turned down as no number.
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string& option = options[i];
        if (option != "--seed" && option != "--difficulty") {
            return "velmora: unknown option " + quotedName(option) +
                   " (velmora --endless [--seed N] [--difficulty D])";
        }
        if (i + 1 == options.size()) {
            return "velmora: " + option + " needs a value";
        }
        const std::string& value = options[i + 1];
        if (option == "--seed") {
            if (request.seed) {
                return "velmora: --seed given twice";
            }
            request.seed = wholeIn(value, 0, highestSeed);
            if (!request.seed) {
                return "velmora: the seed " + quotedName(value) +
                       " is not a whole number from 0 to 4294967295";
            }
        } else {
            // The difficulty holds 1 from the start, so unlike the optional seed it cannot show
            // whether it was given; the flag remembers that.
            if (difficultyGiven) {
                return "velmora: --difficulty given twice";
            }
            difficultyGiven = true;
            const auto difficulty = wholeIn(value, lowestDifficulty, highestDifficulty);
            if (!difficulty) {
                return "velmora: the difficulty " + quotedName(value) +
                       " is not a whole number from 1 to 5";
            }
            request.difficulty = static_cast<std::uint32_t>(*difficulty);
        }
    }
    return request;
}

std::optional<int> answerEndlessOption(const std::vector<std::string>& arguments, std::ostream& out,
                                       const EndlessRunner& run) {
    if (arguments.empty() || arguments.front() != "--endless") {
        return std::nullopt;
    }
    const auto parsed =
        parseEndlessArguments(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (const auto* fault = std::get_if<std::string>(&parsed)) {
        out << *fault << '\n';
        return 2;
    }
    const auto& request = std::get<EndlessRequest>(parsed);
    // The catalogue's levels stay a choice in the level select.
    levelCatalog = buildCatalog(loadAllLevels);
    levelIndex = 0;
    // value_or evaluates its argument either way: freshEndlessSeed is called even when a seed was
    // given, and its result is then dropped.
    return run(request.seed.value_or(freshEndlessSeed()), request.difficulty);
}

}  // namespace velmora
