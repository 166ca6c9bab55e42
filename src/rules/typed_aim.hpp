// An aim typed as two numbers, the angle and the speed as the HUD shows them ("45.5 3.2"),
// read exactly: the aim moves on tenths, so a number with more decimals is refused rather
// than rounded to a shot the player did not type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct AimTenths {
    // 0 to 3599: tenths of a degree counter-clockwise from the right.
    std::int32_t angle = 0;
    // 10 to 70: tenths of the HUD's launch speed.
    std::int32_t speed = 0;

    bool operator==(const AimTenths&) const = default;
};

struct TypedAim {
    std::optional<AimTenths> aim;
    // Why the text is no aim, in a line the field shows; empty with an aim.
    std::string problem;
};

// Two numbers apart by spaces or a comma: the angle (0 to 359.9) and the speed (1.0 to 7.0),
// each with at most one decimal.
TypedAim readTypedAim(std::string_view text);

}  // namespace velmora
