# zlib built for the page from Debian's source package by scripts/web_zlib.sh.
set(ZLIB_FOUND TRUE)
if(NOT TARGET ZLIB::ZLIB)
  add_library(ZLIB::ZLIB STATIC IMPORTED)
  set_target_properties(ZLIB::ZLIB PROPERTIES
    IMPORTED_LOCATION ${VELMORA_WEB_ZLIB}/lib/libz.a
    INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_WEB_ZLIB}/include)
endif()
