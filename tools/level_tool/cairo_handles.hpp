// Owning handles for Cairo's reference-counted objects.
#pragma once

#include <cairo.h>

#include <memory>

namespace velmora {

// The deleter gives back one reference, so a handle must be built from a pointer whose reference
// it owns; unique_ptr skips the call for null.
struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;

}  // namespace velmora
