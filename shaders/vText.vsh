#version 330 core
// A glyph quad: x, y in virtual-screen units, u, v into the glyph's bitmap.
layout (location = 0) in vec4 vertex;

uniform mat4 projection;

out vec2 textureCoordinates;

// The HUD's panels lie at depth 0 and are drawn before their text, and the depth test
// keeps only strictly nearer fragments: text at exactly 0 would vanish behind its own
// panel. A hair nearer, it shows over the panels and still under the field view (0.8).
const float textDepth = 0.001;

void main()
{
    textureCoordinates = vertex.zw;
    gl_Position = projection * vec4(vertex.xy, textDepth, 1.0);
}
