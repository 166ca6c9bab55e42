# The browser build (emcmake): the game for one static web page. The window system, OpenAL,
# glm and FreeType come from web/cmake instead of the desktop's packages; the level tool,
# the tests and the packaging are the desktop's and stay out.
set(VELMORA_WEB_FREETYPE ${CMAKE_BINARY_DIR}/freetype CACHE PATH
    "FreeType built for the page by scripts/web_freetype.sh")
set(VELMORA_WEB_ZLIB ${CMAKE_BINARY_DIR}/zlib CACHE PATH
    "zlib built for the page by scripts/web_zlib.sh")
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/web/cmake)
set(glfw3_DIR ${PROJECT_SOURCE_DIR}/web/cmake)
set(glm_DIR ${PROJECT_SOURCE_DIR}/web/cmake)
set(VELMORA_TESTS OFF CACHE BOOL "" FORCE)
set(VELMORA_BENCH OFF CACHE BOOL "" FORCE)
# What emscripten's C++ library lacks of what the game uses, in every unit.
string(APPEND CMAKE_CXX_FLAGS " -include ${PROJECT_SOURCE_DIR}/web/compat/page_compat.hpp")
# The desktop finds Debian's header-only glm among the system headers, which the browser
# build must not see: a folder holding only glm stands in.
set(VELMORA_WEB_GLM ${CMAKE_BINARY_DIR}/web-glm-include)
file(MAKE_DIRECTORY ${VELMORA_WEB_GLM})
if(NOT EXISTS ${VELMORA_WEB_GLM}/glm)
  file(CREATE_LINK /usr/include/glm ${VELMORA_WEB_GLM}/glm SYMBOLIC)
endif()
include_directories(SYSTEM ${VELMORA_WEB_GLM})
