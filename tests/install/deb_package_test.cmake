# Builds the Debian package from the build folder and checks what it holds and needs, then
# runs aurelix-cli from the unpacked package to show it finds its program folder relative
# to itself:  cmake -DBUILD_DIR=... -DOUT_DIR=... -DWITH_UI=0|1 -P deb_package_test.cmake
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})

# The archive tools need a UTF-8 locale for the name kanalböj.am4 (a bare root shell has
# none): cpack to read it, dpkg-deb to list it as it is.
function(run)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR})
file(GLOB debs ${OUT_DIR}/aurelix_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one aurelix_*.deb in ${OUT_DIR}, found: ${debs}")
endif()

set(failures "")
run(dpkg-deb -c ${debs})
set(listing "${out}")
set(expected
    ./usr/bin/aurelix-cli
    ./usr/share/aurelix/Kanaler.am3
    ./usr/share/aurelix/kanalböj.am4
    ./usr/share/aurelix/Standard.aab
    ./usr/share/aurelix/examples/Kontor.adi)
if(WITH_UI)
  list(APPEND expected
       ./usr/bin/aurelix
       ./usr/share/aurelix/Manualer/Aurelix.pdf
       ./usr/share/applications/aurelix.desktop
       ./usr/share/mime/packages/aurelix.xml
       ./usr/share/icons/hicolor/scalable/apps/aurelix.svg
       ./usr/share/icons/hicolor/48x48/apps/aurelix.png
       ./usr/share/icons/hicolor/256x256/apps/aurelix.png)
endif()
foreach(path ${expected})
  string(FIND "${listing}" " ${path}\n" at)
  if(at EQUAL -1)
    string(APPEND failures "missing ${path}\n")
  endif()
endforeach()
# Files the program writes for its users are never shipped.
foreach(unwanted "Custom.aoi" "\\.am1\n" "\\.am2\n" "_tests\n" "manualpdf" "ui_screenshots")
  if(listing MATCHES "${unwanted}")
    string(APPEND failures "the package holds ${unwanted}\n")
  endif()
endforeach()

run(dpkg-deb -f ${debs} Package Version Architecture Depends)
set(control "${out}")
set(needed "Package: aurelix" libc6 "libstdc\\+\\+6")
if(WITH_UI)
  list(APPEND needed libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins
       fonts-liberation)
endif()
foreach(dep ${needed})
  if(NOT control MATCHES "${dep}")
    string(APPEND failures "the control fields lack ${dep}\n")
  endif()
endforeach()

# Unpacked anywhere, the program finds share/aurelix beside its bin folder.
set(root ${OUT_DIR}/root)
run(dpkg-deb -x ${debs} ${root})
execute_process(COMMAND ${root}/usr/bin/aurelix-cli calc ${root}/usr/share/aurelix/examples/Kontor.adi
                RESULT_VARIABLE rc OUTPUT_VARIABLE calc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT calc MATCHES "\t")
  string(APPEND failures "aurelix-cli calc on the packaged example: ${rc}\n${calc}${err}\n")
endif()
execute_process(COMMAND ${root}/usr/bin/aurelix-cli ducts --length 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE ducts ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT ducts MATCHES "\n.*\n")
  string(APPEND failures "aurelix-cli ducts from the package: ${rc}\n${ducts}${err}\n")
endif()
if(WITH_UI)
  file(READ ${root}/usr/share/applications/aurelix.desktop desktop)
  foreach(line "Exec=aurelix %f" "Icon=aurelix" "MimeType=application/x-aurelix-project;")
    string(FIND "${desktop}" "${line}" at)
    if(at EQUAL -1)
      string(APPEND failures "aurelix.desktop lacks ${line}\n")
    endif()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${debs}:\n${failures}\ncontents:\n${listing}\n${control}")
endif()
file(SIZE ${debs} size)
message(STATUS "${debs}: ${size} bytes\n${control}")
