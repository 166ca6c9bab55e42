// The idea each campaign level is built round, in the words the game shows when the level
// starts and in the level select ("05 Slingshot: swing round the heavy planet"). The level
// files hold numbers only, so the words live here, by the level's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The line of a campaign level by its name ("05-slingshot"); empty for any other level.
std::optional<std::string> campaignIdeaLine(std::string_view levelName);

}  // namespace velmora
