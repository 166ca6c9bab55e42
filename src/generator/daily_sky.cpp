/*
 * Turns a calendar date into one reproducible level, and converts between dates, their text and
 * level names. dailySky hashes the date's text together with generatorVersion into a seed and
 * takes the difficulty from the weekday. In the other direction, dailyDateOf strips the prefix
 * from a name and leaves the parsing to dateNamed. Nothing is kept between calls, and only
 * todayInUtc reads the clock.
 */
#include "generator/daily_sky.hpp"

#include <cstdio>

#include "generator/generator_version.hpp"

namespace velmora {
namespace {

constexpr std::string_view dailyPrefix = "daily-";

// The caller must make sure that from + count lies within the text, since the loop reads without
// checking; dateNamed does so by its length test.
std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string dateText(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> dateNamed(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    if (!year || !month || !day || *year < 2000)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Digits alone would let 2027-02-30 through; ok() knows the month lengths and leap years.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::chrono::year_month_day todayInUtc() {
    return std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

EndlessLevel dailySky(std::chrono::year_month_day date) {
    // FNV-1a over the words: a fixed rule, so that every machine takes the same seed.
    const std::string words =
        "velmora daily " + dateText(date) + " generator " + std::to_string(generatorVersion);
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : words) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    // Folds the upper half of the hash into the lower, then keeps the 32 bits a seed may have.
    const std::uint64_t seed = (hash ^ (hash >> 32)) & highestSeed;
    static constexpr std::uint32_t byWeekday[7] = {2, 1, 2, 3, 4, 5, 3};  // Sunday first
    // c_encoding counts from Sunday as 0, as the table does: 2027-01-03 is a Sunday, so it takes
    // byWeekday[0], difficulty 2.
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    return {seed, byWeekday[weekday.c_encoding()]};
}

std::string dailyLevelName(std::chrono::year_month_day date) {
    return std::string(dailyPrefix) + dateText(date);
}

std::optional<std::chrono::year_month_day> dailyDateOf(std::string_view levelName) {
    if (!levelName.starts_with(dailyPrefix))
        return std::nullopt;
    const auto date = dateNamed(levelName.substr(dailyPrefix.size()));
    if (!date || dailyLevelName(*date) != levelName)
        return std::nullopt;
    return date;
}

}  // namespace velmora
