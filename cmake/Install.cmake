# Installing the game like a desktop game: the program and its tools under bin/, the content under
# share/starspin/content (found by the programs with no option), a desktop entry, the icon at the
# theme's sizes plus the SVG, and an AppStream metainfo file; and a Debian package made by CPack
# (scripts/package) whose dependencies come from the shared libraries actually linked.
include(GNUInstallDirs)

set(STARSPIN_APP_ID "org.starspin.Starspin" CACHE STRING "The application's reverse-DNS id (AppStream)")
set(STARSPIN_SCREENSHOT_URL "https://starspin.example/screenshots" CACHE STRING
  "Where a release publishes packaging/screenshots/ (the metainfo's screenshot addresses)")
string(TIMESTAMP STARSPIN_RELEASE_DATE "%Y-%m-%d" UTC)

install(TARGETS starspin starspin-validate starspin-save starspin-sim
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${STARSPIN_INSTALL_CONTENT_DIR}
  PATTERN "README.md" EXCLUDE)
# The sound cues synthesised at build time join the content's audio folder.
install(DIRECTORY ${STARSPIN_GENERATED_DIR}/content/ DESTINATION ${STARSPIN_INSTALL_CONTENT_DIR}
  PATTERN ".generated" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/starspin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${STARSPIN_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  PATTERN ".generated" EXCLUDE)
install(FILES ${STARSPIN_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME starspin.svg)
set(STARSPIN_METAINFO ${STARSPIN_GENERATED_DIR}/packaging/${STARSPIN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/starspin.metainfo.xml.in ${STARSPIN_METAINFO} @ONLY)
install(FILES ${STARSPIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME starspin)
set(CPACK_PACKAGE_VENDOR "Starspin")
set(CPACK_PACKAGE_CONTACT "Starspin developers <developers@starspin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual game: spin the reels, merge chests, reveal zodiac pictures")
set(CPACK_PACKAGE_DESCRIPTION "Spend coins on a three-reel slot machine; every spin drops coins and
chests onto a 5 x 5 merge board. Merge equal items, open chests into jigsaw pieces and reveal a
collection of zodiac pictures. Play money only.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font is read from its file at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
