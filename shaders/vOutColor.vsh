#version 330 core
// The field view's mesh: a position and the two weights (1 + v, 1 - v) of its strength.
layout (location = 0) in vec2 position;
layout (location = 1) in vec2 colorWeights;

uniform mat4 model;
uniform mat4 projection;

out vec2 weights;

void main()
{
    weights = colorWeights;
    gl_Position = projection * model * vec4(position, 0.0, 1.0);
}
