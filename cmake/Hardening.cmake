# Builds for finding faults: AddressSanitizer with UndefinedBehaviorSanitizer (any fault ends
# the program), and the libFuzzer targets of fuzz/ (clang; they carry both sanitizers too).
option(AURELIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(AURELIX_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

if(AURELIX_SANITIZE OR AURELIX_FUZZ)
  set(aurelix_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)
  add_compile_options(${aurelix_sanitizers})
  add_link_options(${aurelix_sanitizers})
endif()

if(AURELIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "AURELIX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # The libraries are instrumented for the fuzzer; only the targets link its main().
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
