# SPDX-License-Identifier: MIT
# Configures, builds and tests the parent project in tests/subproject/, then
# checks that the sanitizer options are refused together.
foreach(var SOURCE_DIR PROJECT_DIR WORK_DIR CONSUMER_MAIN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/parent -DCMAKE_BUILD_TYPE=Debug
    -DVANTRELXML_SOURCE=${PROJECT_DIR} -DCONSUMER_MAIN=${CONSUMER_MAIN} -DVANTRELXML_PYTHON=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/parent --parallel 4)
# The parent's test set holds its one test: none of the library's own.
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/parent -N)
if(NOT last_output MATCHES "Total Tests: 1\n")
  message(FATAL_ERROR "the parent's test set is not its own:\n${last_output}")
endif()
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/parent --output-on-failure)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR}/both-sanitizers
    -DVANTRELXML_SANITIZE=ON -DVANTRELXML_TSAN=ON
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "cannot be combined")
  message(FATAL_ERROR "SANITIZE and TSAN together were not refused (${rc}):\n${out}\n${err}")
endif()
