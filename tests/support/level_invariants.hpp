// What every parse must leave behind, whatever the input: checked by the corpus replay
// and by the fuzzer.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

#include "levels/level_limits.hpp"
#include "levels/level_reader.hpp"
#include "levels/terminal_text.hpp"
#include "world/level.hpp"

namespace velmora::testing {

// The messages that leave a level valid; every other message makes it not valid.
inline bool toleratedMessage(std::string_view line) {
    return line == planetIndexMessage || line == heavyMoonMessage;
}

// Empty when the level and the reader's messages are sound, else what is wrong.
inline std::string brokenInvariant(const Level& level, const std::string& messages) {
    const auto finite = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    bool onlyTolerated = true;
    // The line after a message of fixed text tells where it arose, and is tolerated with it.
    bool whereOfTolerated = false;
    std::istringstream lines(messages);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Error: ", 0) != 0) {
            return "a message that does not begin with \"Error: \": " + line;
        }
        if (!isTerminalSafe(line)) {
            return "a message a terminal would act on: " + shownName(line);
        }
        const bool tolerated = whereOfTolerated || toleratedMessage(line);
        whereOfTolerated = !whereOfTolerated && toleratedMessage(line);
        onlyTolerated = onlyTolerated && tolerated;
    }
    if (!messages.empty() && messages.back() != '\n') {
        return "a message without a line end";
    }
    if (level.valid != onlyTolerated) {
        return level.valid ? "valid despite an error" : "not valid without a reason";
    }
    const std::size_t bodies = level.pointMasses.size() + level.planets.size() +
                               level.moons.size() + level.blackHoles.size();
    if (bodies > maxLevelBodies) {
        return "more bodies than a level may hold";
    }
    if (level.valid && level.planets.size() < 2) {
        return "valid with fewer than two planets";
    }
    if (!level.registry.empty() || !level.boxes.empty() || level.score != 0) {
        return "a fresh level with a registry, boxes or a score";
    }
    for (const PointMass& body : level.pointMasses) {
        if (!finite(body.position) || body.velocity != Vec2{0.0f, 0.0f}) {
            return "a point mass out of place or moving";
        }
    }
    for (const Planet& body : level.planets) {
        if (!finite(body.position) || !finite(body.velocity) || body.mark != 0) {
            return "a planet with a non-finite state or a mark";
        }
    }
    for (const Moon& moon : level.moons) {
        const bool ownParent = !level.planets.empty() && moon.parent >= &level.planets.front() &&
                               moon.parent <= &level.planets.back();
        if (!ownParent) {
            return "a moon whose parent is not a planet of its level";
        }
        if (!finite(moon.position) || !finite(moon.velocity)) {
            return "a moon with a non-finite state";
        }
    }
    for (const BlackHole& hole : level.blackHoles) {
        if (!finite(hole.position) || hole.radius != blackHoleRadiusPerMass * hole.mass) {
            return "a black hole out of place or of the wrong size";
        }
    }
    return {};
}

}  // namespace velmora::testing
