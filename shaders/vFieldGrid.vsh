#version 330 core
// The field view as one quad over the sample grid: a position on the virtual screen and the
// same place counted in grid cells (column, row), for the samples' own fragment code.
layout (location = 0) in vec2 position;
layout (location = 1) in vec2 cellPlace;

uniform mat4 model;
uniform mat4 projection;

out vec2 gridPlace;

void main()
{
    gridPlace = cellPlace;
    gl_Position = projection * model * vec4(position, 0.0, 1.0);
}
