// The first gamepad the window system knows, read once a frame and played as keys; its
// coming and going told in one line.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/input/gamepad_keys.hpp"

namespace velmora {

class Gamepad {
  public:
    // Adds the mappings of `mappingsFile` (the standard mapping database's text format)
    // when there is one; a file that does not take is told on `out`.
    Gamepad(const std::filesystem::path& mappingsFile, std::ostream& out);

    // Reads the pad at `seconds` and hands each button event to `route`.
    void poll(double seconds, const std::function<void(const PadEvent&)>& route);

  private:
    std::ostream& out;
    std::optional<int> joystick;
    GamepadKeys keys;
};

}  // namespace velmora
