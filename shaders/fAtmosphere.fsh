#version 330 core
// The mark of a planet or moon: an atmosphere in the given colour. A thin veil over the
// face keeps the body's own colour, a clear band lies along the limb and a soft halo fades
// out beyond it. While a mark grows its disc grows with it, so the band widens outwards as
// a ring.
in vec2 shapePosition;

uniform vec3 color;

out vec4 fragmentColor;

// The body's own radius within the full disc, which reaches 1.1 body radii.
const float bodyEdge = 1.0 / 1.1;

void main()
{
    float r = length(shapePosition);
    // Shape units per pixel, so the band stays at least a couple of pixels wide on a moon.
    float pixel = length(dFdx(shapePosition));
    float bandWidth = max(0.16, 2.5 * pixel);

    // Veil: barely there at the centre, thickening towards the limb as the line of sight
    // through a shell grows.
    float face = r / bodyEdge;
    float veil = 0.05 + 0.10 * face * face * face * face;
    // Band: rises over the outer part of the face and peaks at the limb.
    float band = smoothstep(bodyEdge - bandWidth, bodyEdge, r);
    // Halo: from the limb out to the rim of the disc.
    float halo = 1.0 - smoothstep(bodyEdge, 1.0 + 0.5 * pixel, r);
    float alpha = mix(veil, 0.80, band) * halo;

    // The band is the given colour lifted a little towards white so it glows; the veil is
    // a paler, airier version of it.
    vec3 base = clamp(color, 0.0, 1.0);
    vec3 glowing = mix(base, vec3(1.0), 0.28);
    vec3 airy = mix(base, vec3(0.75, 0.85, 1.0), 0.5);
    fragmentColor = vec4(mix(airy, glowing, band), alpha);
}
