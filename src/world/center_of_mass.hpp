// CenterOfMass: the marker of the mass-weighted mean position of the level's bodies.
#pragma once

#include "world/gravity.hpp"

namespace velmora {

class CenterOfMass : public PointMass {
  public:
    // The total counts whole units of mass only. When it is 0 there is no centre to
    // show, so the marker keeps its last position instead of dividing by zero.
    void compute(BodyList bodies);
};

}  // namespace velmora
