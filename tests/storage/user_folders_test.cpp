/*
 * Runs userDataFolder and userConfigFolder over one table of base-directory and home values,
 * handed in as arguments rather than set in the environment.
 */
#include <gtest/gtest.h>

#include "storage/user_folders.hpp"

using namespace velmora;
namespace fs = std::filesystem;

TEST(UserFolders, FollowTheBaseDirectoryRules) {
    // One xdg value feeds both functions: "/x" wins over home, while null, empty, relative and "~"
    // values fall back to it, and without either the result is empty.
    const struct {
        const char* xdg;
        const char* home;
        fs::path data;
        fs::path config;
    } cases[] = {
        {"/x", "/home/a", "/x/velmora", "/x/velmora"},
        {nullptr, "/home/a", "/home/a/.local/share/velmora", "/home/a/.config/velmora"},
        {"", "/home/a", "/home/a/.local/share/velmora", "/home/a/.config/velmora"},
        {"relative/dir", "/home/a", "/home/a/.local/share/velmora", "/home/a/.config/velmora"},
        {"~/x", "/home/a", "/home/a/.local/share/velmora", "/home/a/.config/velmora"},
        {nullptr, nullptr, "", ""},
        {"", "", "", ""},
        {"/x", nullptr, "/x/velmora", "/x/velmora"},
    };
    for (const auto& c : cases) {
        // A null pointer must be replaced here, since std::string cannot be built from one.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(userDataFolder(c.xdg, c.home), c.data);
        EXPECT_EQ(userConfigFolder(c.xdg, c.home), c.config);
    }
}
