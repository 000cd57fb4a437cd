# The example project lives in the repository as readable JSON and is turned into a project
# file beside the programs by aurelix-cli's own import, so it is always written by the code
# that reads it.
set(AURELIX_EXAMPLE_JSON ${CMAKE_CURRENT_SOURCE_DIR}/examples/kontor.json)
set(AURELIX_EXAMPLE_PROJECT ${AURELIX_PROGRAM_FOLDER}/examples/Kontor.adi)
add_custom_command(
  OUTPUT ${AURELIX_EXAMPLE_PROJECT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${AURELIX_PROGRAM_FOLDER}/examples
  COMMAND $<TARGET_FILE:aurelix-cli> import ${AURELIX_EXAMPLE_JSON} ${AURELIX_EXAMPLE_PROJECT}
  DEPENDS aurelix-cli ${AURELIX_EXAMPLE_JSON}
  COMMENT "Example project examples/kontor.json -> bin/examples/Kontor.adi"
  VERBATIM)
add_custom_target(example_project ALL DEPENDS ${AURELIX_EXAMPLE_PROJECT})
