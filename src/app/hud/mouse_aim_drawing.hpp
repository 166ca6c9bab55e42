// The mouse's aim on the screen: the ring that shows the ship can be grabbed while the
// pointer is over it, and during a drag the line to where the drag sets the shot, with
// the angle and speed the HUD will show beside it. Drawn with the text, over the scene.
#pragma once

#include <string>

#include "render/programs.hpp"
#include "rules/input_state.hpp"

namespace velmora {

// "45.0  3.0": the aim in degrees and the speed on the HUD's scale, as the HUD prints them.
std::string dragLabelText(const AimPoint& aim);

void drawMouseAim(const Programs& programs, const InputState& input);

}  // namespace velmora
