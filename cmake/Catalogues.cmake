# The default duct and bend catalogues and the absorption data are kept in the repository as
# readable CSV (data/catalogues, sources in SOURCES.md there) and written beside the programs
# by aurelix-cli's own "catalogue build", so they are always made by the code that reads them.
set(AURELIX_CATALOGUE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data/catalogues)
set(aurelix_catalogue_outputs)
foreach(entry "am3;ducts.csv;Kanaler.am3" "am4;bends.csv;kanalböj.am4"
              "aab;absorption.csv;Standard.aab")
  list(GET entry 0 kind)
  list(GET entry 1 csv)
  list(GET entry 2 name)
  add_custom_command(
    OUTPUT ${AURELIX_PROGRAM_FOLDER}/${name}
    COMMAND $<TARGET_FILE:aurelix-cli> catalogue build ${kind} ${AURELIX_CATALOGUE_SOURCES}/${csv}
            ${AURELIX_PROGRAM_FOLDER}/${name}
    DEPENDS aurelix-cli ${AURELIX_CATALOGUE_SOURCES}/${csv}
    COMMENT "Catalogue data/catalogues/${csv} -> bin/${name}"
    VERBATIM)
  list(APPEND aurelix_catalogue_outputs ${AURELIX_PROGRAM_FOLDER}/${name})
endforeach()
add_custom_target(default_catalogues ALL DEPENDS ${aurelix_catalogue_outputs})
