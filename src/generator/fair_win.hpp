// The wins a generated level is rated by: a plain launch (no boost, no boxes) that lands on
// the target within ten seconds of play and never strays more than the off-screen margin
// beyond the screen. A win that loops out of sight or takes minutes is no shot to publish.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"

namespace velmora {

// The ticks of a fair win at each aim, or nothing, into ticks (as many as aims).
// Neighbouring aims are played side by side in the runner's lanes, a flight ending in the
// tick it leaves the screen; from several threads at once.
void fairWins(const AttemptRunner& runner, std::span<const PlainAim> aims,
              std::span<std::optional<std::uint32_t>> ticks);

}  // namespace velmora
