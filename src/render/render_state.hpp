// The fixed render state of the whole run, set once after the OpenGL functions are loaded.
#pragma once

namespace velmora {

// Black clear colour, depth test, blending (source alpha, one minus source alpha),
// 2-pixel lines and multisampling.
void setRenderState();

// Before a frame's scene: the whole depth range again.
void beginSceneLayer();

// After the scene: whatever is drawn next (the text and its panels) covers every body and
// the field view, while keeping its own layering, until the next beginSceneLayer.
void beginTextLayer();

}  // namespace velmora
