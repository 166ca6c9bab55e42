#include "world/field_grid.hpp"

#include <algorithm>
#include <cmath>

#include "world/constants.hpp"

namespace velmora {
namespace {

constexpr float insideDistance = 0.01f;
constexpr float strengthCap = 0.03f;

struct Axis {
    float cell;  // width of one cell
};

// An odd count is a number of cells, an even one a number of samples; 0 means one cell.
Axis axisFor(unsigned count, float extent) {
    if (count == 0) {
        return {extent};
    }
    if (count % 2 == 1) {
        return {extent / static_cast<float>(count)};
    }
    return {extent / static_cast<float>(count - 1)};
}

}  // namespace

void FieldGrid::sample(unsigned columns, unsigned rows, BodyList bodies, float width,
                       float height) {
    vertices.clear();
    samplePoints.clear();
    strengths.clear();

    const Axis across = axisFor(columns, width);
    const Axis up = axisFor(rows, height);

    // Positions are summed step by step in floats, so the last row and column land
    // where the additions take them (about 720.00006 and 1279.998 for the standard grid).
    float summed = 0.0f;
    std::size_t rowsOfSamples = 0;
    if (!(across.cell > 0.0f) || !(up.cell > 0.0f)) {
        return;
    }
    for (float x = 0.0f; x < width + across.cell * 0.5f; x += across.cell) {
        rowsOfSamples = 0;
        for (float y = 0.0f; y < height + up.cell * 0.5f; y += up.cell) {
            ++rowsOfSamples;
            const Vec2 p{x, y};
            Vec2 field{0.0f, 0.0f};
            bool inside = false;
            for (const PointMass* q : bodies) {
                const Vec2 d = q->position - p;
                const float r = length(d);
                if (r - q->radius < insideDistance) {
                    inside = true;
                    break;
                }
                const float r3 = r * r * r;
                if (r3 > 0.0f) {
                    field += d * (gravitationalConstant * q->mass / r3);
                }
            }
            if (inside) {
                const float t = std::sqrt(summed);
                field = Vec2{t, t};
            }
            float strength = length(field);
            if (!inside) {
                summed = strength;
            }
            if (strength > strengthCap) {
                strength = strengthCap;
            }
            samplePoints.push_back(p);
            strengths.push_back(strength);
        }
    }

    if (strengths.empty()) {
        return;
    }
    const auto [lo, hi] = std::minmax_element(strengths.begin(), strengths.end());
    const float low = *lo;
    const float high = *hi;
    // A flat field (all strengths equal, e.g. no massive body) has nothing to tell
    // apart: it shows as the weakest colour instead of dividing by zero.
    const bool flat = !(high > low);
    const float k = flat ? 0.0f : 1.0f / (high - low);
    for (float& w : strengths) {
        w = flat ? -1.0f : 2.0f * (w * k - low * k - 0.5f);
    }

    const std::size_t total = samplePoints.size();
    const std::size_t columnsOfSamples = total / rowsOfSamples;
    auto emit = [&](std::size_t n) {
        const Vec2 p = samplePoints[n];
        const float v = strengths[n];
        vertices.insert(vertices.end(), {p.x, p.y, 1.0f + v, 1.0f - v});
    };
    for (std::size_t c = 0; c + 1 < columnsOfSamples; ++c) {
        for (std::size_t r = 0; r + 1 < rowsOfSamples; ++r) {
            const std::size_t i = c * rowsOfSamples + r;
            const std::size_t g = i + rowsOfSamples;
            emit(i);
            emit(i + 1);
            emit(g + 1);
            emit(i);
            emit(g);
            emit(g + 1);
        }
    }
}

}  // namespace velmora
