# The Debian package, made by CPack from the install component `debian`:
#   cpack --config <build>/CPackConfig.cmake      (what `make deb` runs)
# CPack rather than a debian/ folder: it packages the same install rules `cmake --install`
# uses, from a build tree that already exists, and needs no debhelper. dpkg-shlibdeps (from
# dpkg-dev) computes the library dependencies.

velmora_install_layout(COMPONENT debian EXCLUDE_FROM_ALL BINDIR games
                       DATADIR share/games/velmora)

# Debian keeps manual pages and the changelog compressed, without a time stamp, so the
# same sources give the same package.
set(VELMORA_DEB_FILES ${PROJECT_BINARY_DIR}/debian-files)
file(MAKE_DIRECTORY ${VELMORA_DEB_FILES})
foreach(file velmora.6 velmora-level.6 debian/changelog)
  get_filename_component(name ${file} NAME)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${file})
  execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/data/${file}
                  OUTPUT_FILE ${VELMORA_DEB_FILES}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${VELMORA_DEB_FILES}/velmora.6.gz ${VELMORA_DEB_FILES}/velmora-level.6.gz
        DESTINATION share/man/man6 COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${VELMORA_DEB_FILES}/changelog.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION share/doc/velmora COMPONENT debian EXCLUDE_FROM_ALL)

# The changelog's newest entry names the version being packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^velmora \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "data/debian/changelog: the newest entry is not version "
                      "${PROJECT_VERSION}: ${changelog_head}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmora developers <velmora@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gravity game of launching a ship between planets")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora is a small single-player gravity game. A ship rests on its start
planet: aim it, choose its launch speed and launch it, then bring it down on
the target planet through the pull of planets, moons, black holes and
invisible point masses. In flight it has one boost and three boxes to drop on
planets and moons for points.

The package holds the game, its campaign of levels and velmora-level, a
command-line tool that checks, plays, solves and draws level files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-play)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# cpack installs what is built and builds nothing: `make deb` builds the two programs first,
# and a tree with every test in it is not built again for a package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
