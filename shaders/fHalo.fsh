#version 330 core
// The light round a black hole, under its photon ring and its black core: hot and bright
// where the ring ends, cooling to violet and fading to nothing at the rim, so that even a
// hole of a few units reads as a dark centre in a glow and never as a hollow circle.
in vec2 shapePosition;

// Where the photon ring ends, in the halo's own units (0 to 1).
uniform float inner;

out vec4 fragmentColor;

const vec3 hot = vec3(1.0, 0.78, 0.45);
const vec3 warm = vec3(0.95, 0.45, 0.22);
const vec3 cool = vec3(0.42, 0.28, 0.85);

void main()
{
    float r = length(shapePosition);
    float t = clamp((r - inner) / max(1.0 - inner, 1e-4), 0.0, 1.0);
    float fade = 1.0 - t;
    float alpha = 0.8 * pow(fade, 3.0) + 0.12 * fade * fade;
    if (r > 1.0 || alpha < 0.004) {
        discard;
    }
    vec3 tint = t < 0.25 ? mix(hot, warm, t / 0.25) : mix(warm, cool, (t - 0.25) / 0.75);
    fragmentColor = vec4(tint, alpha);
}
