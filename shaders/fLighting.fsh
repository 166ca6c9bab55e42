#version 330 core
// A flat disc lit as the visible half of a sphere, each body with a surface of its own: a
// faint pattern seeded from its colour (banded or mottled for planets, mottled for small
// bodies), a soft terminator, a little shine and a lit limb.
in vec2 shapePosition;

struct Light {
    vec3 color;      // 0 to 255 a channel
    vec3 direction;  // the way the light travels
};

uniform Light light;
uniform vec3 color;  // the body's own colour, 0 to 1 a channel

out vec4 fragmentColor;

// Bodies smaller than this many pixels across their radius are moons or rocks: mottled.
const float smallBodyPixels = 16.0;

// Three numbers in [0, 1) from the body's colour: the same colour, the same surface.
vec3 seedOf(vec3 c)
{
    return fract(vec3(dot(c, vec3(12.9898, 78.233, 37.719)), dot(c, vec3(39.346, 11.135, 83.155)),
                      dot(c, vec3(73.156, 52.235, 9.151))) * 43.7585);
}

// A smooth wave like a sine of period 1, from -1 to 1, for a handful of operations.
float wave(float x)
{
    float t = abs(fract(x) - 0.5) * 2.0;
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main()
{
    float r2 = dot(shapePosition, shapePosition);
    vec3 normal = vec3(shapePosition, sqrt(max(1.0 - r2, 0.0)));
    float radiusPixels = 1.0 / max(length(dFdx(shapePosition)), 1e-6);

    // The surface, fixed to the body: its colour picks the pattern, its scale and its tilt.
    // Waves folded into waves give soft blobs and wavering bands at a fraction of the cost
    // of lattice noise; the screen's lit discs are many, the budget per pixel small.
    vec3 seed = seedOf(color);
    vec2 axis = normalize(vec2(0.7 * (seed.y - 0.5), 1.0));
    float latitude = dot(normal.xy, axis);
    vec3 q = normal * (0.5 + 0.4 * seed.z) + seed;
    float mottle = wave(q.x + 0.22 * wave(q.y + 0.9 * q.z)) * wave(1.3 * q.y + 0.19 * wave(1.1 * q.z + q.x));
    float pattern;
    if (seed.x < 0.55 && radiusPixels >= smallBodyPixels) {
        // Bands along the body's tilted latitude, wavering with the mottling.
        float bands = wave(latitude * (1.1 + 1.0 * seed.z) + 0.2 * mottle + seed.y);
        pattern = 0.10 * bands + 0.05 * mottle;
    } else {
        pattern = 0.13 * mottle;
    }
    // Lighter places lean a little towards white, darker ones keep the colour deep.
    vec3 albedo = color * (1.0 + pattern) + vec3(0.06 * max(pattern, 0.0));

    // The light comes from against its direction, tilted towards the viewer so that most of
    // the face is lit and the terminator curves across the far side of the disc.
    vec3 toLight = normalize(-normalize(light.direction) + vec3(0.0, 0.0, 0.9));
    vec3 lightColor = light.color / 255.0;

    float facing = dot(normal, toLight);
    // Wrapped light: the terminator is a soft band rather than a line.
    float diffuse = smoothstep(-0.35, 1.0, facing);
    vec3 halfway = normalize(toLight + vec3(0.0, 0.0, 1.0));
    float h = max(dot(normal, halfway), 0.0);
    float h4 = (h * h) * (h * h);
    float h8 = h4 * h4;
    float shine = 0.06 * h8 * h8 * h8;
    // A lit limb, as if the light scattered in a thin atmosphere on the day side.
    float rim = 1.0 - normal.z;
    float limb = rim * rim * rim * smoothstep(-0.1, 0.7, facing);

    vec3 lit = albedo * lightColor * (0.07 + 0.98 * diffuse)
             + lightColor * shine
             + mix(color, vec3(1.0), 0.35) * lightColor * (0.45 * limb);
    fragmentColor = vec4(lit, 1.0);
}
