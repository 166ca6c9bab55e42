// The one place that includes the OpenGL loader; everything that calls OpenGL includes this.
#pragma once

#include <glad/gl.h>
