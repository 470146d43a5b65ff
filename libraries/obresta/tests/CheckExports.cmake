# cmake -DLIBRARY=<path> -P CheckExports.cmake
# Fails unless the dynamic symbol table defines exactly the twenty C exports (besides
# the entries the tool chain itself adds) and the library is linked -Bsymbolic.
cmake_policy(VERSION 3.25)
set(expected
  Calculate Calculate_B2B CreateConnectionMy CreateConnectionYour CreateObresta
  CreateObrestaB2B CreatePlateMy CreatePlateYour DeleteObresta DeleteObrestaB2B
  GetResultsDbl GetResultsInt GetWartosc1 SetParam SetParamDbl SetParamDblOne
  SetParamDbl_B2B SetParamInt SetParamInt_B2B SetParam_B2B)
set(toolchain_entries _init _fini _edata _end __bss_start)

execute_process(COMMAND nm -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) ([^ @]+)")
    set(kind ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(name IN_LIST toolchain_entries)
      continue()
    endif()
    if(name IN_LIST expected AND NOT kind STREQUAL "T")
      message(FATAL_ERROR "${name} is exported as '${kind}', not as a function")
    endif()
    list(APPEND found ${name})
  endif()
endforeach()
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  list(REMOVE_ITEM found ${expected})
  message(FATAL_ERROR "exported symbols differ.\nExtra: ${found}\nFull listing:\n${listing}")
endif()

execute_process(COMMAND readelf -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "SYMBOLIC")
  message(FATAL_ERROR "${LIBRARY} is not linked with -Bsymbolic")
endif()
message(STATUS "exactly the twenty exports, bound symbolically")
