# Emscripten's own GLFW 3 (its JavaScript library over the canvas), linked by a flag.
if(NOT TARGET glfw)
  add_library(glfw INTERFACE IMPORTED)
  set_target_properties(glfw PROPERTIES INTERFACE_COMPILE_OPTIONS "-sUSE_GLFW=3"
                                        INTERFACE_LINK_OPTIONS "-sUSE_GLFW=3")
endif()
