// A bar on a terminal that shows how far a long command has come, drawn by a thread of its
// own from the counts its worker threads keep.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <thread>

#include "analysis/work_progress.hpp"

namespace velmora {

// "[#########           ]  45%  98820 / 219600 aims".
std::string progressLine(std::size_t done, std::size_t planned, std::size_t width = 30);

// Redraws the progress line on a terminal a few times a second while it lives, and clears
// it when it ends. Draws nothing when the stream is not a terminal.
class ProgressBar {
  public:
    ProgressBar(const WorkProgress& work, std::FILE* terminal);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

  private:
    std::jthread painter;
};

}  // namespace velmora
