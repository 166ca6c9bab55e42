/*
 * Saves level files whole or not at all, reads them back within a size limit, and finds the folder
 * and a free name for the player's own levels. Failures come back as values, a message or nothing,
 * rather than as errors the caller must catch from the write calls.
 */
#include "app/level_saving.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "levels/level_limits.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

std::string failure(const std::filesystem::path& where, int error) {
    return "Error: could not save " + shownName(where.string()) + ": " + std::strerror(error);
}

// A write may take only part of the text, so the loop goes on from what is done; one interrupted
// by a signal is tried again.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Returns nothing on success, otherwise the message to show. The text goes to a temporary file, is
// forced to disk, and only then renamed over the old one, so a failure before the rename leaves
// the old level as it was.
std::optional<std::string> replaceLevelFile(const std::filesystem::path& file,
                                            const std::string& text) {
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // In the same folder, because a rename cannot cross file systems; the process id keeps two
    // running games apart.
    const std::filesystem::path temporary =
        folder / (".velmora-tmp." + std::to_string(::getpid()) + ".level");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return failure(file, errno);
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        // Kept before close and unlink, which may change errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(file, error);
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(file, error);
    }
    // Syncing the folder makes the rename itself last through a crash. The file is already in
    // place, so a failure here is not reported.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::optional<std::string> textOnDisk(const std::filesystem::path& file) {
    std::error_code error;
    // On an error file_size gives the largest value, which also fails this test.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > maxLevelFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path ownLevelsFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over; with no absolute path in either variable the
    // result is an empty path.
    if (data != nullptr && data[0] == '/')
        return std::filesystem::path(data) / "velmora" / "levels";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "velmora" / "levels";
    return {};
}

std::filesystem::path freeLevelPath(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::path path = folder / (name + ".lvl");
    // For "moon" the tries are moon.lvl, moon-2.lvl, moon-3.lvl. The name is only found, not
    // reserved.
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = folder / (name + "-" + std::to_string(n) + ".lvl");
    return path;
}

}  // namespace velmora
