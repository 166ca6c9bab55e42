// Where the 1280 x 720 playfield lies in a window of any shape: scaled to fit, centred,
// the rest of the window left dark, so the world keeps its proportions.
#pragma once

namespace velmora {

// A rectangle of window pixels as the viewport takes it: x from the left edge, y from the
// bottom edge.
struct Playfield {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Playfield&) const = default;
};

// The largest rectangle of the playfield's proportions that fits the window, centred.
// A window of the playfield's proportions is covered whole; an empty one gives an empty
// rectangle.
Playfield fitPlayfield(int windowWidth, int windowHeight);

// A point of the virtual screen, x from the left edge and y from the top edge.
struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
};

// A window point (x from the left, y from the top, in the units of the window's size) in
// virtual-screen units, y still from the top edge. A point in a dark band lies outside
// 0 to 1280 by 0 to 720; in an empty window every point does.
ScreenPoint playfieldPoint(double windowX, double windowY, int windowWidth, int windowHeight);

// The same for a pointer read in window coordinates of a window whose framebuffer has other
// pixels than it has coordinates (a scaled, HiDPI window): the pointer is carried into the
// framebuffer's pixels first and then through the very fit the viewport uses there. A
// framebuffer of 0 x 0 (not known) counts as one pixel per coordinate.
ScreenPoint pointerPoint(double windowX, double windowY, int windowWidth, int windowHeight,
                         int framebufferWidth, int framebufferHeight);

}  // namespace velmora
