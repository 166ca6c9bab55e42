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

// A repeatable pseudo-random number in [0, 1) for a lattice point.
float hash(vec3 p)
{
    p = fract(p * vec3(0.1137, 0.1279, 0.1423));
    p += dot(p, p.zyx + 27.31);
    return fract((p.x + p.z) * p.y * 1.618);
}

// Smooth value noise in [0, 1).
float noise(vec3 p)
{
    vec3 cell = floor(p);
    vec3 f = fract(p);
    vec3 u = f * f * (3.0 - 2.0 * f);
    float a = mix(hash(cell), hash(cell + vec3(1, 0, 0)), u.x);
    float b = mix(hash(cell + vec3(0, 1, 0)), hash(cell + vec3(1, 1, 0)), u.x);
    float c = mix(hash(cell + vec3(0, 0, 1)), hash(cell + vec3(1, 0, 1)), u.x);
    float d = mix(hash(cell + vec3(0, 1, 1)), hash(cell + vec3(1, 1, 1)), u.x);
    return mix(mix(a, b, u.y), mix(c, d, u.y), u.z);
}

// Three octaves, centred on 0, about -0.5 to 0.5.
float fbm(vec3 p)
{
    return 0.57 * noise(p) + 0.29 * noise(2.03 * p + 17.1) + 0.14 * noise(4.01 * p + 41.7) - 0.5;
}

void main()
{
    float r2 = dot(shapePosition, shapePosition);
    vec3 normal = vec3(shapePosition, sqrt(max(1.0 - r2, 0.0)));
    float radiusPixels = 1.0 / max(length(dFdx(shapePosition)), 1e-6);

    // The surface, fixed to the body: its colour picks the pattern, its scale and its tilt.
    vec3 seed = vec3(hash(color * 97.0), hash(color * 57.0 + 3.0), hash(color * 131.0 + 7.0));
    float tilt = 0.7 * (seed.y - 0.5);
    vec3 surface = vec3(normal.x * cos(tilt) - normal.y * sin(tilt),
                        normal.x * sin(tilt) + normal.y * cos(tilt), normal.z);
    vec3 domain = surface * (2.2 + 2.0 * seed.z) + 40.0 * seed;
    float mottle = fbm(domain);
    float pattern;
    if (seed.x < 0.55 && radiusPixels >= smallBodyPixels) {
        // Bands along the body's tilted latitude, stirred a little by the mottling.
        float bands = sin(surface.y * (7.0 + 6.0 * seed.z) + 3.0 * mottle + 6.283 * seed.y);
        pattern = 0.11 * bands + 0.10 * mottle;
    } else {
        pattern = 0.30 * mottle;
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
    float shine = 0.06 * pow(max(dot(normal, halfway), 0.0), 24.0);
    // A lit limb, as if the light scattered in a thin atmosphere on the day side.
    float limb = pow(1.0 - normal.z, 2.5) * smoothstep(-0.1, 0.7, facing);

    vec3 lit = albedo * lightColor * (0.07 + 0.98 * diffuse)
             + lightColor * shine
             + mix(color, vec3(1.0), 0.35) * lightColor * (0.45 * limb);
    fragmentColor = vec4(lit, 1.0);
}
