/*
 * Runs the check, simulate and solve commands. runLevelTool parses the arguments and passes the
 * files to one command function, whose return value becomes the exit status. Simulate and solve
 * get their level from playableLevel, which has already written the complaint when it returns
 * nothing, so they only turn that into exitUsage. Check reads its files through inspectLevel
 * directly, because a bad level is one of its results rather than an error.
 */
#include "commands.hpp"

#include <cstdio>
#include <optional>
#include <ostream>

#include "command_line.hpp"
#include "level_inspection.hpp"
#include "solver.hpp"

namespace velmora {
namespace {

constexpr std::string_view toolName = "velmora-level";

// The level a command plays, or the one line that says why there is none.
std::optional<LevelInspection> playableLevel(const std::string& file, std::ostream& err) {
    LevelInspection inspection = inspectLevel(file);
    // Tested before playable(), which is false for this problem too and would report an unreadable
    // file as an unplayable level.
    if (inspection.problem == LevelProblem::CouldNotOpen) {
        err << toolName << ": cannot read " << file << '\n';
        return std::nullopt;
    }
    if (!inspection.playable()) {
        err << toolName << ": " << file << " is not a playable level: " << inspection.detail()
            << '\n';
        return std::nullopt;
    }
    // Warnings about a level that still plays (a dropped or heavy moon) stay visible
    // without mixing into the result line.
    err << inspection.messages;
    return inspection;
}

// Tenths as a number with one decimal, without a detour through floating point.
std::string tenths(std::uint32_t value) {
    // The quotient is the whole part and the remainder the one decimal: 437 gives "43.7" and 5
    // gives "0.5".
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

}  // namespace

int checkLevels(std::span<const std::string> files, std::ostream& out) {
    // One bad file makes the whole run negative, but the loop goes on so that every file gets its
    // verdict.
    bool allValid = true;
    for (const std::string& file : files) {
        const LevelInspection inspection = inspectLevel(file);
        // The messages come first because reason() for a malformed file refers to "the error
        // above".
        out << inspection.messages << file << ": ";
        if (inspection.playable()) {
            out << "valid\n";
        } else {
            out << "not valid (" << inspection.reason() << ")\n";
            allValid = false;
        }
    }
    return allValid ? exitOk : exitNegative;
}

int simulateLevel(const std::string& file, const Shot& shot, std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const AttemptResult result = playAttempt(inspection->level, shot);
    out << "result: " << outcomeName(result.outcome) << " ticks: " << result.ticks
        << " score: " << result.score << '\n';
    // A lost or unfinished flight is still a successful simulation; the outcome is in the printed
    // line, not in the status.
    return exitOk;
}

int solveLevel(const std::string& file, std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const std::optional<Solution> solution = solve(inspection->level);
    if (!solution) {
        // Goes to out, not err: finding no shot is an answer, and only the status sets it apart.
        out << "no winning shot\n";
        return exitNegative;
    }
    out << "angle: " << tenths(solution->angleTenths) << " speed: " << tenths(solution->speedTenths)
        << " ticks: " << solution->ticks << " window: " << tenths(solution->windowTenths) << '\n';
    return exitOk;
}

int runLevelTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = parseToolArguments(args);
    if (!parsed.arguments) {
        err << toolName << ": " << parsed.error << '\n';
        return exitUsage;
    }
    const ToolArguments& arguments = *parsed.arguments;
    switch (arguments.command) {
        case ToolCommand::Help:
            out << toolUsage;
            return exitOk;
        case ToolCommand::Check:
            return checkLevels(arguments.files, out);
        case ToolCommand::Simulate:
            // front() needs at least one file, so the parser must not accept this command without
            // one.
            return simulateLevel(arguments.files.front(), arguments.shot, out, err);
        case ToolCommand::Solve:
            return solveLevel(arguments.files.front(), out, err);
    }
    return exitUsage;
}

}  // namespace velmora
