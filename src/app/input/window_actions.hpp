// WindowActions: what a key press may do to the window and the graphics state at once.
#pragma once

#include <cstdint>

namespace velmora {

// The pointer in window coordinates, in a window of width x height screen coordinates.
struct PointerPlace {
    double x = 0.0;
    double y = 0.0;
    int width = 1;
    int height = 1;
    // The framebuffer's pixels, where they differ from the window's coordinates (a scaled
    // window); 0 x 0: one pixel per coordinate.
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Seconds of the time source when it was read, to tell a double click.
    double seconds = 0.0;
};

// The key table acts on the window through this interface, so its logic runs without one.
class WindowActions {
  public:
    virtual ~WindowActions() = default;

    virtual void requestClose() = 0;
    // Lines for the wireframe view, filled otherwise, for front and back faces.
    virtual void setPolygonLines(bool lines) = 0;
    // Switches to the primary monitor's current mode; false when there is no monitor to
    // switch to, and then nothing changed.
    virtual bool enterFullscreen() = 0;
    // Back to a 1280 x 720 window at (x, y).
    virtual void leaveFullscreen(std::int32_t x, std::int32_t y) = 0;
    // Where the pointer is now, for an action that picks what lies under it.
    virtual PointerPlace pointer() const = 0;
};

}  // namespace velmora
