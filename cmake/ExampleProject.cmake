# The example project lives in the repository as readable JSON and is turned into a project
# file beside the programs by aurelix-cli's own import, so it is always written by the code
# that reads it. Its terminal and silencer catalogues (Kontor.am1, Kontor.am2) are built the
# same way from readable CSV in data/catalogues, so a new user sees full lists at once.
set(AURELIX_EXAMPLE_JSON ${CMAKE_CURRENT_SOURCE_DIR}/examples/kontor.json)
set(AURELIX_EXAMPLE_DIR ${AURELIX_PROGRAM_FOLDER}/examples)
set(AURELIX_EXAMPLE_PROJECT ${AURELIX_EXAMPLE_DIR}/Kontor.adi)
add_custom_command(
  OUTPUT ${AURELIX_EXAMPLE_PROJECT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${AURELIX_EXAMPLE_DIR}
  COMMAND $<TARGET_FILE:aurelix-cli> import ${AURELIX_EXAMPLE_JSON} ${AURELIX_EXAMPLE_PROJECT}
  DEPENDS aurelix-cli ${AURELIX_EXAMPLE_JSON}
  COMMENT "Example project examples/kontor.json -> bin/examples/Kontor.adi"
  VERBATIM)
set(aurelix_example_outputs ${AURELIX_EXAMPLE_PROJECT})
foreach(entry "am1;kontor_don.csv" "am2;kontor_ljuddampare.csv")
  list(GET entry 0 kind)
  list(GET entry 1 csv)
  set(csv_path ${CMAKE_CURRENT_SOURCE_DIR}/data/catalogues/${csv})
  add_custom_command(
    OUTPUT ${AURELIX_EXAMPLE_DIR}/Kontor.${kind}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${AURELIX_EXAMPLE_DIR}
    COMMAND $<TARGET_FILE:aurelix-cli> catalogue build ${kind} ${csv_path}
            ${AURELIX_EXAMPLE_DIR}/Kontor.${kind}
    DEPENDS aurelix-cli ${csv_path}
    COMMENT "Catalogue data/catalogues/${csv} -> bin/examples/Kontor.${kind}"
    VERBATIM)
  list(APPEND aurelix_example_outputs ${AURELIX_EXAMPLE_DIR}/Kontor.${kind})
endforeach()
add_custom_target(example_project ALL DEPENDS ${aurelix_example_outputs})
