// The first gamepad the window system knows, read once a frame and played as keys; its
// coming and going told in one line.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/gamepad_keys.hpp"

namespace velmora {

class Gamepad {
  public:
    // Adds the mappings of `mappingsFile` (the standard mapping database's text format)
    // when there is one; a file that does not take is told on `out`.
    Gamepad(const std::filesystem::path& mappingsFile, std::ostream& out);

    // Reads the pad and hands each key event (key, press or release) to `route`.
    void poll(bool levelSelect, const std::function<void(int key, bool press)>& route);

  private:
    std::ostream& out;
    std::optional<int> joystick;
    GamepadKeys keys;
};

}  // namespace velmora
