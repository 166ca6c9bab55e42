/*
 * Formats a progress line from two counts and repaints it from a background thread until the bar
 * is destroyed. The thread keeps a reference to the counts and the bare stream pointer, so both
 * must outlive the bar.
 */
#include "progress_bar.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velmora {

std::string progressLine(std::size_t done, std::size_t planned, std::size_t width) {
    // Taking the larger count keeps the share at 100% or below even if more is done than planned;
    // otherwise width - filled would wrap around. For 45 of 100 at width 30, 13 places are filled.
    const std::size_t whole = std::max(planned, done);
    const std::size_t filled = whole == 0 ? 0 : done * width / whole;
    const std::size_t percent = whole == 0 ? 0 : done * 100 / whole;
    std::string line = "[" + std::string(filled, '#') + std::string(width - filled, ' ') + "] ";
    const std::string percentText = std::to_string(percent) + "%";
    line += std::string(4 - std::min<std::size_t>(4, percentText.size()), ' ') + percentText;
    line += "  " + std::to_string(done) + " / " + std::to_string(whole) + " aims";
    return line;
}

ProgressBar::ProgressBar(const WorkProgress& work, std::FILE* terminal) {
    if (terminal == nullptr || isatty(fileno(terminal)) == 0)
        return;
    painter = std::jthread([&work, terminal](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            const std::string line = progressLine(work.doneCount(), work.plannedCount());
            std::fprintf(terminal, "\r%s", line.c_str());
            std::fflush(terminal);
            // The predicate stays false, so this wait ends after 200 ms or at once on a stop
            // request.
            wake.wait_for(lock, stop, std::chrono::milliseconds(200), [] { return false; });
        }
        // Erase the bar so the result line stands alone.
        std::fprintf(terminal, "\r\033[K");
        std::fflush(terminal);
    });
}

ProgressBar::~ProgressBar() {
    // No thread was started if the stream is not a terminal.
    if (painter.joinable()) {
        painter.request_stop();
        painter.join();
    }
}

}  // namespace velmora
