# AddressSanitizer and UndefinedBehaviorSanitizer, one mechanism for the whole tree.
#
# - vedo_sanitize: an interface target with the flags; the instrumented twins that the normal
#   build makes of the calculation libraries and the model (the "_san"/"_asan" targets) link it.
# - VEDO_SANITIZE=ON builds every target with the same flags, in a build folder of its own.
#   Every executable then carries the run-time options and the leak suppressions below, so
#   ctest needs no environment.
# - VEDO_FUZZ=ON (clang only) adds coverage instrumentation and the fuzz_open target.
option(VEDO_SANITIZE "Build the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VEDO_FUZZ "Build the libFuzzer target fuzz_open (needs clang)" OFF)

set(VEDO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
# Leaks inside system libraries (the display, fonts, OpenGL drivers) that no code of this tree
# can free.
set(VEDO_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
set(VEDO_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${VEDO_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

add_library(vedo_sanitize INTERFACE)
target_compile_options(vedo_sanitize INTERFACE ${VEDO_SANITIZER_FLAGS})
target_link_options(vedo_sanitize INTERFACE -fsanitize=address,undefined)

if(VEDO_SANITIZE)
  add_compile_options(${VEDO_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # The options and the suppressions compiled into every program and test.
  file(READ ${VEDO_LSAN_SUPPRESSIONS} VEDO_LSAN_TEXT)
  set(VEDO_SANITIZER_DEFAULTS ${CMAKE_BINARY_DIR}/SanitizerDefaults.cpp)
  file(CONFIGURE OUTPUT ${VEDO_SANITIZER_DEFAULTS} CONTENT [=[
// Generated from cmake/Sanitizers.cmake and cmake/lsan-suppressions.txt.
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __lsan_default_suppressions() { return R"vedo(@VEDO_LSAN_TEXT@)vedo"; }
]=] @ONLY)
endif()

# Called at the end of the top-level list: the defaults go into every executable (a shared
# library must not export them; the export tests would see them).
function(vedo_add_sanitizer_defaults)
  if(NOT VEDO_SANITIZE)
    return()
  endif()
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${VEDO_SANITIZER_DEFAULTS})
      endif()
    endforeach()
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
  endwhile()
endfunction()

if(VEDO_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(VEDO_FUZZ_TARGETS ON)
  else()
    message(WARNING "VEDO_FUZZ needs clang (CXX=clang++); fuzz_open is not built")
  endif()
endif()

# A shared library is linked with -Wl,--no-undefined so that a missing symbol fails the build,
# not the program that loads it. clang puts the sanitizer runtimes into executables only, so a
# sanitized library built by clang (the *_asan test builds, or every library under
# VEDO_SANITIZE) leaves their symbols to the program: with clang the check is dropped.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(VEDO_NO_UNDEFINED "")
else()
  set(VEDO_NO_UNDEFINED -Wl,--no-undefined)
endif()
