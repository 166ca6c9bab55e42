// The ideas a generated sky is built around, each named as the game shows it when the level
// starts ("Slingshot: swing round the heavy planet"), and which of them each difficulty draws
// from: the gentle ones from the first, all of them from the third.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

enum class SkyIdea : std::uint8_t {
    Slingshot,
    MoonGate,
    CounterMoons,
    HiddenMasses,
    EventHorizon,
    MovingTarget,
    DriftingPlanet,
    TwinHoles,
    MoonHarvest,
    Wall,
};

struct IdeaWords {
    std::string_view title;
    std::string_view hint;
};

IdeaWords ideaWords(SkyIdea idea);
// "Slingshot: swing round the heavy planet"
std::string ideaLine(SkyIdea idea);

// The ideas a sky of that difficulty (1 to 5) may be built around.
std::span<const SkyIdea> ideasFor(std::uint32_t difficulty);

}  // namespace velmora
