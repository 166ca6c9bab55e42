/*
 * Holds the words shown for a sky's idea and the list of ideas each difficulty draws from.
 * ideaLine joins the title and hint that ideaWords gives. ideasFor hands out a view of a fixed
 * list, which slotFor and ideaOf index by remainder, so both the order and the length of a list
 * decide which idea a seed gets.
 */
#include "generator/sky_idea.hpp"

#include <algorithm>
#include <array>

namespace velmora {

IdeaWords ideaWords(SkyIdea idea) {
    switch (idea) {
        case SkyIdea::Slingshot:
            return {"Slingshot", "swing round the heavy planet"};
        case SkyIdea::MoonGate:
            return {"Moon gate", "slip past the moon round the target"};
        case SkyIdea::CounterMoons:
            return {"Counter orbits", "out past one moon, in past the other"};
        case SkyIdea::HiddenMasses:
            return {"Hidden masses", "unseen masses bend the flight"};
        case SkyIdea::EventHorizon:
            return {"Event horizon", "arc round the black hole"};
        case SkyIdea::MovingTarget:
            return {"Moving target", "lead the drifting target"};
        case SkyIdea::DriftingPlanet:
            return {"Drifting planet", "ride the pull of the drifting planet"};
        case SkyIdea::TwinHoles:
            return {"Twin holes", "slalom between two black holes"};
        case SkyIdea::MoonHarvest:
            return {"Moon harvest", "pass the moons and drop boxes on them"};
        case SkyIdea::Wall:
            return {"Wall", "find the way round the wall of planets"};
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new idea lacks its words.
    return {"Sky", "reach the target"};
}

std::string ideaLine(SkyIdea idea) {
    const IdeaWords words = ideaWords(idea);
    return std::string(words.title) + ": " + std::string(words.hint);
}

// The lists are static because the returned span only points at them. None is empty, so a caller
// may take a remainder by the size.
std::span<const SkyIdea> ideasFor(std::uint32_t difficulty) {
    // Gentle first: one body that bends the way; the black holes and gates come later.
    static constexpr std::array<SkyIdea, 5> first = {SkyIdea::Slingshot, SkyIdea::MovingTarget,
                                                     SkyIdea::HiddenMasses, SkyIdea::DriftingPlanet,
                                                     SkyIdea::Wall};
    static constexpr std::array<SkyIdea, 8> second = {
        SkyIdea::Slingshot, SkyIdea::MovingTarget, SkyIdea::HiddenMasses, SkyIdea::DriftingPlanet,
        SkyIdea::Wall,      SkyIdea::MoonGate,     SkyIdea::EventHorizon, SkyIdea::MoonHarvest};
    static constexpr std::array<SkyIdea, 10> every = {
        SkyIdea::Slingshot,      SkyIdea::MoonGate,
        SkyIdea::CounterMoons,   SkyIdea::HiddenMasses,
        SkyIdea::EventHorizon,   SkyIdea::MovingTarget,
        SkyIdea::DriftingPlanet, SkyIdea::TwinHoles,
        SkyIdea::MoonHarvest,    SkyIdea::Wall};
    // Difficulty 0 falls in with 1, and anything above 2 gets the whole list.
    if (difficulty <= 1)
        return first;
    if (difficulty == 2)
        return second;
    return every;
}

}  // namespace velmora
