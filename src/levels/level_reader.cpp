#include "levels/level_reader.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "levels/content_hash.hpp"
#include "levels/level_limits.hpp"
#include "levels/level_writer.hpp"
#include "levels/terminal_text.hpp"
#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

struct Token {
    std::string_view text;  // empty at the end of the file
    int line = 1;
};

// Splits the text at blanks, tabs and line ends, counting lines as it goes. The end of
// the file is reported on the line of the last token, the last line that holds anything.
class Tokens {
  public:
    explicit Tokens(std::string_view text) : text(text) {}

    Token next() {
        while (pos < text.size() && isSpace(text[pos])) {
            // A lone carriage return ends a line as well; in CR LF only the LF counts.
            const bool crAlone =
                text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] != '\n');
            if (text[pos] == '\n' || crAlone)
                ++line;
            ++pos;
        }
        if (pos == text.size()) {
            return {{}, lastLine};
        }
        const std::size_t start = pos;
        while (pos < text.size() && !isSpace(text[pos])) ++pos;
        lastLine = line;
        return {text.substr(start, pos - start), line};
    }

    // The line of the last token handed out.
    int currentLine() const { return lastLine; }

  private:
    static bool isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }

    std::string_view text;
    std::size_t pos = 0;
    int line = 1;
    int lastLine = 1;
};

// Shows a token in a message without letting odd bytes reach the terminal.
std::string quoted(std::string_view token) {
    constexpr std::size_t longest = 24;
    std::string shown;
    for (std::size_t i = 0; i < token.size() && i < longest; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (token.size() > longest)
        shown += "...";
    return "'" + shown + "'";
}

// A value read from a token, or why the token is not one.
template <typename T>
struct Parsed {
    std::optional<T> value;
    std::string_view problem;  // empty, or a remark on why the token was refused
};

// Stream extraction accepts one leading '+'; from_chars does not.
std::string_view withoutPlus(std::string_view s) {
    if (s.size() > 1 && s[0] == '+' && s[1] != '+' && s[1] != '-') {
        return s.substr(1);
    }
    return s;
}

Parsed<std::uint32_t> asCount(std::string_view token) {
    const std::string_view s = withoutPlus(token);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (end != s.data() + s.size())
        return {};
    if (error == std::errc::result_out_of_range)
        return {std::nullopt, "which is too large"};
    if (error != std::errc{})
        return {};
    return {value, {}};
}

Parsed<float> asReal(std::string_view token) {
    const std::string_view s = withoutPlus(token);
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (end != s.data() + s.size())
        return {};
    if (error == std::errc::result_out_of_range) {
        // Too small for a float reads as 0 (with its sign), as stream extraction reads it;
        // only too large is refused.
        const std::string text(s);
        const float near = std::strtof(text.c_str(), nullptr);
        if (std::isinf(near))
            return {std::nullopt, "which is out of range"};
        return {near, {}};
    }
    if (error != std::errc{})
        return {};
    if (!std::isfinite(value))
        return {std::nullopt, "which is not a finite number"};
    return {value, {}};
}

Parsed<std::uint32_t> asDirection(std::string_view token) {
    Parsed<std::uint32_t> parsed = asCount(token);
    if (parsed.value && *parsed.value > 1)
        return {};
    return parsed;
}

// Reads values in file order and remembers the first failure; after it every read
// returns 0 and the caller stops at its next check.
class Reader {
  public:
    Reader(std::string_view text, std::string_view path, std::ostream& out)
        : tokens(text), path(shownName(path)), out(out) {}

    bool failed() const { return failure; }
    // Every value read so far, in file order.
    std::uint64_t contentHash() const { return hash.value(); }

    std::uint32_t count(const std::string& what) {
        return read<std::uint32_t>(what, "a whole number", asCount);
    }

    float real(const std::string& what) { return read<float>(what, "a number", asReal); }

    std::uint32_t direction(const std::string& what) {
        return read<std::uint32_t>(what, "0 or 1", asDirection);
    }

    // A message whose text is fixed, on a line of its own as it always read, then where
    // in the file it arose and what there: the line of `line`, as every other error tells it.
    void report(std::string_view message, int line, const std::string& detail) {
        out << message << '\n';
        out << "Error: " << shownName(path) << ':' << line << ": " << detail << '\n';
    }

    // The line of the value read last.
    int lastLine() const { return tokens.currentLine(); }

    // Refuses values that were each well-formed but do not make a sound level together.
    void reject(const std::string& message) { fail(tokens.currentLine(), message); }

  private:
    template <typename T, typename Parse>
    T read(const std::string& what, std::string_view kind, Parse parse) {
        if (failure)
            return T{};
        const Token token = tokens.next();
        if (token.text.empty()) {
            fail(token.line,
                 "expected " + what + " (" + std::string(kind) + "), found the end of the file");
            return T{};
        }
        const auto parsed = parse(token.text);
        if (!parsed.value) {
            std::string message =
                "expected " + what + " (" + std::string(kind) + "), found " + quoted(token.text);
            if (!parsed.problem.empty()) {
                message += ", " + std::string(parsed.problem);
            }
            fail(token.line, message);
            return T{};
        }
        hash.add(*parsed.value);
        return *parsed.value;
    }

    void fail(int line, const std::string& message) {
        failure = true;
        out << "Error: " << shownName(path) << ':' << line << ": " << message << '\n';
    }

    Tokens tokens;
    std::string path;
    std::ostream& out;
    bool failure = false;
    ContentHash hash;
};

// Counts the bodies a level declares, section by section, and refuses the count that
// takes the level past the limit.
class BodyBudget {
  public:
    explicit BodyBudget(Reader& in) : in(in) {}

    void declare(std::uint32_t count, std::string_view section) {
        total += count;
        if (!in.failed() && total > maxLevelBodies) {
            in.reject("the " + std::string(section) + " count " + std::to_string(count) +
                      " brings the level to " + std::to_string(total) +
                      " bodies, more than the limit of " + std::to_string(maxLevelBodies));
        }
    }

  private:
    Reader& in;
    std::uint64_t total = 0;
};

std::string nth(std::string_view kind, std::uint32_t i) {
    return std::string(kind) + " " + std::to_string(i + 1);
}

}  // namespace

