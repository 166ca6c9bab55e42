/*
 * Works out the goals of each level file, prints them with the shots that reach them, and then
 * either says how the goal lines already in the file compare or writes new ones. Files are handled
 * one after another in the order given, so one that cannot be played or written ends the run with
 * the earlier ones already done.
 */
#include <fstream>
#include <ostream>
#include <sstream>

#include "analysis/goal_lines.hpp"
#include "analysis/level_goals.hpp"
#include "command_support.hpp"
#include "commands.hpp"
#include "levels/terminal_text.hpp"
#include "text_file.hpp"

namespace velmora {

namespace {

std::string shotReport(const Goal& goal) {
    return goalShotText(goal.shot) + " ticks " + std::to_string(goal.shotTicks) + " score " +
           std::to_string(goal.shotScore);
}

// What the file's own goal lines say next to the goals just set.
std::string shippedState(const std::string& file, const LevelGoals& goals) {
    const ReadGoals read = readGoalFile(file);
    if (!read.fault.empty())
        return "goal lines: unreadable (" + read.fault + ")";
    if (!read.goals)
        return "goal lines: none";
    // Tested before the goals are compared, so goals set for other level contents are reported as
    // such and not as a difference.
    if (read.goals->levelHash != goals.levelHash)
        return "goal lines: set on other contents";
    return read.goals == goals ? "goal lines: the same" : "goal lines: differ";
}

std::optional<std::string> fileText(const std::string& file) {
    // Binary mode hands on the line ends unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int levelGoals(std::span<const std::string> files, bool write, std::ostream& out,
               std::ostream& err) {
    int status = exitOk;
    for (const std::string& file : files) {
        const auto inspection = playableLevel(file, err);
        if (!inspection)
            return exitUsage;
        const LevelGoals goals = computeGoals(inspection->level).goals;
        if (files.size() > 1)
            out << shownName(file) << ":\n";
        if (goals.goals.empty()) {
            out << "no winning shot, so no goals\n";
            // The remaining files are still handled, and a later level with goals does not reset
            // the status.
            status = exitNegative;
            continue;
        }
        for (const Goal& goal : goals.goals)
            out << goalDescription(goal) << " (shot: " << shotReport(goal) << ")\n";
        if (!write) {
            out << shippedState(file, goals) << '\n';
            continue;
        }
        const auto text = fileText(file);
        // Reading and writing share one failure path: failure holds the reason, and nothing on
        // success.
        const auto failure = text ? writeTextFile(file, withGoalLines(*text, goals))
                                  : std::optional<std::string>("it cannot be read again");
        if (failure) {
            err << "Error: " << shownName(file) << " cannot be written (" << *failure << ")\n";
            return exitUsage;
        }
        out << "goal lines written\n";
    }
    return status;
}

}  // namespace velmora
