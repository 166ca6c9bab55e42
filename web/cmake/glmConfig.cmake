# Debian's header-only glm, through the folder cmake/web.cmake made for it.
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_WEB_GLM})
endif()
