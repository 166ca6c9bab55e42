// Texts the program prints on standard output.
#pragma once

#include <string_view>

namespace velmora {

inline constexpr std::string_view emptyCatalogueMessage =
    "Directory 'level' must contain at least 1 valid level with file extension '.lvl'";
inline constexpr std::string_view pressEnterPrompt = "Press Enter to exit";
inline constexpr std::string_view windowFailedMessage = "Failed to create GLFW window";
inline constexpr std::string_view loaderFailedMessage = "Failed to initialize GLAD";
inline constexpr std::string_view noAudioDeviceMessage = "No audio device: playing without sound";

}  // namespace velmora
