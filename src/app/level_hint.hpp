// The line that follows the empty-catalogue messages: which levels do exist, or that
// there is no levels folder where the game was started.
#pragma once

#include <string>

namespace velmora {

// Reads only the names of the folder's ".lvl" files, never the files themselves.
std::string levelFolderHint(const std::string& levelsFolder = "levels");

}  // namespace velmora
