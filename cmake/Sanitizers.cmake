# Hardening builds, off in a normal build.
#   OSTREL_SANITIZE: every library, program and test with AddressSanitizer (leaks included) and
#                    UndefinedBehaviorSanitizer; any finding ends the process with an error.
#   OSTREL_FUZZ:     the libFuzzer targets in fuzz/ (clang only), on the same sanitizers.
option(OSTREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(OSTREL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(OSTREL_SANITIZE OR OSTREL_FUZZ)
  if(MSVC)
    message(FATAL_ERROR "OSTREL_SANITIZE and OSTREL_FUZZ need gcc or clang")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(OSTREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OSTREL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  # Coverage feedback for everything the targets reach; only the targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
