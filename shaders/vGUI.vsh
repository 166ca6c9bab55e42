#version 330 core
// HUD shapes, already in virtual-screen units.
layout (location = 0) in vec2 position;

uniform mat4 model;
uniform mat4 projection;

void main()
{
    gl_Position = projection * model * vec4(position, 0.0, 1.0);
}
