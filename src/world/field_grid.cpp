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
    sample(columns, rows, bodies, width, height, fastestGravityPath());
}

void FieldGrid::sample(unsigned columns, unsigned rows, BodyList bodies, float width, float height,
                       GravityPath path) {
    sampleX.clear();
    sampleY.clear();
    strengths.clear();

    const Axis across = axisFor(columns, width);
    const Axis up = axisFor(rows, height);

    // Positions are summed step by step in floats, so the last row and column land
    // where the additions take them (about 720.00006 and 1279.998 for the standard grid).
    std::size_t rowsOfSamples = 0;
    if (!(across.cell > 0.0f) || !(up.cell > 0.0f)) {
        vertices.clear();
        sampleVertices.clear();
        samplesPerColumn = 0;
        return;
    }
    for (float x = 0.0f; x < width + across.cell * 0.5f; x += across.cell) {
        rowsOfSamples = 0;
        for (float y = 0.0f; y < height + up.cell * 0.5f; y += up.cell) {
            ++rowsOfSamples;
            sampleX.push_back(x);
            sampleY.push_back(y);
        }
    }

    // The sums are independent per sample, so they may run several samples at a time.
    const std::size_t total = sampleX.size();
    fieldX.resize(total);
    fieldY.resize(total);
    inside.resize(total);
    frozen.assign(bodies);
    rawFieldAt(path, sampleX, sampleY, frozen, insideDistance, {fieldX, fieldY, inside});

    // A sample on or inside a body borrows the strength of the latest summed one, so
    // this pass runs in sampling order.
    float summed = 0.0f;
    for (std::size_t n = 0; n < total; ++n) {
        Vec2 field{fieldX[n], fieldY[n]};
        if (inside[n] != 0) {
            const float t = std::sqrt(summed);
            field = Vec2{t, t};
        }
        float strength = length(field);
        if (inside[n] == 0) {
            summed = strength;
        }
        if (strength > strengthCap) {
            strength = strengthCap;
        }
        strengths.push_back(strength);
    }

    if (strengths.empty()) {
        vertices.clear();
        sampleVertices.clear();
        samplesPerColumn = 0;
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

    sampleVertices.resize(total * 4);
    for (std::size_t n = 0; n < total; ++n) {
        const float v = strengths[n];
        sampleVertices[4 * n] = sampleX[n];
        sampleVertices[4 * n + 1] = sampleY[n];
        sampleVertices[4 * n + 2] = 1.0f + v;
        sampleVertices[4 * n + 3] = 1.0f - v;
    }
    samplesPerColumn = rowsOfSamples;

    const std::size_t columnsOfSamples = total / rowsOfSamples;
    // Every float is written below; resizing to the same size as last time costs nothing.
    vertices.resize((columnsOfSamples - 1) * (rowsOfSamples - 1) * 6 * 4);
    float* out = vertices.data();
    auto emit = [&](std::size_t n) { out = std::copy_n(&sampleVertices[4 * n], 4, out); };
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
