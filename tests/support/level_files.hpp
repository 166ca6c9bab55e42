// Level texts and throw-away level folders for the tests.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora::testing {

// The example level: two planets, a moon above the target planet, a black hole.
inline constexpr std::string_view exampleLevel =
    "0\n"
    "2\n"
    "100 30 0.2 0.5 1.0 200 360 0 0\n"
    "80 25 1.0 0.4 0.2 1080 360 0 0\n"
    "1\n"
    "5 8 0.7 0.7 0.7 1 60 90 0\n"
    "1\n"
    "200 640 500 0 0\n";

// The smallest playable level: two planets and nothing else.
inline std::string twoPlanets(std::string_view first = "100 30 0.2 0.5 1.0 200 360 0 0",
                              std::string_view second = "80 25 1.0 0.4 0.2 1080 360 0 0") {
    return "0\n2\n" + std::string(first) + "\n" + std::string(second) + "\n0\n0\n";
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error(
                "mkdtemp", std::error_code(errno, std::generic_category()));
        }
        root = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

    // Writes a file at a path relative to the folder, creating its parent folders.
    void write(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root;
};

// Makes a folder the working directory for its lifetime; the game reads "levels/..."
// relative to it.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const std::filesystem::path& folder)
        : saved(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(saved, ignored);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  private:
    std::filesystem::path saved;
};

}  // namespace velmora::testing
