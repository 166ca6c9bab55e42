/*
 * Builds the player's data and settings paths from plain strings, without creating or checking any
 * folder; the environment versions only supply those strings.
 */
#include "storage/user_folders.hpp"

#include <cstdlib>

namespace velmora {
namespace {

constexpr const char* gameFolder = "velmora";

// Null and empty values count as unset. With xdgValue "data", home "/home/a" and homeDefault
// ".config", the relative value is skipped and the result is "/home/a/.config/velmora".
std::filesystem::path userFolder(const char* xdgValue, const char* home,
                                 const std::filesystem::path& homeDefault) {
    if (xdgValue != nullptr && xdgValue[0] == '/') {
        return std::filesystem::path(xdgValue) / gameFolder;
    }
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / homeDefault / gameFolder;
    }
    return {};
}

}  // namespace

std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home) {
    return userFolder(xdgDataHome, home, std::filesystem::path(".local") / "share");
}

std::filesystem::path userConfigFolder(const char* xdgConfigHome, const char* home) {
    return userFolder(xdgConfigHome, home, ".config");
}

std::filesystem::path userDataFolderFromEnvironment() {
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path userConfigFolderFromEnvironment() {
    return userConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace velmora
