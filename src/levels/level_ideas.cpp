/*
 * Finds a campaign level's idea line in a fixed table by its exact name and puts the level's
 * number before it, or returns nothing for a name not in the table.
 */
#include "levels/level_ideas.hpp"

#include <array>
#include <utility>

namespace velmora {

std::optional<std::string> campaignIdeaLine(std::string_view levelName) {
    // Each name must start with its two-digit number, since the returned line is built from it.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> ideas = {{
        {"01-first-flight", "First flight: the first aim lands on the target above"},
        {"02-long-throw", "Long throw: let the target's pull draw a slow ship in"},
        {"03-crossing-traffic", "Crossing traffic: go round the rock while the moons' way is open"},
        {"04-falling-star", "Falling star: lead the sinking target"},
        {"05-slingshot", "Slingshot: swing round the heavy planet"},
        {"06-moon-gate", "Moon gate: under the rock, then past the moon round the target"},
        {"07-counter-orbits", "Counter orbits: out past one moon, in past the other"},
        {"08-hidden-mass", "Hidden mass: unseen masses bend the flight"},
        {"09-dark-lanes", "Dark lanes: weave between the unseen masses"},
        {"10-event-horizon", "Event horizon: arc over the black hole"},
        {"11-moon-harvest", "Moon harvest: drop boxes on the moons for points"},
        {"12-twin-holes", "Twin holes: slalom between two black holes"},
        {"13-clockwork", "Clockwork: ride the drifting planet's pull"},
        {"14-deep-well", "Deep well: full power, or launch gently and boost"},
        {"15-last-gate", "Last gate: everything at once"},
    }};
    for (const auto& [name, idea] : ideas) {
        // The first two characters of the name become the number: "05-slingshot" gives "05
        // Slingshot: swing round the heavy planet". Both views are copied into strings so that
        // they can be joined.
        if (name == levelName)
            return std::string(name.substr(0, 2)) + " " + std::string(idea);
    }
    return std::nullopt;
}

}  // namespace velmora
