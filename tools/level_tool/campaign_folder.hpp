// Where a replay's level is found when no level file is named: the working directory's
// levels/ first, as in the repository, then the campaign installed beside this program.
#pragma once

#include <string>

namespace velmora {

// "levels/NAME.lvl" when that file exists here, else the installed campaign's file of that
// name when there is one, else "levels/NAME.lvl" again (its reader then says what is wrong).
std::string campaignLevelFile(const std::string& name);

}  // namespace velmora
