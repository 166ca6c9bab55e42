#include "render/render_state.hpp"

#include "render/gl.hpp"

namespace velmora {

void setRenderState() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glLineWidth(2.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_MULTISAMPLE);
}

namespace {

// The scene writes no depth nearer than 0.15 (model z at most 0.7, the projection's depth
// range -1 to 1); the text layer's depths are squeezed in front of that.
constexpr double textLayerFar = 0.1;

}  // namespace

void beginSceneLayer() {
    glDepthRange(0.0, 1.0);
}

void beginTextLayer() {
    // Every depth of the layer lies in front of every depth of the scene, and in the order
    // it would have over a cleared buffer: the same test outcomes as after a second clear,
    // which cost about a tenth of a frame under a software renderer.
    glDepthRange(0.0, textLayerFar);
}

}  // namespace velmora
