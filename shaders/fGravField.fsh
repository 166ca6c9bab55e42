#version 330 core
// The influence disc of a body: a soft haze that thins out from the centre like the pull
// itself, out to the radius where the pull has fallen to 0.01, where a crisp dashed range
// ring of constant pixel width marks its reach, like a line on an instrument.
// An unseen mass (faintReach above 0) shows only a faint haze within that share of the disc.
in vec2 shapePosition;

uniform float faintReach;

out vec4 fragmentColor;

const vec3 paleBlue = vec3(0.72, 0.84, 1.0);
const float ringPixels = 2.0;   // width of the range ring
const float dashPixels = 14.0;  // one dash and its gap along the ring
const float glowPixels = 12.0;  // a faint glow just inside the ring

// The angle of p in turns (0 to 1), to within a few thousandths of a turn: plenty for
// dashes, and far cheaper than atan over a disc that can cover half the screen.
float turns(vec2 p)
{
    vec2 a = abs(p);
    float k = min(a.x, a.y) / max(max(a.x, a.y), 1e-6);
    float s = k * k;
    float angle = k * (0.1591 - s * (0.0492 - s * 0.0136));  // atan(k) / 2 pi, k in [0, 1]
    angle = a.y > a.x ? 0.25 - angle : angle;
    angle = p.x < 0.0 ? 0.5 - angle : angle;
    return p.y < 0.0 ? 1.0 - angle : angle;
}

// A faint, small haze round an unseen mass: a soft smudge with a slightly brighter centre,
// at most a third opaque, nothing beyond its reach.
vec4 unseen(float r)
{
    float q = r / faintReach;
    if (q >= 1.0) {
        discard;
    }
    float inside = 1.0 - q;
    float alpha = 0.22 * inside * inside + 0.10 * pow(inside, 8.0);
    return vec4(mix(vec3(0.55, 0.70, 1.0), vec3(0.85, 0.92, 1.0), inside * inside), alpha);
}

void main()
{
    float r = length(shapePosition);
    if (faintReach > 0.0) {
        fragmentColor = unseen(r);
        return;
    }
    // Shape units per pixel: the disc's radius in pixels is its inverse.
    float pixel = max(length(dFdx(shapePosition)), 1e-6);
    float toEdge = (1.0 - r) / pixel;  // pixels inside the rim

    float inside = max(1.0 - r, 0.0);
    float haze = 0.28 * inside * inside * inside + 0.05 * inside;
    float glow = 0.38 * (1.0 - smoothstep(0.3 * glowPixels, glowPixels, toEdge));

    float ring = 0.0;
    if (toEdge < ringPixels + 1.5) {
        ring = 1.0 - smoothstep(ringPixels - 0.5, ringPixels + 0.5, toEdge);
        // A whole number of dashes round the circle, so the pattern closes on itself.
        float dashes = max(floor(6.2831853 / (pixel * dashPixels)), 8.0);
        float along = turns(shapePosition) * dashes;
        float inDash = abs(fract(along) - 0.5) * dashPixels;  // pixels from the gap's middle
        ring *= 0.35 + 0.65 * smoothstep(0.25 * dashPixels - 0.5, 0.25 * dashPixels + 0.5, inDash);
    }
    float alpha = clamp(haze + glow + 0.85 * ring, 0.0, 1.0);
    vec3 tint = mix(vec3(0.55, 0.70, 1.0), paleBlue, max(ring, r));
    fragmentColor = vec4(tint, alpha);
}
