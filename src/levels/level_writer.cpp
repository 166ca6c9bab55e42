#include "levels/level_writer.hpp"

#include <array>
#include <charconv>

namespace velmora {
namespace {

std::string tenths(std::uint32_t value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

class Line {
  public:
    explicit Line(std::string& text) : text(text) {}
    ~Line() { text += '\n'; }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Line& operator<<(float value) { return put(levelNumber(value)); }
    Line& operator<<(std::uint32_t value) { return put(std::to_string(value)); }
    Line& operator<<(Vec2 v) { return *this << v.x << v.y; }
    Line& operator<<(Vec3 v) { return *this << v.r << v.g << v.b; }

  private:
    Line& put(const std::string& token) {
        if (!first)
            text += ' ';
        first = false;
        text += token;
        return *this;
    }

    std::string& text;
    bool first = true;
};

void count(std::string& text, std::size_t n) {
    Line(text) << static_cast<std::uint32_t>(n);
}

}  // namespace

std::string levelNumber(float value) {
    // Shortest round trip, in the C locale whatever the process's locale: to_chars
    // never writes a decimal comma.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string shotLine(const PublishedShot& shot) {
    return "angle: " + tenths(shot.angleTenths) + " speed: " + tenths(shot.speedTenths) +
           " ticks: " + std::to_string(shot.ticks) + " window: " + tenths(shot.windowTenths);
}

std::string writeLevelText(const LevelFile& file, const std::optional<PublishedShot>& shot) {
    std::string text;
    count(text, file.pointMasses.size());
    for (const PointMassRecord& r : file.pointMasses) {
        Line(text) << r.mass << r.position << r.fourth << r.fifth;
    }
    count(text, file.planets.size());
    for (const PlanetRecord& r : file.planets) {
        Line(text) << r.mass << r.radius << r.color << r.position << r.velocity;
    }
    count(text, file.moons.size());
    for (const MoonRecord& r : file.moons) {
        Line(text) << r.mass << r.radius << r.color << r.planet << r.distance << r.angle
                   << r.direction;
    }
    count(text, file.blackHoles.size());
    for (const BlackHoleRecord& r : file.blackHoles) {
        Line(text) << r.mass << r.position << r.velocity;
    }
    if (shot) {
        text += shotLine(*shot) + '\n';
    }
    return text;
}

}  // namespace velmora
