# cmake -DIN=desktop.vsh -DOUT=page.vsh -P es_shader.cmake: a desktop GLSL 3.30 shader in
# GLSL ES 3.00, which WebGL 2 compiles: its version line, and default precisions (ES gives a
# fragment shader none for floats). A part without a version line (spliced into another
# shader by the program) is copied as it is.
file(READ ${IN} text)
string(REGEX REPLACE "#version 330 core\n"
       "#version 300 es\nprecision highp float;\nprecision highp int;\n" text "${text}")
file(WRITE ${OUT} "${text}")
