#version 330 core
// A flat disc lit as the visible half of a sphere.
in vec2 shapePosition;

struct Light {
    vec3 color;      // 0 to 255 a channel
    vec3 direction;  // the way the light travels
};

uniform Light light;
uniform vec3 color;  // the body's own colour, 0 to 1 a channel

out vec4 fragmentColor;

void main()
{
    float r2 = dot(shapePosition, shapePosition);
    vec3 normal = vec3(shapePosition, sqrt(max(1.0 - r2, 0.0)));

    // The light comes from against its direction; tilting it towards the viewer keeps
    // most of the face lit, so the terminator curves across the far side of the disc.
    vec3 toLight = normalize(-normalize(light.direction) + vec3(0.0, 0.0, 0.9));
    vec3 lightColor = light.color / 255.0;

    float diffuse = max(dot(normal, toLight), 0.0);
    vec3 halfway = normalize(toLight + vec3(0.0, 0.0, 1.0));
    float specular = pow(max(dot(normal, halfway), 0.0), 32.0);
    // A thin bright limb on the lit side, as if the light scattered in an atmosphere.
    float limb = pow(1.0 - normal.z, 3.0) * diffuse;

    vec3 lit = color * lightColor * (0.10 + 0.95 * diffuse)
             + lightColor * (0.25 * specular)
             + color * lightColor * (0.6 * limb);
    fragmentColor = vec4(lit, 1.0);
}
