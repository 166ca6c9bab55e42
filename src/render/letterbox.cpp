#include "render/letterbox.hpp"

#include <cmath>
#include <cstdint>

#include "world/units.hpp"

namespace velmora {
namespace {

// In whole units, for exact integer arithmetic.
constexpr auto fieldWidth = static_cast<std::int64_t>(screenWidth);
constexpr auto fieldHeight = static_cast<std::int64_t>(screenHeight);

}  // namespace

Playfield fitPlayfield(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {};
    }
    const std::int64_t w = windowWidth;
    const std::int64_t h = windowHeight;
    Playfield field;
    // Compared in integers: a window of exactly the playfield's proportions is covered
    // whole, with no band of a rounding's width.
    if (w * fieldHeight > h * fieldWidth) {
        field.height = windowHeight;
        field.width = static_cast<int>(
            std::llround(static_cast<double>(h * fieldWidth) / static_cast<double>(fieldHeight)));
    } else {
        field.width = windowWidth;
        field.height = static_cast<int>(
            std::llround(static_cast<double>(w * fieldHeight) / static_cast<double>(fieldWidth)));
    }
    field.x = (windowWidth - field.width) / 2;
    field.y = (windowHeight - field.height) / 2;
    return field;
}

ScreenPoint playfieldPoint(double windowX, double windowY, int windowWidth, int windowHeight) {
    const Playfield field = fitPlayfield(windowWidth, windowHeight);
    if (field.width == 0 || field.height == 0) {
        return {-1.0, -1.0};
    }
    // The playfield's top edge, counted from the window's top.
    const int top = windowHeight - field.y - field.height;
    // The factors in single precision, the products in double, as the pick expects them.
    const float scaleX = static_cast<float>(fieldWidth) / static_cast<float>(field.width);
    const float scaleY = static_cast<float>(fieldHeight) / static_cast<float>(field.height);
    return {(windowX - field.x) * static_cast<double>(scaleX),
            (windowY - top) * static_cast<double>(scaleY)};
}

ScreenPoint pointerPoint(double windowX, double windowY, int windowWidth, int windowHeight,
                         int framebufferWidth, int framebufferHeight) {
    if (framebufferWidth <= 0 || framebufferHeight <= 0 ||
        (framebufferWidth == windowWidth && framebufferHeight == windowHeight)) {
        return playfieldPoint(windowX, windowY, windowWidth, windowHeight);
    }
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {-1.0, -1.0};
    }
    const double pixelX = windowX * framebufferWidth / windowWidth;
    const double pixelY = windowY * framebufferHeight / windowHeight;
    return playfieldPoint(pixelX, pixelY, framebufferWidth, framebufferHeight);
}

}  // namespace velmora
