#version 330 core
// The mark of a planet or moon: a translucent atmosphere in the given colour over the
// body, thin over its face, densest at its limb, fading out just beyond it.
in vec2 shapePosition;

uniform vec3 color;

out vec4 fragmentColor;

// The body's own radius within the disc, which reaches 1.1 body radii.
const float bodyEdge = 1.0 / 1.1;

void main()
{
    float r = min(length(shapePosition), 1.0);
    float alpha;
    if (r < bodyEdge) {
        alpha = 0.20 + 0.55 * pow(r / bodyEdge, 4.0);
    } else {
        alpha = 0.75 * pow(1.0 - (r - bodyEdge) / (1.0 - bodyEdge), 1.5);
    }
    float glow = smoothstep(0.6, bodyEdge, r);
    vec3 tint = mix(color, vec3(0.55, 0.8, 1.0), 0.35 + 0.35 * glow);
    fragmentColor = vec4(tint, alpha);
}
