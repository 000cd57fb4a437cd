# The installed program: both programs in bin/, and the program folder share/aurelix beside
# it (found relative to the program file) with the default catalogues, the absorption data,
# the example project and Manualer/Aurelix.pdf; plus the desktop entry, the icon and the
# project file type. CPack makes a Debian package of it (cpack -G DEB in the build folder).
include(GNUInstallDirs)
set(AURELIX_INSTALL_FOLDER ${CMAKE_INSTALL_DATADIR}/aurelix)
set(AURELIX_DESKTOP ${CMAKE_CURRENT_SOURCE_DIR}/data/desktop)

install(TARGETS aurelix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(name Kanaler.am3 kanalböj.am4 Standard.aab)
  install(FILES ${AURELIX_PROGRAM_FOLDER}/${name} DESTINATION ${AURELIX_INSTALL_FOLDER})
endforeach()

# The example as imported, not the build tree's copy, which changes when it is opened.
set(AURELIX_PACKAGED_EXAMPLE ${CMAKE_BINARY_DIR}/package/examples/Kontor.adi)
add_custom_command(
  OUTPUT ${AURELIX_PACKAGED_EXAMPLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package/examples
  COMMAND $<TARGET_FILE:aurelix-cli> import ${AURELIX_EXAMPLE_JSON} ${AURELIX_PACKAGED_EXAMPLE}
  DEPENDS aurelix-cli ${AURELIX_EXAMPLE_JSON}
  COMMENT "Example project for the package"
  VERBATIM)
add_custom_target(packaged_example ALL DEPENDS ${AURELIX_PACKAGED_EXAMPLE})
install(FILES ${AURELIX_PACKAGED_EXAMPLE} DESTINATION ${AURELIX_INSTALL_FOLDER}/examples)

if(TARGET aurelix)
  install(TARGETS aurelix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${AURELIX_MANUAL_PDF} DESTINATION ${AURELIX_INSTALL_FOLDER}/Manualer)
  install(FILES ${AURELIX_DESKTOP}/aurelix.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${AURELIX_DESKTOP}/aurelix-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME aurelix.xml)
  install(FILES ${AURELIX_DESKTOP}/icons/aurelix.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${AURELIX_DESKTOP}/icons/aurelix-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME aurelix.png)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME aurelix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Aurelix")
set(CPACK_PACKAGE_CONTACT "Aurelix <aurelix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ljudberäkning för ventilationsanläggningar")
set(CPACK_PACKAGE_DESCRIPTION
    "Sound calculations for ventilation installations: per room and octave band, the\n"
    "attenuation still missing before the room meets its maximum sound level. Swedish\n"
    "interface; includes aurelix-cli, the default catalogues, an example project and the\n"
    "manual.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Libraries from the programs themselves; the platform plugin and the font the window and
# the reports are laid out with are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pdf-viewer")
include(CPack)

if(AURELIX_BUILD_TESTS)
  add_test(NAME deb_package
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DOUT_DIR=${CMAKE_BINARY_DIR}/tests/deb_package
                   -DWITH_UI=$<TARGET_EXISTS:aurelix>
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/deb_package_test.cmake)
  set_tests_properties(deb_package PROPERTIES TIMEOUT 600 LABELS package)
endif()