bool isFixedLevelMessage(std::string_view line) {
    return line == tooFewPlanetsMessage || line == planetIndexMessage || line == heavyMoonMessage;
}

std::string levelNameFor(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    constexpr std::string_view extension = ".lvl";
    if (name.size() >= extension.size() &&
        name.substr(name.size() - extension.size()) == extension) {
        name.remove_suffix(extension.size());
    }
    return std::string(name);
}

namespace {

// `records`, when given, receives every body the level keeps, as the file wrote it.
Level parse(std::string_view text, std::string_view path, std::ostream& out, LevelFile* records) {
    Level level;
    level.name = levelNameFor(path);
    Reader in(text, path, out);
    BodyBudget bodies(in);
    // A moon left out reads to other numbers than its file's: no text then stands for both.
    bool moonLeftOut = false;

    const std::uint32_t pointMassCount = in.count("the point-mass count");
    bodies.declare(pointMassCount, "point-mass");
    for (std::uint32_t i = 0; i < pointMassCount && !in.failed(); ++i) {
        const std::string what = nth("of point mass", i);
        const float mass = in.real("the mass " + what);
        const float x = in.real("the x " + what);
        const float y = in.real("the y " + what);
        const float fourth = in.real("the fourth value " + what);
        const float fifth = in.real("the fifth value " + what);
        if (in.failed())
            break;
        level.pointMasses.emplace_back(mass, Vec2{x, y});
        if (records != nullptr)
            records->pointMasses.push_back({mass, Vec2{x, y}, fourth, fifth});
    }

    const std::uint32_t planetCount = in.count("the planet count");
    const int planetCountLine = in.lastLine();
    bodies.declare(planetCount, "planet");
    if (!in.failed() && planetCount < 2) {
        in.report(tooFewPlanetsMessage, planetCountLine,
                  "the planet count is " + std::to_string(planetCount));
        level.valid = false;
    }
    for (std::uint32_t i = 0; i < planetCount && !in.failed(); ++i) {
        const std::string what = nth("of planet", i);
        Planet planet(in.real("the mass " + what), Vec2{0.0f, 0.0f});
        planet.radius = in.real("the radius " + what);
        planet.color.r = in.real("the red " + what);
        planet.color.g = in.real("the green " + what);
        planet.color.b = in.real("the blue " + what);
        planet.position.x = in.real("the x " + what);
        planet.position.y = in.real("the y " + what);
        planet.velocity.x = in.real("the x velocity " + what);
        planet.velocity.y = in.real("the y velocity " + what);
        if (in.failed())
            break;
        level.planets.push_back(planet);
        if (records != nullptr) {
            records->planets.push_back(
                {planet.mass, planet.radius, planet.color, planet.position, planet.velocity});
        }
    }

    const std::uint32_t moonCount = in.count("the moon count");
    bodies.declare(moonCount, "moon");
    // Moons point at planets, so the planet list must not move from here on.
    for (std::uint32_t i = 0; i < moonCount && !in.failed(); ++i) {
        const std::string what = nth("of moon", i);
        const float mass = in.real("the mass " + what);
        const int massLine = in.lastLine();
        const float radius = in.real("the radius " + what);
        const Vec3 color{in.real("the red " + what), in.real("the green " + what),
                         in.real("the blue " + what)};
        const std::uint32_t planetIndex = in.count("the planet index " + what);
        const int planetIndexLine = in.lastLine();
        const float distance = in.real("the distance " + what);
        const float angle = in.real("the angle " + what);
        const std::uint32_t turn = in.direction("the direction " + what);
        if (in.failed())
            break;

        if (planetIndex >= level.planets.size()) {
            in.report(planetIndexMessage, planetIndexLine,
                      "the planet index " + what + " is " + std::to_string(planetIndex) +
                          ", past the level's " + std::to_string(level.planets.size()) +
                          " planets (counted from 0): the moon is left out");
            moonLeftOut = true;
            continue;
        }
        Planet& parent = level.planets[planetIndex];
        if (2.0f * mass > parent.mass) {
            in.report(heavyMoonMessage, massLine,
                      "the mass " + what + " is more than half the mass of planet " +
                          std::to_string(planetIndex) + ": the moon is kept");
        }
        const float a = angle * radiansPerDegreeFloat;
        const float b = turn == 0 ? a + quarterTurn : a - quarterTurn;
        // A moon at distance 0, or around a planet whose mass and distance admit no
        // circular orbit, starts at rest instead of with an infinite or NaN speed.
        const float orbit = gravitationalConstant * parent.mass / distance;
        const float speed = (orbit > 0.0f && std::isfinite(orbit)) ? std::sqrt(orbit) : 0.0f;

        Moon moon(mass, parent.position + distance * velmora::direction(a));
        if (!std::isfinite(moon.position.x) || !std::isfinite(moon.position.y)) {
            // A huge distance from a far-out planet: the sum does not fit in a float.
            in.reject("the position " + what + " is out of range");
            break;
        }
        moon.radius = radius;
        moon.color = color;
        moon.velocity = speed * velmora::direction(b);
        moon.parent = &parent;
        level.moons.push_back(moon);
        if (records != nullptr) {
            records->moons.push_back({mass, radius, color, planetIndex, distance, angle, turn});
        }
    }

    const std::uint32_t blackHoleCount = in.count("the black-hole count");
    bodies.declare(blackHoleCount, "black-hole");
    for (std::uint32_t i = 0; i < blackHoleCount && !in.failed(); ++i) {
        const std::string what = nth("of black hole", i);
        BlackHole hole(in.real("the mass " + what), Vec2{0.0f, 0.0f});
        hole.position.x = in.real("the x " + what);
        hole.position.y = in.real("the y " + what);
        hole.velocity.x = in.real("the x velocity " + what);
        hole.velocity.y = in.real("the y velocity " + what);
        if (in.failed())
            break;
        hole.radius = blackHoleRadiusPerMass * hole.mass;
        hole.color = Vec3{0.0f, 0.0f, 0.0f};
        level.blackHoles.push_back(hole);
        if (records != nullptr)
            records->blackHoles.push_back({hole.mass, hole.position, hole.velocity});
    }

    if (in.failed()) {
        level.valid = false;
    }
    level.contentHash = in.contentHash();
    if (records != nullptr && level.valid && !moonLeftOut) {
        level.text = writeLevelText(*records);
    }
    return level;
}

}  // namespace

