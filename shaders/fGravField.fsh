#version 330 core
// The influence disc of a body: a haze that thins out quickly from the centre, like the
// pull itself, out to the radius where the pull has fallen to 0.01, marked by a faint rim.
in vec2 shapePosition;

out vec4 fragmentColor;

void main()
{
    float r = min(length(shapePosition), 1.0);
    float haze = 0.5 * pow(1.0 - r, 3.0) + 0.08 * (1.0 - r);
    float rim = 0.22 * smoothstep(0.96, 0.995, r);
    vec3 tint = mix(vec3(0.55, 0.75, 1.0), vec3(0.75, 0.55, 1.0), r);
    fragmentColor = vec4(tint, haze + rim);
}
