#version 330 core
// Two looks from one program, told apart by the layer they are drawn in:
// - stars, in the farthest layer: a soft point, hot and nearly white at the centre, in the
//   given colour (values above 1 saturate) further out, fading just at the rim;
// - the nearer glows (a black hole's, the centre-of-mass marker): a disc in the given colour
//   whose outer twelfth burns as a photon ring, a white-hot line on its inside and a warmer
//   edge, solid to the rim so that even a ring narrower than a pixel shows at full strength.
in vec2 shapePosition;

// Kept word for word: the instanced star program swaps this line for a per-star input.
uniform vec3 color;

out vec4 fragmentColor;

// A black hole's core covers its glow to 1.1 of the hole's radius, the glow reaches 1.2:
// in the glow's own units the visible ring starts here.
const float ringStart = 1.1 / 1.2;
// Stars lie at depth -0.9, a window depth of 0.95; every glow lies at 0.4 or nearer.
const float starLayer = 0.9;

vec3 star(vec3 base, float r, out float alpha)
{
    float core = 1.0 - r * r;
    float peak = max(base.r, max(base.g, base.b));
    alpha = 1.0 - pow(r, 16.0);
    return base * (0.8 + 0.2 * core) + vec3(0.25 * peak * core * core * core);
}

// pixel: shape units per pixel. Under multisampling a pixel is shaded once, at its centre,
// for every sample it covers, so near the rim the centre may lie beyond it or inside the
// core: the ring's colour reaches a pixel's width either way.
vec3 glow(vec3 base, float r, float pixel)
{
    float ringPixels = (1.0 - ringStart) / max(pixel, 1e-6);

    float peak = max(base.r, max(base.g, base.b));
    vec3 inner = base * (0.85 + 0.15 * (1.0 - r * r)) + vec3(0.2 * peak * pow(1.0 - r * r, 3.0));

    float across = clamp((r - ringStart) / (1.0 - ringStart), 0.0, 1.0);
    vec3 hot = mix(base, vec3(1.0), 0.85);
    // Only a ring a few pixels wide has room for a warmer outer edge; a thin one stays
    // white-hot to its last pixel.
    float warmth = smoothstep(0.45, 1.0, across) * smoothstep(1.5, 4.0, ringPixels);
    vec3 ring = mix(hot, base * vec3(1.0, 0.80, 0.55), 0.8 * warmth);

    float inRing = smoothstep(ringStart - 1.5 * pixel, ringStart - 0.5 * pixel, r);
    return mix(inner, ring, inRing);
}

void main()
{
    float r = length(shapePosition);
    float pixel = length(dFdx(shapePosition));
    vec3 base = clamp(color, 0.0, 1.0);
    if (gl_FragCoord.z > starLayer) {
        float alpha;
        vec3 shade = star(base, min(r, 1.0), alpha);
        fragmentColor = vec4(min(shade, vec3(1.0)), alpha);
    } else {
        fragmentColor = vec4(min(glow(base, r, pixel), vec3(1.0)), 1.0);
    }
}
