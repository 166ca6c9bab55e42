// What the program prints when the window or the OpenGL functions cannot be had.
#pragma once

#include <string_view>

namespace velmora {

inline constexpr std::string_view windowFailedMessage = "Failed to create GLFW window";
inline constexpr std::string_view loaderFailedMessage = "Failed to initialize GLAD";

}  // namespace velmora
