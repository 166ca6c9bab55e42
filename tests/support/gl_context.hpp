// A test window with the game's OpenGL context, and reading its frames back.
//
// One window per test process: it is created on first use and lives until exit. Tests
// run with the repository root as working directory, so the real shaders/ and gui/
// folders are used.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "render/programs.hpp"
#include "world/math.hpp"

namespace velmora::test {

inline constexpr int frameWidth = 1280;
inline constexpr int frameHeight = 720;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Three bytes a pixel, rows bottom-up, like the virtual screen's y.
struct Frame {
    std::vector<std::uint8_t> bytes;

    // The pixel whose lower-left corner is (x, y).
    Rgb at(int x, int y) const;
    Rgb at(float x, float y) const { return at(static_cast<int>(x), static_cast<int>(y)); }
    Rgb at(Vec2 p) const { return at(p.x, p.y); }
    // Pixels in the rectangle [x0, x1) x [y0, y1) with any channel above threshold.
    int litPixels(int x0, int y0, int x1, int y1, int threshold = 40) const;
};

class GlContext {
  public:
    // The 1280 x 720 window (4 samples, 3.3 core, not resizable), the loader, the render
    // state, the eight programs with their light, and the glyphs.
    static GlContext& get();

    const Programs& programs() const { return programs_; }
    // Finishes drawing and reads the back buffer.
    Frame read() const;
    // Finishes drawing and reads the frame as the window shows it: the samples of each pixel
    // averaged, as a swap does. (llvmpipe's plain read of the back buffer gives one sample,
    // so edges thinner than a pixel come out all or nothing.)
    Frame readResolved() const;
    // Shows what was drawn (swap), for screenshots taken from outside.
    void present() const;

  private:
    GlContext();
    Programs programs_;
};

// Writes the frame as a PNG to $VELMORA_SHOTS/<name>.png when that variable is set.
void saveShot(const Frame& frame, const std::string& name);

bool near(Rgb a, Rgb b, int tolerance);

// Everything std::cout receives while it lives.
class CoutCapture {
  public:
    CoutCapture();
    ~CoutCapture();
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    std::string text() const { return captured.str(); }

  private:
    std::ostringstream captured;
    // Non-owning: std::cout's own buffer, given back at the end.
    std::streambuf* previous;
};

}  // namespace velmora::test
