// A private temporary folder per test, and small helpers to read and write files in it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

// SetUp makes the folder and keeps its path in `root`, and TearDown deletes it with its contents.
// The static helpers do not add `root` themselves, so a test passes them full paths.
class StorageFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-storage-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so `pattern` is the real path only after
        // this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // A file that cannot be opened gives an empty string, just like an empty file.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Lists one level only, folders included; the set makes the result independent of directory
    // order.
    static std::set<std::string> names(const std::filesystem::path& folder) {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }
    // Runs `body` in a child process and returns its wait status.
    static int inChild(const std::function<int()>& body) {
        // The child leaves through _exit, so it neither runs the parent's exit handlers nor
        // flushes its copied output buffers a second time.
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    std::filesystem::path root;
};
