#version 330 core
// A glowing disc: hot and nearly white at the centre, in the given colour (values above 1
// saturate) further out, fading to nothing just at the rim.
in vec2 shapePosition;

uniform vec3 color;

out vec4 fragmentColor;

void main()
{
    float r = min(length(shapePosition), 1.0);
    vec3 base = clamp(color, 0.0, 1.0);
    float core = 1.0 - r * r;
    float peak = max(base.r, max(base.g, base.b));
    vec3 shade = base * (0.8 + 0.2 * core) + vec3(0.25 * peak * core * core * core);
    float alpha = 1.0 - pow(r, 16.0);
    fragmentColor = vec4(min(shade, vec3(1.0)), alpha);
}
