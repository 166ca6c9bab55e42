#version 330 core
// Every star of the field in one instanced draw: the star shape's vertices, and per star
// the model matrix and colour that the one-draw-per-star path sets as its "model" and
// "color" uniforms. The stars' fragment shader is fGradient's, with "color" read from here.
layout (location = 0) in vec2 position;
layout (location = 2) in mat4 starModel;
layout (location = 6) in vec3 starColor;

uniform mat4 projection;

out vec2 shapePosition;
flat out vec3 color;

void main()
{
    shapePosition = position;
    color = starColor;
    gl_Position = projection * starModel * vec4(position, 0.0, 1.0);
}
