// The page's stand-in for the desktop's OpenGL 3.3 loader: WebGL 2 is OpenGL ES 3.0, reached
// straight through emscripten's GL library, so no function is loaded. The few desktop calls
// and values the game uses that ES 3.0 lacks are mapped here to their nearest ES form.
#pragma once

#include <GLES3/gl3.h>

// Desktop-only values the game names; WebGL refuses them, so the shims below never pass them on.
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_LINE
#define GL_LINE 0x1B01
#endif
#ifndef GL_FILL
#define GL_FILL 0x1B02
#endif

namespace velmora::web {

// Multisampling is the context's own (an antialiased canvas); WebGL has no switch for it.
inline void enable(GLenum capability) {
    if (capability != GL_MULTISAMPLE) {
        ::glEnable(capability);
    }
}

// WebGL draws filled polygons only; the page's wireframe key says so.
inline void polygonMode(GLenum /*face*/, GLenum /*mode*/) {}

inline void depthRange(double nearest, double farthest) {
    ::glDepthRangef(static_cast<GLfloat>(nearest), static_cast<GLfloat>(farthest));
}

// WebGL 2 takes a single-channel texture only with the sized internal format.
inline void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                       GLsizei height, GLint border, GLenum format, GLenum type,
                       const void* pixels) {
    if (internalFormat == GL_RED && type == GL_UNSIGNED_BYTE) {
        internalFormat = GL_R8;
    }
    ::glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

}  // namespace velmora::web

#define glEnable velmora::web::enable
#define glPolygonMode velmora::web::polygonMode
#define glDepthRange velmora::web::depthRange
#define glTexImage2D velmora::web::texImage2D
