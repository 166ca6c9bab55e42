// Setting a uniform by name on the current program.
#pragma once

#include "render/gl.hpp"
#include "world/math.hpp"

namespace velmora {

// The program must be current. A name the program does not use is ignored.
void setUniform(GLuint program, const char* name, float value);
void setUniform(GLuint program, const char* name, Vec3 value);
void setUniform(GLuint program, const char* name, Vec4 value);
void setUniform(GLuint program, const char* name, const Mat4& value);

}  // namespace velmora