Level parseLevel(std::string_view text, std::string_view path, std::ostream& out) {
    LevelFile records;
    return parse(text, path, out, &records);
}

Level parseLevel(std::string_view text, std::string_view path, std::ostream& out,
                 LevelFile& records) {
    records = {};
    return parse(text, path, out, &records);
}

Level readLevelFile(const std::string& path) {
    return readLevelFile(path, std::cout);
}

namespace {

Level notALevel(const std::string& path) {
    Level level;
    level.name = levelNameFor(path);
    level.valid = false;
    return level;
}

// Reads at most `limit` + 1 bytes, so a file that grew past the limit since its size was
// taken is still caught without reading it whole.
std::optional<std::string> readBounded(std::ifstream& file, std::uint64_t limit) {
    std::string content;
    constexpr std::size_t chunk = 64 * 1024;
    while (file && content.size() <= limit) {
        const std::size_t old = content.size();
        content.resize(old + chunk);
        file.read(content.data() + old, static_cast<std::streamsize>(chunk));
        content.resize(old + static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return content;
}

// `size` is the file's size when known, or nothing when only the bound was seen.
std::string tooLarge(const std::string& path, std::optional<std::uint64_t> size) {
    const std::string limit = std::to_string(maxLevelFileBytes);
    return "Error: " + shownName(path) + ": the file holds " +
           (size ? std::to_string(*size) : "more than " + limit) +
           " bytes, more than the limit of " + limit + " (4 MiB)";
}

}  // namespace

Level readLevelFile(const std::string& path, std::ostream& out) {
    LevelFile ignored;
    return readLevelFile(path, out, ignored);
}

Level readLevelFile(const std::string& path, std::ostream& out, LevelFile& records) {
    records = {};
    // A name that would print as terminal control, or as nothing, is not a level; the
    // file is not even opened.
    const std::string_view fileName = std::string_view(path).substr(path.rfind('/') + 1);
    if (const auto problem = levelFileNameProblem(fileName)) {
        out << "Error: " << shownName(path) << ": " << *problem << '\n';
        return notALevel(path);
    }
    // Only regular files: a folder reads as nothing, and a FIFO named like a level would
    // block the game at start-up.
    std::error_code error;
    std::ifstream file;
    std::uint64_t size = 0;
    if (std::filesystem::is_regular_file(path, error)) {
        size = std::filesystem::file_size(path, error);
        if (!error && size > maxLevelFileBytes) {
            out << tooLarge(path, size) << '\n';
            return notALevel(path);
        }
        file.open(path, std::ios::binary);
    }
    std::optional<std::string> content;
    if (file.is_open()) {
        content = readBounded(file, maxLevelFileBytes);
    }
    if (!content) {
        out << "Could not open " << shownName(path) << '\n';
        return notALevel(path);
    }
    if (content->size() > maxLevelFileBytes) {
        out << tooLarge(path, std::nullopt) << '\n';
        return notALevel(path);
    }
    return parseLevel(*content, path, out, records);
}

Level loadLevel(const std::string& name) {
    return readLevelFile("levels/" + name + ".lvl");
}

}  // namespace velmora
