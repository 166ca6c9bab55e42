#version 330 core
// The gravity-field view: the weights (1 + v, 1 - v) of the normalised strength v become
// a translucent cool-to-hot ramp, nearly clear where the field is weak, with contour lines
// at even steps of strength so its shape reads at a glance.
in vec2 weights;

out vec4 fragmentColor;

const vec3 weak = vec3(0.10, 0.15, 0.55);    // deep blue
const vec3 middle = vec3(0.05, 0.65, 0.75);  // teal
const vec3 firm = vec3(0.95, 0.75, 0.15);    // amber
const vec3 strong = vec3(1.00, 0.25, 0.10);  // red-orange
const float contourSteps = 8.0;

// Three even stretches between the four colours, without branches: the screen is full of
// these fragments.
vec3 rampAt(float t)
{
    float scaled = 3.0 * t;
    vec3 color = mix(weak, middle, clamp(scaled, 0.0, 1.0));
    color = mix(color, firm, clamp(scaled - 1.0, 0.0, 1.0));
    return mix(color, strong, clamp(scaled - 2.0, 0.0, 1.0));
}

void main()
{
    // weights.x - weights.y = 2 v; the two always add up to 2.
    float t = clamp(0.25 * (weights.x - weights.y) + 0.5, 0.0, 1.0);

    float bands = t * contourSteps;
    float toLine = abs(fract(bands + 0.5) - 0.5);
    float width = max(1.2 * fwidth(bands), 1e-3);
    float line = 1.0 - smoothstep(0.0, width, toLine);
    // No lines at the ends of the scale: the weakest field is flat and empty, and the
    // strongest is a plateau where the strength is capped.
    line *= smoothstep(0.02, 0.08, t) * (1.0 - smoothstep(0.96, 0.99, t));

    vec3 color = mix(rampAt(t), vec3(1.0), 0.35 * line);
    float alpha = 0.04 + 0.26 * t + 0.30 * line;
    fragmentColor = vec4(color, alpha);
}
