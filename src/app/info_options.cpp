#include "app/info_options.hpp"

#include <ostream>

namespace velmora {
namespace {

constexpr const char* usage = R"(Usage: velmora [LEVEL]
       velmora --help | --version

Aim the ship resting on the start planet, set its launch speed, launch it and land it on
the target planet (the one with the red flag). Without LEVEL every level of ./levels is
played in order; with it, only levels/LEVEL.lvl.

Controls:
  Left, Right       aim (hold Shift for fine steps)
  Up, Down          launch speed while aiming; in flight Up fires the one boost
  Space             launch; in flight, drop a box (three per attempt)
  P                 pause or resume
  ], /              double or halve the game speed (0.25x to 4x)
  R, N              restart the level, next level
  T, O, C           trajectory preview, gravity-field view, centre of mass
  Left click        show the influence of a planet, moon or black hole
  G, D, W, F        hide the text, frames per second, wireframe, fullscreen
  Escape            quit
)";

}  // namespace

std::optional<int> answerInfoOption(const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    if (arguments.front() == "--help") {
        out << usage;
        return 0;
    }
    if (arguments.front() == "--version") {
        out << "velmora " << VELMORA_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

}  // namespace velmora
