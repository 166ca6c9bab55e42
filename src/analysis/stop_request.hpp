// A request to cut work short, shared by threads: raised by a deadline or by hand.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace velmora {

class StopRequest {
  public:
    using Clock = std::chrono::steady_clock;

    StopRequest() = default;
    // Raised once the clock passes the deadline.
    explicit StopRequest(Clock::time_point deadline) : deadline(deadline) {}

    // True once raised; stays raised. Cheap enough to ask every few dozen ticks.
    bool requested() const;
    void raise() { raised.store(true, std::memory_order_relaxed); }

  private:
    std::optional<Clock::time_point> deadline;
    mutable std::atomic<bool> raised{false};
};

// Ticks a flight plays between two looks at its stop request.
inline constexpr std::uint64_t stopCheckInterval = 64;

// The time that many seconds from now.
StopRequest::Clock::time_point deadlineAfter(double seconds);

}  // namespace velmora
