// BodyArrays: the attracting bodies copied into plain arrays, for runs of gravity sums
// against bodies that do not move between the sums.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "world/point_mass.hpp"

namespace velmora {

class BodyArrays {
  public:
    // Every array holds size() bodies in list order, then padding up to a multiple of 8
    // (mass 0 and radius minus infinity, so a padding lane never touches anything).
    std::vector<float> x, y, mass, radius;

    BodyArrays() = default;
    explicit BodyArrays(std::span<PointMass* const> bodies) { assign(bodies); }

    // Copies the bodies' positions, masses and radii; keeps the storage between calls.
    void assign(std::span<PointMass* const> bodies);

    std::size_t size() const { return count; }
    std::size_t paddedSize() const { return x.size(); }

  private:
    std::size_t count = 0;
};

}  // namespace velmora
