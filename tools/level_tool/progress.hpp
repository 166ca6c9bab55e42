// How far a long command has come: counted by the worker threads, shown as a bar on a
// terminal by a thread of its own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>
#include <thread>

namespace velmora {

class Progress {
  public:
    // Work known so far; a search may add more as it learns.
    void plan(std::size_t items) { planned.fetch_add(items, std::memory_order_relaxed); }
    void done(std::size_t items = 1) { finished.fetch_add(items, std::memory_order_relaxed); }
    std::size_t plannedCount() const { return planned.load(std::memory_order_relaxed); }
    std::size_t doneCount() const { return finished.load(std::memory_order_relaxed); }

  private:
    std::atomic<std::size_t> planned{0};
    std::atomic<std::size_t> finished{0};
};

// "[#########           ]  45%  98820 / 219600 aims" for a progress.
std::string progressLine(std::size_t done, std::size_t planned, std::size_t width = 30);

// Redraws the progress line on a terminal a few times a second while it lives, and clears
// it when it ends. Draws nothing when the stream is not a terminal.
class ProgressBar {
  public:
    ProgressBar(const Progress& progress, std::FILE* terminal);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

  private:
    std::jthread painter;
};

}  // namespace velmora
