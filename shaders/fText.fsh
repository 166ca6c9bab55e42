#version 330 core
// The text colour, with the glyph's coverage from the bitmap's single channel as alpha.
in vec2 textureCoordinates;

uniform sampler2D glyph;
uniform vec3 textColor;

out vec4 fragmentColor;

void main()
{
    float coverage = texture(glyph, textureCoordinates).r;
    // Empty parts of the quad leave the depth alone, so neighbouring glyphs never clip.
    if (coverage <= 0.0) {
        discard;
    }
    fragmentColor = vec4(textColor, coverage);
}
