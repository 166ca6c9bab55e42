/*
 * Reads a typed aim into whole tenths without going through floating point, so nothing is rounded.
 * readTypedAim() splits the text into words, turns each into tenths with tenthsOf(), and checks
 * the ranges last. The first problem met is the one reported, and an aim is returned only when
 * both numbers pass.
 */
#include "rules/typed_aim.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "rules/aim_grid.hpp"

namespace velmora {
namespace {

enum class NumberProblem { None, NotANumber, TooManyDecimals };

// "12", "12.5", ".5" as tenths; a sign, a second point or a letter is no number here.
NumberProblem tenthsOf(std::string_view word, std::int32_t& tenths) {
    const auto point = word.find('.');
    // Without a point `find` gives npos, and the whole word becomes the integer part.
    const std::string_view whole = word.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : word.substr(point + 1);
    const auto digits = [](std::string_view part) {
        for (const char c : part) {
            if (c < '0' || c > '9') {
                return false;
            }
        }
        return true;
    };
    // An empty part passes `digits`, so "12." and ".5" are numbers while "." alone is not. A
    // second point lands in the fraction and fails there. The limit of four digits keeps the
    // result at 99999 or less, well within the integer.
    if (!digits(whole) || !digits(fraction) || (whole.empty() && fraction.empty()) ||
        whole.size() > 4) {
        return NumberProblem::NotANumber;
    }
    // Decimals are counted, not weighed: "45.50" is refused as well.
    if (fraction.size() > 1) {
        return NumberProblem::TooManyDecimals;
    }
    std::int32_t units = 0;
    for (const char c : whole) {
        units = units * 10 + (c - '0');
    }
    tenths = units * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
    return NumberProblem::None;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" ,\t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no separator after it; `min` turns that npos into the end of the text.
        const auto end = std::min(text.find_first_of(" ,\t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

constexpr std::string_view twoNumbers = "Type the angle and the speed, as in 45.5 3.2";

}  // namespace

TypedAim readTypedAim(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.size() != 2) {
        return {std::nullopt, std::string(twoNumbers)};
    }
    AimTenths aim;
    for (const auto& [word, tenths] : {std::pair{words[0], &aim.angle}, {words[1], &aim.speed}}) {
        switch (tenthsOf(word, *tenths)) {
            case NumberProblem::NotANumber:
                return {std::nullopt, std::string(twoNumbers)};
            case NumberProblem::TooManyDecimals:
                return {std::nullopt, "One decimal at most: the aim moves in tenths"};
            case NumberProblem::None:
                break;
        }
    }
    // No lower bound is needed, since tenthsOf() takes no sign.
    if (aim.angle >= aimTenthsPerTurn) {
        return {std::nullopt, "The angle is 0 to 359.9 degrees"};
    }
    if (aim.speed < minSpeedTenths || aim.speed > maxSpeedTenths) {
        return {std::nullopt, "The speed is 1.0 to 7.0"};
    }
    return {aim, {}};
}

}  // namespace velmora
