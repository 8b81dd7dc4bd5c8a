# `cpack -G DEB` in a build tree makes brainspin_VERSION_ARCH.deb of what `cmake --install` puts in
# place, its dependencies read from the shared libraries the programs link (and SDL's).
set(CPACK_PACKAGE_NAME brainspin)
set(CPACK_PACKAGE_VENDOR "The Brainspin developers")
set(CPACK_PACKAGE_CONTACT "The Brainspin developers <developers@brainspin.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-reel slot machine with a trivia quiz")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is loaded when the first sound plays rather than linked, so its package is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18)")
# Qt's Wayland plugin, so that the game opens as a Wayland window on a Wayland desktop (without it
# Qt falls back to X through Xwayland, where there is one).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brainspin joins a slot machine with a quiz. Stake credits, pull the lever
and line up the symbols. In Slot and Trivia mode each symbol is a question
category, and a win is paid only for a right answer. The game plays with
credits only: no money is staked or won.")

# What every Debian package carries in /usr/share/doc and /usr/share/lintian.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/brainspin)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/data/packaging/changelog
  VERBATIM)
add_custom_target(brainspin_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/data/packaging/copyright
              ${PROJECT_SOURCE_DIR}/src/platform/fonts/LICENSE-LiberationSans.txt
        DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/data/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brainspin)

set(CPACK_GENERATOR DEB)
include(CPack)
