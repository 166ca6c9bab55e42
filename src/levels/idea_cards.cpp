/*
 * Looks a campaign level's card up in a fixed table by its exact name and returns a copy of the
 * text, or nothing when the name is not there.
 */
#include "levels/idea_cards.hpp"

#include <array>
#include <utility>

namespace velmora {

std::optional<std::string> campaignIdeaCard(std::string_view levelName) {
    // The size is written out, so a new card needs it raised; a size larger than the list would
    // leave blank entries that match an empty name.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> cards{{
        {"01-first-flight", "Goal: bring the ship down on the planet with the red flag"},
        {"03-crossing-traffic", "New: moons circle their planets; touching one loses"},
        {"04-falling-star", "New: the target moves; aim for where it will be"},
        {"08-hidden-mass",
         "New: unseen masses pull like planets; the field view (O) shows their pull"},
        {"10-event-horizon", "New: a black hole pulls hard close by, and swallows a ship"},
        {"11-moon-harvest", "New: in flight Space drops a box; one on an unmarked moon scores 200"},
        {"13-clockwork", "New: a planet that drifts across the sky while you fly"},
        {"14-deep-well", "New: the boost; in flight Up fires it once (a landing then scores 100)"},
    }};
    for (const auto& [name, card] : cards) {
        if (name == levelName) {
            return std::string(card);
        }
    }
    return std::nullopt;
}

}  // namespace velmora
