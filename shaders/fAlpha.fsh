#version 330 core
// A flat colour with its alpha, unchanged.
uniform vec4 color;

out vec4 fragmentColor;

void main()
{
    fragmentColor = color;
}
