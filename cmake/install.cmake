# `cmake --install` lays the game out as a desktop program: the executable in libexec,
# its data folder in share, and a launcher in bin that starts it there.

set(VELMORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/velmora)
set(VELMORA_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/velmora)

if(TARGET velmora)
  install(TARGETS velmora RUNTIME DESTINATION ${VELMORA_LIBEXEC_DIR})
endif()
if(TARGET velmora-level)
  install(TARGETS velmora-level RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

file(RELATIVE_PATH VELMORA_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
configure_file(${PROJECT_SOURCE_DIR}/data/velmora.in ${PROJECT_BINARY_DIR}/launcher/velmora @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher/velmora DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/levels/ DESTINATION ${VELMORA_DATA_DIR}/levels
        FILES_MATCHING PATTERN "*.lvl")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/shaders/ DESTINATION ${VELMORA_DATA_DIR}/shaders
        FILES_MATCHING PATTERN "*.vsh" PATTERN "*.fsh")

# The font is Debian's fonts-play: linked, never copied.
set(VELMORA_FONT_FILE /usr/share/fonts/truetype/play/Play-Bold.ttf CACHE FILEPATH
    "The TrueType font the installed game links to")
install(CODE "
  set(gui \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMORA_DATA_DIR}/gui\")
  file(MAKE_DIRECTORY \"\${gui}\")
  file(CREATE_LINK \"${VELMORA_FONT_FILE}\" \"\${gui}/nasaliza.ttf\" SYMBOLIC)
  message(STATUS \"Linking: \${gui}/nasaliza.ttf -> ${VELMORA_FONT_FILE}\")
")

install(FILES ${PROJECT_SOURCE_DIR}/data/org.velmora.Velmora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/org.velmora.Velmora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/org.velmora.Velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/velmora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(EXISTS ${PROJECT_SOURCE_DIR}/data/velmora-level.6)
  install(FILES ${PROJECT_SOURCE_DIR}/data/velmora-level.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
