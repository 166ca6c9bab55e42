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

const vec3 weak = vec3(0.20, 0.35, 0.85);    // blue
const vec3 strong = vec3(0.90, 0.55, 0.35);  // muted orange
// 1: a tint that eyes missing one kind of cone still read in order. A straight line in the
// OKLab colour space from a dark blue (lightness 0.27) through grey to a light yellow
// (0.90), lightness rising in equal steps, sampled at nine places and turned to sRGB (the
// last stop's colourfulness cut to 84 % to stay within sRGB). Blue against yellow is the
// contrast that red-green colour blindness keeps; the even lightness carries the order
// alone, also in grey.
uniform int palette;
const vec3 evenTint[9] = vec3[9](
    vec3(0.069, 0.126, 0.339), vec3(0.164, 0.222, 0.366), vec3(0.271, 0.311, 0.388),
    vec3(0.385, 0.399, 0.402), vec3(0.504, 0.487, 0.408), vec3(0.627, 0.577, 0.404),
    vec3(0.756, 0.667, 0.387), vec3(0.888, 0.759, 0.354), vec3(0.999, 0.858, 0.428));

vec3 tint(float place)
{
    if (palette != 1) {
        return mix(weak, strong, place);
    }
    float at = clamp(place, 0.0, 1.0) * 8.0;
    int below = min(int(at), 7);
    return mix(evenTint[below], evenTint[below + 1], at - float(below));
}
const vec3 lineColor = vec3(0.95, 0.92, 0.80);
// Halvings shown: below 1 / 2^this of the strongest the field is a plain without lines.
const float halvings = 6.0;
const float lineGapPixels = 28.0;  // lines closer than this start to thin out
const float linePixels = 1.3;

void main()
{
    // weights.x - weights.y = 2 v; the two always add up to 2.
    float t = 0.25 * (weights.x - weights.y) + 0.5;
    // Halvings below the strongest: 0 in the capped zone, growing outwards.
    float level = -log2(max(t, 1.0 / 256.0));
    float perPixel = max(fwidth(level), 1e-6);

    // Thin out by powers of two: every line while they lie lineGapPixels apart, then every
    // second one, then every fourth; the finer set fades out quickly as it starts to crowd.
    // Everything by comparisons and one rounding: the layer covers the whole screen.
    float crowding = perPixel * lineGapPixels;  // lines per gap: above 1 they crowd
    float coarser = step(2.0, crowding);
    float coarsest = step(4.0, crowding);
    float perFineStep = 1.0 - 0.5 * coarser - 0.25 * coarsest;  // 1, 1/2 or 1/4
    float perStep = level * perFineStep;
    float nearest = floor(perStep + 0.5);
    // Pixels to the nearest line.
    float toLine = abs(perStep - nearest) / (perPixel * perFineStep);
    float line = clamp(0.5 * linePixels + 0.5 - toLine, 0.0, 1.0);
    // Every second line of the finer set belongs to the coarser one and always stays.
    float fineWeight = 1.0 - clamp((crowding * perFineStep - 1.0) * 4.0, 0.0, 1.0);
    line *= max(fineWeight, 1.0 - 2.0 * fract(0.5 * nearest));
    // None in the capped zone, nor in the plain beyond the last halving, nor where even the
    // thinned lines would pile up (the pockets where pulls cancel): there they would only
    // scatter into specks.
    line *= clamp(2.2 * level - 0.3, 0.0, 1.0) * clamp(2.0 * (halvings - level), 0.0, 1.0)
          * clamp(2.0 - crowding / 2.8, 0.0, 1.0);

    float place = clamp(1.0 - level / (halvings + 1.0), 0.0, 1.0);
    vec3 color = mix(tint(place), lineColor, line);
    float alpha = 0.05 + 0.06 * place + 0.40 * line;
    fragmentColor = vec4(color, alpha);
}
