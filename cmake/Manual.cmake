# The manual is kept as Markdown in docs/manual and turned into Manualer/Aurelix.pdf in the
# program folder by a small Qt tool, so F1 finds it in the build tree as in an installation.
if(NOT AURELIX_BUILD_UI)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(manualpdf ${CMAKE_CURRENT_SOURCE_DIR}/tools/manualpdf/main.cpp)
target_link_libraries(manualpdf PRIVATE Qt6::Gui)
set_target_properties(manualpdf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(AURELIX_MANUAL_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/docs/manual/Aurelix.md)
set(AURELIX_MANUAL_PDF ${AURELIX_PROGRAM_FOLDER}/Manualer/Aurelix.pdf)
set(AURELIX_ICON_PNG ${CMAKE_CURRENT_SOURCE_DIR}/data/desktop/icons/aurelix-256.png)
file(GLOB manual_pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/manual/bilder/*.png)
add_custom_command(
  OUTPUT ${AURELIX_MANUAL_PDF}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${AURELIX_PROGRAM_FOLDER}/Manualer
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:manualpdf>
          ${AURELIX_MANUAL_SOURCE} ${AURELIX_MANUAL_PDF} ${AURELIX_ICON_PNG}
  DEPENDS manualpdf ${AURELIX_MANUAL_SOURCE} ${manual_pictures} ${AURELIX_ICON_PNG}
  COMMENT "Manual docs/manual/Aurelix.md -> bin/Manualer/Aurelix.pdf"
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${AURELIX_MANUAL_PDF})
