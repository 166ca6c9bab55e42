// BodyArrays: the attracting bodies copied into plain arrays, for runs of gravity sums
// against bodies that do not move between the sums.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "world/point_mass.hpp"

namespace velmora {

// The bodies laid out as BodyArrays lays them out, without owning them: count bodies in list
// order, then padding up to a multiple of 8 (mass 0, radius minus infinity).
struct BodyColumns {
    const float* x = nullptr;
    const float* y = nullptr;
    const float* mass = nullptr;
    const float* radius = nullptr;
    std::size_t count = 0;

    std::size_t size() const { return count; }
    std::size_t paddedSize() const { return (count + 7) / 8 * 8; }
};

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
    BodyColumns columns() const { return {x.data(), y.data(), mass.data(), radius.data(), count}; }

  private:
    std::size_t count = 0;
};

}  // namespace velmora
