// How far a long piece of work has come, counted by the threads that do it: aims planned and
// aims finished. Not the player's kept records (those are src/progress).
#pragma once

#include <atomic>
#include <cstddef>

namespace velmora {

class WorkProgress {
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

}  // namespace velmora
