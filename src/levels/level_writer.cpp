/*
 * Turns level records and a solver's shot into the text of a level file. A temporary Line takes a
 * record's fields one by one, puts the spaces between them and adds the line end when it is
 * destroyed. The put overloads fix the field order, and both writeLevelText and recordText go
 * through them, so a single record's text matches its line in the file.
 */
#include "levels/level_writer.hpp"

#include <array>
#include <charconv>

namespace velmora {
namespace {

// Integer arithmetic keeps the digit exact: 455 gives "45.5" and 7 gives "0.7".
std::string tenths(std::uint32_t value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

class Line {
  public:
    explicit Line(std::string& text, bool ended = true) : text(text), ended(ended) {}
    // Runs at the end of the full expression that made the temporary, so the line end follows the
    // last field.
    ~Line() {
        if (ended)
            text += '\n';
    }
    // A copy would add a second line end when it is destroyed.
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
    bool ended;
    bool first = true;
};

void count(std::string& text, std::size_t n) {
    // Where size_t is wider than 32 bits, the call without the cast would be ambiguous between the
    // float and std::uint32_t overloads.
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

namespace {

void put(std::string& text, const PointMassRecord& r, bool ended) {
    Line(text, ended) << r.mass << r.position << r.fourth << r.fifth;
}
void put(std::string& text, const PlanetRecord& r, bool ended) {
    Line(text, ended) << r.mass << r.radius << r.color << r.position << r.velocity;
}
void put(std::string& text, const MoonRecord& r, bool ended) {
    Line(text, ended) << r.mass << r.radius << r.color << r.planet << r.distance << r.angle
                      << r.direction;
}
void put(std::string& text, const BlackHoleRecord& r, bool ended) {
    Line(text, ended) << r.mass << r.position << r.velocity;
}

template <typename Record>
void section(std::string& text, const std::vector<Record>& records) {
    // An empty section still writes its 0, since only the counts tell where one section ends and
    // the next begins.
    count(text, records.size());
    for (const Record& r : records) put(text, r, true);
}

template <typename Record>
std::string single(const Record& record) {
    std::string text;
    put(text, record, false);
    return text;
}

}  // namespace

std::string recordText(const PointMassRecord& record) {
    return single(record);
}
std::string recordText(const PlanetRecord& record) {
    return single(record);
}
std::string recordText(const MoonRecord& record) {
    return single(record);
}
std::string recordText(const BlackHoleRecord& record) {
    return single(record);
}

// A file with one planet and nothing else becomes 0, 1, the planet's line, 0 and 0, each on its
// own line.
std::string writeLevelText(const LevelFile& file, const std::optional<PublishedShot>& shot) {
    std::string text;
    section(text, file.pointMasses);
    section(text, file.planets);
    section(text, file.moons);
    section(text, file.blackHoles);
    if (shot) {
        text += shotLine(*shot) + '\n';
    }
    return text;
}

}  // namespace velmora
