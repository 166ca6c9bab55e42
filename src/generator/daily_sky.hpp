// The daily sky: one generated level for each date in universal time, the same on every
// machine of the same generator version, so players can compare a day's flights without a
// server. Its seed comes from the date and the generator's version; its difficulty from the
// weekday, rising from Monday (1) to Friday (5), then 3 on Saturday and 2 on Sunday.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "generator/endless_run.hpp"

namespace velmora {

// The date as written: "2027-01-03".
std::string dateText(std::chrono::year_month_day date);
// A real date from "YYYY-MM-DD", years 2000 to 9999; nothing otherwise.
std::optional<std::chrono::year_month_day> dateNamed(std::string_view text);
// Today in universal time.
std::chrono::year_month_day todayInUtc();

EndlessLevel dailySky(std::chrono::year_month_day date);
// "daily-2027-01-03": the level's name, under which its best flight is kept.
std::string dailyLevelName(std::chrono::year_month_day date);
// The date of a daily level's name; nothing for another name.
std::optional<std::chrono::year_month_day> dailyDateOf(std::string_view levelName);

}  // namespace velmora
