#include "analysis/body_timeline.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {

void TimelineUnmap::operator()(float* p) const {
    munmap(p, bytes);
}

BodyTimeline::BodyTimeline(const Level& level, std::size_t maxBytes)
    : count(level.registry.size()), padded((count + 7) / 8 * 8), world(level.clone()) {
    const BodyArrays columns(level.registry);
    masses = columns.mass;
    radii = columns.radius;
    // Point masses, planets, moons, black holes: point masses and planets move only by their
    // own velocity and acceleration, black holes not at all. With no acceleration, the first step's
    // velocity (v + 0) is every later step's, and x + 0 is x once that step has made any -0 a +0.
    const std::size_t moonsBegin = level.pointMasses.size() + level.planets.size();
    const std::size_t moonsEnd = moonsBegin + level.moons.size();
    motions.assign(count, Motion::Orbits);
    drifts.assign(count, Vec2{0.0f, 0.0f});
    for (std::size_t i = 0; i < count; ++i) {
        const PointMass& body = *level.registry[i];
        // Black holes are never stepped: they stand wherever they are.
        if (i >= moonsEnd) {
            motions[i] = Motion::Still;
            continue;
        }
        if ((i >= moonsBegin && i < moonsEnd) || body.acceleration.x != 0.0f ||
            body.acceleration.y != 0.0f)
            continue;
        drifts[i] =
            Vec2{body.velocity.x + body.acceleration.x, body.velocity.y + body.acceleration.y};
        motions[i] = drifts[i].x == 0.0f && drifts[i].y == 0.0f ? Motion::Still : Motion::Drifts;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (motions[i] != Motion::Still)
            movers.push_back(i);
    }
    // Two floats per padded body per tick; a level without bodies still has one chunk. Lanes
    // read ticks by 32-bit offsets, which bounds the block.
    const std::size_t bytesPerTick = std::max<std::size_t>(padded, 1) * 2 * sizeof(float);
    const std::size_t byteCap =
        std::min<std::size_t>(maxBytes, std::size_t{std::numeric_limits<std::int32_t>::max()});
    const std::size_t chunkCount = std::max<std::size_t>(byteCap / (bytesPerTick * chunkTicks), 1);
    limit = static_cast<std::uint32_t>(
        std::min<std::size_t>(chunkCount * chunkTicks,
                              std::numeric_limits<std::uint32_t>::max() / chunkTicks * chunkTicks));
    // Pages the recording never reaches are never touched. Rows start on cache lines (the
    // block on a page), so a tick of up to 8 bodies is one line for a lane to read.
    const std::size_t bytes = (std::size_t{limit} * tickStride() + 1) * sizeof(float);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    storage =
        std::unique_ptr<float[], TimelineUnmap>(static_cast<float*>(block), TimelineUnmap{bytes});
    reaches.resize(std::size_t{limit} / reachBlockTicks);
    boxes.resize(reaches.size() * movers.size());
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

BodyTimeline::Box BodyTimeline::boxBetween(std::size_t i, std::uint32_t first,
                                           std::uint32_t last) const {
    if (last > recordedTicks())
        recordThrough(last);
    const std::size_t mover = static_cast<std::size_t>(
        std::lower_bound(movers.begin(), movers.end(), i) - movers.begin());
    Box box = boxes[(first - 1) / reachBlockTicks * movers.size() + mover];
    for (std::uint32_t block = (first - 1) / reachBlockTicks + 1;
         block <= (last - 1) / reachBlockTicks; ++block) {
        const Box& more = boxes[block * movers.size() + mover];
        box.minX = std::min(box.minX, more.minX);
        box.maxX = std::max(box.maxX, more.maxX);
        box.minY = std::min(box.minY, more.minY);
        box.maxY = std::max(box.maxY, more.maxY);
    }
    return box;
}

BodyColumns BodyTimeline::at(std::uint32_t tick) const {
    if (tick > recordedTicks())
        recordThrough(tick);
    return recordedAt(tick);
}

void BodyTimeline::recordThrough(std::uint32_t tick) const {
    const std::lock_guard lock(recording);
    std::uint32_t done = recorded.load(std::memory_order_relaxed);
    // Rounded up, and NaN or overflow taken as reaching everywhere.
    const auto up = [](double far) {
        return far < 1e30 ? std::nextafter(static_cast<float>(far), 1e30f)
                          : std::numeric_limits<float>::infinity();
    };
    while (done < tick) {
        for (std::uint32_t t = 0; t < chunkTicks; ++t) {
            // The same step the game takes in every tick of a flight.
            world.stepWorld();
            float* x = storage.get() + std::size_t{done + t} * tickStride();
            float* y = x + padded;
            for (std::size_t i = 0; i < padded; ++i) {
                x[i] = i < count ? world.registry[i]->position.x : 0.0f;
                y[i] = i < count ? world.registry[i]->position.y : 0.0f;
            }
            const std::size_t block = (done + t) / reachBlockTicks;
            const bool opens = (done + t) % reachBlockTicks == 0;
            float& reach = reaches[block];
            for (std::size_t i = 0; i < count; ++i) {
                const double dx = double{x[i]} - double{screenWidth} / 2.0;
                const double dy = double{y[i]} - double{screenHeight} / 2.0;
                reach =
                    std::max(reach, up(std::sqrt(dx * dx + dy * dy) + std::fabs(double{radii[i]})));
            }
            for (std::size_t m = 0; m < movers.size(); ++m) {
                const float bx = x[movers[m]];
                const float by = y[movers[m]];
                Box& box = boxes[block * movers.size() + m];
                // A NaN coordinate makes the box everything.
                const float inf = std::numeric_limits<float>::infinity();
                const Box here =
                    bx == bx && by == by ? Box{bx, bx, by, by} : Box{-inf, inf, -inf, inf};
                if (opens) {
                    box = here;
                } else {
                    box.minX = std::min(box.minX, here.minX);
                    box.maxX = std::max(box.maxX, here.maxX);
                    box.minY = std::min(box.minY, here.minY);
                    box.maxY = std::max(box.maxY, here.maxY);
                }
            }
        }
        done += chunkTicks;
        // Release: a reader that sees the new count sees the chunk's floats too.
        recorded.store(done, std::memory_order_release);
    }
}

}  // namespace velmora
