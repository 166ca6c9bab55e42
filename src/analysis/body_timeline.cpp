#include "analysis/body_timeline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/constants.hpp"

namespace velmora {

BodyTimeline::BodyTimeline(const Level& level, std::size_t maxBytes)
    : count(level.registry.size()), padded((count + 7) / 8 * 8), world(level.clone()) {
    const BodyArrays still(level.registry);
    masses = still.mass;
    radii = still.radius;
    // Two floats per padded body per tick; a level without bodies still has one chunk.
    const std::size_t bytesPerTick = std::max<std::size_t>(padded, 1) * 2 * sizeof(float);
    const std::size_t chunkCount = std::max<std::size_t>(maxBytes / (bytesPerTick * chunkTicks), 1);
    limit = static_cast<std::uint32_t>(
        std::min<std::size_t>(chunkCount * chunkTicks,
                              std::numeric_limits<std::uint32_t>::max() / chunkTicks * chunkTicks));
    chunks.resize((limit + chunkTicks - 1) / chunkTicks);
    reaches.resize(chunks.size() * (chunkTicks / reachBlockTicks));
    // Boxes pull nothing and a level copy starts without any, but a level handed over
    // mid-attempt could carry some: they are not bodies of the timeline.
    world.boxes.clear();
}

std::size_t BodyTimeline::bytesRecorded() const {
    const std::uint32_t ticks = recordedTicks();
    const std::size_t chunkCount = (ticks + chunkTicks - 1) / chunkTicks;
    return chunkCount * chunkTicks * padded * 2 * sizeof(float);
}

float BodyTimeline::reachBetween(std::uint32_t first, std::uint32_t last) const {
    if (last > recordedTicks())
        recordThrough(last);
    float reach = 0.0f;
    for (std::uint32_t block = (first - 1) / reachBlockTicks; block <= (last - 1) / reachBlockTicks;
         ++block)
        reach = std::max(reach, reaches[block]);
    return reach;
}

BodyColumns BodyTimeline::at(std::uint32_t tick) const {
    if (tick > recordedTicks())
        recordThrough(tick);
    return recordedAt(tick);
}

void BodyTimeline::recordThrough(std::uint32_t tick) const {
    const std::lock_guard lock(recording);
    std::uint32_t done = recorded.load(std::memory_order_relaxed);
    while (done < tick) {
        const std::size_t chunk = done / chunkTicks;
        auto storage = std::make_unique<float[]>(std::size_t{chunkTicks} * 2 * padded);
        for (std::uint32_t t = 0; t < chunkTicks; ++t) {
            // The same step the game takes in every tick of a flight.
            world.stepWorld();
            float* x = storage.get() + std::size_t{t} * 2 * padded;
            float* y = x + padded;
            for (std::size_t i = 0; i < padded; ++i) {
                x[i] = i < count ? world.registry[i]->position.x : 0.0f;
                y[i] = i < count ? world.registry[i]->position.y : 0.0f;
            }
            float& reach = reaches[(done + t) / reachBlockTicks];
            for (std::size_t i = 0; i < count; ++i) {
                const double dx = double{x[i]} - double{screenWidth} / 2.0;
                const double dy = double{y[i]} - double{screenHeight} / 2.0;
                const double far = std::sqrt(dx * dx + dy * dy) + std::fabs(double{radii[i]});
                // Rounded up, and NaN or overflow taken as reaching everywhere.
                const float up = far < 1e30 ? std::nextafter(static_cast<float>(far), 1e30f)
                                            : std::numeric_limits<float>::infinity();
                reach = std::max(reach, up);
            }
        }
        chunks[chunk] = std::move(storage);
        done += chunkTicks;
        // Release: a reader that sees the new count sees the chunk's floats too.
        recorded.store(done, std::memory_order_release);
    }
}

}  // namespace velmora
