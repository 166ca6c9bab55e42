// The short card of a campaign level that brings something the levels before it did not:
// the goal on the first, then each new kind of body or move, in a line or two. Shown beside
// the level's idea line when the level starts and has not been won, and whenever the
// player asks for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The card of a campaign level by its name ("08-hidden-mass"); nothing for a level that
// brings nothing new, and for any other level.
std::optional<std::string> campaignIdeaCard(std::string_view levelName);

}  // namespace velmora
