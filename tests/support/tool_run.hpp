// Runs the velmora-level program as a user would and reads what it prints.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing_tool {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the tool in folder (the fixture folder unless given), so file names in its output
// are the bare ones. Standard error is a file, never a terminal.
inline ToolRun runTool(const std::vector<std::string>& args,
                       const std::string& folder = VELMORA_TOOL_FIXTURES) {
    const std::filesystem::path errFile =
        std::filesystem::path(testing::TempDir()) /
        ("velmora_level_stderr_" + std::to_string(getpid()) + ".txt");
    std::string command = "cd " + quoted(folder) + " && " + VELMORA_LEVEL_TOOL;
    for (const std::string& arg : args) command += " " + quoted(arg);
    command += " 2>" + quoted(errFile.string());

    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream errStream(errFile);
    std::ostringstream err;
    err << errStream.rdbuf();
    run.err = err.str();
    errStream.close();
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace velmora::testing_tool
