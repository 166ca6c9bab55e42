#version 330 core
// A mesh in its own units, placed by "model" on the virtual screen.
layout (location = 0) in vec2 position;

uniform mat4 model;
uniform mat4 projection;

// The untransformed position: -1 to 1 across a unit disc, for shading across the shape.
out vec2 shapePosition;

void main()
{
    shapePosition = position;
    gl_Position = projection * model * vec4(position, 0.0, 1.0);
}
