# vedo_add_program_tests(<Program> <app library> [INCLUDES dir...] [DEFINITIONS def...]
#                        [DEPENDS target...])
# The tests of a program's window, from the calling folder: <program>_app_tests of tests/*.cpp
# and tests/*.h on the offscreen platform, and <program>_app_gl_tests of tests/gl/*.cpp on the
# xcb platform inside the virtual X server that the test script wraps around ctest (without a
# display they skip visibly). The first has the shared main that names the application
# <Program>, the second the main of the GL tests; both run from the binary folder beside the
# resource modules. DEPENDS (the program, its samples) is built before the first.
function(vedo_add_program_tests program app)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "INCLUDES;DEFINITIONS;DEPENDS")
  string(TOLOWER ${program} lower)
  set(mains ${PROJECT_SOURCE_DIR}/programs/common/window/apptests)
  set(includes ${PROJECT_SOURCE_DIR}/ui/tests ${PROJECT_SOURCE_DIR}/core/tests
    ${PROJECT_SOURCE_DIR}/programs/common/window/tests ${ARG_INCLUDES})

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(sources)
    set(target ${lower}_app_tests)
    add_executable(${target} ${sources} ${mains}/ProgramTestMain.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PRIVATE ${includes})
    target_link_libraries(${target} PRIVATE ${app} vedo_open_harness Qt6::Test GTest::gtest)
    target_compile_definitions(${target} PRIVATE VEDO_PROGRAM_NAME="${program}" ${ARG_DEFINITIONS})
    add_dependencies(${target} vedo_resources ${ARG_DEPENDS})
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${VEDO_BIN_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endif()

  file(GLOB gl_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/gl/*.cpp)
  if(gl_sources)
    set(target ${lower}_app_gl_tests)
    add_executable(${target} ${gl_sources})
    target_include_directories(${target} PRIVATE ${includes})
    target_link_libraries(${target} PRIVATE ${app} vedo_gl_test_main Qt6::Test GTest::gtest)
    add_dependencies(${target} vedo_resources)
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${VEDO_BIN_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# vedo_add_program_samples(<Program> <samples dir> <suffix>)
# The sample projects of a program (<samples dir>/*.<suffix>) copied into the bin folder's
# samples/ beside it, as the target <program>_samples that the program depends on.
function(vedo_add_program_samples program dir suffix)
  string(TOLOWER ${program} lower)
  file(GLOB samples CONFIGURE_DEPENDS ${dir}/*.${suffix})
  set(copies "")
  foreach(sample IN LISTS samples)
    get_filename_component(name ${sample} NAME)
    add_custom_command(OUTPUT ${VEDO_BIN_DIR}/samples/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VEDO_BIN_DIR}/samples
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sample} ${VEDO_BIN_DIR}/samples/${name}
      DEPENDS ${sample})
    list(APPEND copies ${VEDO_BIN_DIR}/samples/${name})
  endforeach()
  add_custom_target(${lower}_samples ALL DEPENDS ${copies})
  add_dependencies(${program} ${lower}_samples)
endfunction()
