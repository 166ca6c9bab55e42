/*
 * Names how an attempt ended and ranks two outcomes by score, then time.
 */
#include "replay/replay.hpp"

namespace velmora {

std::string_view attemptEndName(AttemptEnd end) {
    switch (end) {
        case AttemptEnd::Won:
            return "won";
        case AttemptEnd::Lost:
            return "lost";
        case AttemptEnd::SignalLost:
            return "signal lost";
    }
    return "lost";
}

bool betterWin(const RecordedOutcome& a, const RecordedOutcome& b) {
    if (a.score != b.score) {
        return a.score > b.score;
    }
    // Equal score and ticks give false both ways, so a tie never counts as better.
    return a.ticks < b.ticks;
}

}  // namespace velmora
