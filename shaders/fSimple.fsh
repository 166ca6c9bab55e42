#version 330 core
// A flat, opaque colour given on a 0 to 255 scale.
uniform vec3 color;

out vec4 fragmentColor;

void main()
{
    fragmentColor = vec4(color / 255.0, 1.0);
}
