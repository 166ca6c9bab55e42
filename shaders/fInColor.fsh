#version 330 core
// The gravity-field view. The weights (1 + v, 1 - v) give the place of a sample's strength
// between the weakest (0) and the strongest (1) on screen. Like elevation lines on a map,
// contours follow the logarithm of that place: one line each time the strength halves, so
// near a body they spread out with the pull's fall-off instead of crowding, and the far
// field gets lines too. Where lines would still crowd only every second (fourth, ...) one
// is kept. The capped zone round a body is flat and gets none. The tint is faint and grows
// steadily with the strength, so bodies keep their own colours under it.
in vec2 weights;

out vec4 fragmentColor;

const vec3 weak = vec3(0.20, 0.30, 0.85);    // blue
const vec3 middle = vec3(0.15, 0.75, 0.80);  // teal
const vec3 firm = vec3(0.95, 0.80, 0.25);    // amber
const vec3 strong = vec3(0.90, 0.55, 0.35);  // muted orange
// Halvings shown: below 1 / 2^this of the strongest the field is a plain without lines.
const float halvings = 6.0;
const float lineGapPixels = 28.0;  // lines closer than this start to thin out
const float linePixels = 1.3;

vec3 rampAt(float t)
{
    float scaled = 3.0 * t;
    vec3 color = mix(weak, middle, clamp(scaled, 0.0, 1.0));
    color = mix(color, firm, clamp(scaled - 1.0, 0.0, 1.0));
    return mix(color, strong, clamp(scaled - 2.0, 0.0, 1.0));
}

// 1 on a line at every multiple of step along level, fading with the distance in pixels.
float lineAt(float level, float step, float perPixel)
{
    float scaled = level / step;
    float toLine = abs(fract(scaled + 0.5) - 0.5) * step / perPixel;
    return 1.0 - smoothstep(0.5 * linePixels - 0.5, 0.5 * linePixels + 0.5, toLine);
}

void main()
{
    // weights.x - weights.y = 2 v; the two always add up to 2.
    float t = clamp(0.25 * (weights.x - weights.y) + 0.5, 0.0, 1.0);
    // Halvings below the strongest: 0 in the capped zone, growing outwards.
    float level = -log2(max(t, 1e-6));
    float perPixel = max(length(vec2(dFdx(level), dFdy(level))), 1e-6);

    // Thin out by powers of two: every line while they lie lineGapPixels apart, then every
    // second one, and so on; the finer set fades out quickly as it starts to crowd.
    float lod = max(log2(perPixel * lineGapPixels), 0.0);
    float fineStep = exp2(floor(lod));
    float fineWeight = 1.0 - smoothstep(0.0, 0.35, fract(lod));
    float line = max(lineAt(level, 2.0 * fineStep, perPixel),
                     fineWeight * lineAt(level, fineStep, perPixel));
    // None in the capped zone, nor in the plain beyond the last halving, nor where even the
    // thinned lines would pile up (the pockets where pulls cancel): there they would only
    // scatter into specks.
    line *= smoothstep(0.15, 0.6, level) * (1.0 - smoothstep(halvings - 0.4, halvings + 0.1, level))
          * (1.0 - smoothstep(1.5, 2.5, lod));

    float place = clamp(1.0 - level / (halvings + 1.0), 0.0, 1.0);
    vec3 color = mix(rampAt(place), vec3(1.0), 0.5 * line);
    float alpha = 0.05 + 0.06 * place + 0.40 * line;
    fragmentColor = vec4(color, alpha);
}
