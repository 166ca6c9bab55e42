/*
 * Reads a level file and reduces the reader's messages and the level's state to one LevelProblem.
 * inspectLevel captures what the reader prints and looks for known line starts in it, so the
 * constants below must keep the reader's wording. reason() and detail() then put the problem into
 * words, detail() by searching the kept messages again.
 */
#include "level_inspection.hpp"

#include <sstream>
#include <string_view>

#include "levels/level_reader.hpp"

namespace velmora {
namespace {

constexpr std::string_view couldNotOpen = "Could not open ";
constexpr std::string_view tooFewPlanets = "Error: Level needs at least 2 planets";
constexpr std::string_view errorPrefix = "Error: ";
// Messages after which the reader still returns a playable level.
constexpr std::string_view nonFatal[] = {"Error: Planet index out of range",
                                         "Error: Moon's mass is too large"};

bool hasLineStarting(const std::string& text, std::string_view start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start))
            return true;
    }
    return false;
}

// The reader's first message that made the file not a level.
std::string firstFatalError(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Known messages must match the whole line, while any other line with the error prefix
        // counts as fatal. After "Error: Moon's mass is too large", the search goes on to the next
        // error.
        bool known = line == tooFewPlanets;
        for (std::string_view message : nonFatal) known = known || line == message;
        if (!known && line.starts_with(errorPrefix))
            return line.substr(errorPrefix.size());
    }
    // Reached when the level is invalid but no line names a fatal error.
    return "the file is not a complete level";
}

}  // namespace

std::string LevelInspection::reason() const {
    switch (problem) {
        case LevelProblem::None:
            return "";
        case LevelProblem::CouldNotOpen:
            return "could not open";
        case LevelProblem::TooFewPlanets:
            return "fewer than 2 planets";
        case LevelProblem::Malformed:
            return "malformed: see the error above";
    }
    return "";
}

std::string LevelInspection::detail() const {
    return problem == LevelProblem::Malformed ? "malformed: " + firstFatalError(messages)
                                              : reason();
}

LevelInspection inspectLevel(const std::string& path) {
    LevelInspection inspection;
    std::ostringstream out;
    inspection.level = readLevelFile(path, out);
    inspection.messages = out.str();

    const Level& level = inspection.level;
    // The message alone is not enough: a level that has planets was read, whatever else could not
    // be opened.
    if (hasLineStarting(inspection.messages, couldNotOpen) && level.planets.empty()) {
        inspection.problem = LevelProblem::CouldNotOpen;
    } else if (hasLineStarting(inspection.messages, tooFewPlanets)) {
        // Tested before valid, so that this more exact reason wins over Malformed.
        inspection.problem = LevelProblem::TooFewPlanets;
    } else if (!level.valid) {
        inspection.problem = LevelProblem::Malformed;
    } else if (!level.playable()) {
        inspection.problem = LevelProblem::TooFewPlanets;
    }
    // This is the inspection's own playable(), which is true only if none of the branches above
    // set a problem.
    if (inspection.playable()) {
        inspection.level.registerBodies();
    }
    return inspection;
}

}  // namespace velmora
