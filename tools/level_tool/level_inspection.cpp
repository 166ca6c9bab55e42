/*
 * Turns the text the level reader prints into one verdict on a level file. inspectLevel reads the
 * file, keeps both the level and the printed messages, and picks a problem from the two; reason
 * and detail word that problem later, detail by searching the kept messages again. The verdict
 * rests on how message lines begin, so the prefixes matched here have to agree with the reader's
 * wording.
 */
#include "level_inspection.hpp"

#include <sstream>
#include <string_view>

#include "levels/level_reader.hpp"

namespace velmora {
namespace {

constexpr std::string_view couldNotOpen = "Could not open ";
constexpr std::string_view errorPrefix = "Error: ";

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
        if (isFixedLevelMessage(line)) {
            // The line after a known message tells where it arose: no fault of its own.
            std::getline(lines, line);
            continue;
        }
        if (line.starts_with(errorPrefix))
            return line.substr(errorPrefix.size());
    }
    // Reached when no line outside the skipped pairs starts with the error prefix, for example
    // when there are no messages at all.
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
    // The order settles cases where several signs occur together: a failed open counts only while
    // no planets were read, and a message about too few planets wins over an invalid level, which
    // would otherwise be called malformed.
    if (hasLineStarting(inspection.messages, couldNotOpen) && level.planets.empty()) {
        inspection.problem = LevelProblem::CouldNotOpen;
    } else if (hasLineStarting(inspection.messages, tooFewPlanetsMessage)) {
        inspection.problem = LevelProblem::TooFewPlanets;
    } else if (!level.valid) {
        inspection.problem = LevelProblem::Malformed;
    } else if (!level.playable()) {
        // A valid level that still cannot be played, with no message saying why, is put down to
        // its planets.
        inspection.problem = LevelProblem::TooFewPlanets;
    }
    if (inspection.playable()) {
        inspection.level.registerBodies();
    }
    return inspection;
}

}  // namespace velmora
