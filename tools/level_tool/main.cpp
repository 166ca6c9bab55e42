// velmora-level: checks, plays, solves and draws level files from the command line.
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "command_support.hpp"
#include "commands.hpp"
#include "png_file.hpp"

int main(int argc, char** argv) {
    // Each line reaches a pipe or a log file as soon as it is printed, not when the
    // program exits.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = velmora::runLevelTool(args, std::cout, std::cerr, stderr);
    std::cout.flush();
    // Output that could not be written (a full disk, a closed pipe) is a failure whatever
    // the command found.
    const bool written = std::cout && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    velmora::releasePictureCaches();
    return written ? status : velmora::exitUsage;
}
