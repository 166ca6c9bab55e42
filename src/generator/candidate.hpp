// One candidate level for a seed: its slot's idea and ends (sky_slot.hpp), the idea's bodies
// placed so that the idea shows, and from difficulty 2 more of the campaign's ideas around it
// and a body across the straight line. Whether it is a good level is for the rules to say;
// this only draws it from the random numbers.
#pragma once

#include <cstdint>

#include "generator/sky_idea.hpp"
#include "generator/sky_random.hpp"
#include "generator/sky_slot.hpp"
#include "levels/level_file.hpp"

namespace velmora {

inline constexpr std::uint32_t lowestDifficulty = 1;
inline constexpr std::uint32_t highestDifficulty = 5;

struct Candidate {
    LevelFile records;
    SkyIdea idea = SkyIdea::Slingshot;
    // The same sky with its idea taken away (the idea's bodies removed, a moving target held
    // still): the published shot must lose there.
    LevelFile withoutIdea;
};

// The sky of a slot built round that idea. `tightness` scales the pull of what is placed
// (1: as drawn): the generator raises it after a candidate too forgiving for its band and
// lowers it after one too strict.
Candidate sketchCandidate(SkyRandom& random, std::uint32_t difficulty, const SkySlot& slot,
                          SkyIdea idea, double tightness = 1.0);

}  // namespace velmora
