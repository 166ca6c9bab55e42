# `cmake --install` lays the game out as a desktop program: the executable in libexec,
# its data folder in share, and a launcher in bin that starts it there.
#
# The Debian package (cmake/package.cmake) lays the same files out as Debian keeps games:
# the commands in /usr/games and the data in /usr/share/games. It is a second set of rules
# in the component `debian`, left out of a plain `cmake --install`, so one build tree makes
# both.

set(VELMORA_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/velmora)

# The font is Debian's fonts-play (VELMORA_FONT_FILE): linked, never copied.

# velmora_install_layout(COMPONENT name BINDIR dir DATADIR dir [EXCLUDE_FROM_ALL])
function(velmora_install_layout)
  cmake_parse_arguments(layout "EXCLUDE_FROM_ALL" "COMPONENT;BINDIR;DATADIR" "" ${ARGN})
  set(component COMPONENT ${layout_COMPONENT})
  if(layout_EXCLUDE_FROM_ALL)
    list(APPEND component EXCLUDE_FROM_ALL)
  endif()

  if(TARGET velmora)
    install(TARGETS velmora RUNTIME DESTINATION ${VELMORA_LIBEXEC_DIR} ${component})
  endif()
  if(TARGET velmora-level)
    install(TARGETS velmora-level RUNTIME DESTINATION ${layout_BINDIR} ${component})
  endif()

  # The launcher finds the prefix from its own place, so the installed tree can move.
  file(RELATIVE_PATH VELMORA_BIN_TO_PREFIX "/prefix/${layout_BINDIR}" "/prefix")
  set(VELMORA_LAUNCHER_DATA_DIR ${layout_DATADIR})
  set(launcher ${PROJECT_BINARY_DIR}/launcher-${layout_COMPONENT}/velmora)
  configure_file(${PROJECT_SOURCE_DIR}/data/velmora.in ${launcher} @ONLY)
  install(PROGRAMS ${launcher} DESTINATION ${layout_BINDIR} ${component})

  install(DIRECTORY ${PROJECT_SOURCE_DIR}/levels/ DESTINATION ${layout_DATADIR}/levels
          ${component} FILES_MATCHING PATTERN "*.lvl")
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/shaders/ DESTINATION ${layout_DATADIR}/shaders
          ${component} FILES_MATCHING PATTERN "*.vsh" PATTERN "*.fsh")

  # Installed into /usr (the package) the link is relative: Debian wants links inside /usr
  # relative. Elsewhere (/usr/local, a home folder) it names the font's full path.
  install(CODE "
    set(gui \"\${CMAKE_INSTALL_PREFIX}/${layout_DATADIR}/gui\")
    set(link_target \"${VELMORA_FONT_FILE}\")
    if(\"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\")
      file(RELATIVE_PATH link_target \"\${gui}\" \"${VELMORA_FONT_FILE}\")
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${gui}\")
    file(CREATE_LINK \"\${link_target}\" \"\$ENV{DESTDIR}\${gui}/nasaliza.ttf\" SYMBOLIC)
    message(STATUS \"Linking: \$ENV{DESTDIR}\${gui}/nasaliza.ttf -> \${link_target}\")
  " ${component})

  install(FILES ${PROJECT_SOURCE_DIR}/data/org.velmora.Velmora.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/data/org.velmora.Velmora.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/data/org.velmora.Velmora.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps ${component})
endfunction()

velmora_install_layout(COMPONENT velmora BINDIR ${CMAKE_INSTALL_BINDIR}
                       DATADIR ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES ${PROJECT_SOURCE_DIR}/data/velmora.6 ${PROJECT_SOURCE_DIR}/data/velmora-level.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT velmora)
