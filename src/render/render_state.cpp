/*
 * Sets the OpenGL switches shared by the draws, and clears depth alone before the text, so the
 * colours already drawn stay.
 */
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

void beginTextLayer() {
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace velmora
