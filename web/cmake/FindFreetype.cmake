# FreeType built for the page from Debian's source package by scripts/web_freetype.sh.
set(Freetype_FOUND TRUE)
set(FREETYPE_FOUND TRUE)
if(NOT TARGET Freetype::Freetype)
  add_library(Freetype::Freetype STATIC IMPORTED)
  set_target_properties(Freetype::Freetype PROPERTIES
    IMPORTED_LOCATION ${VELMORA_WEB_FREETYPE}/lib/libfreetype.a
    INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_WEB_FREETYPE}/include/freetype2)
endif()
