# SPDX-License-Identifier: MIT
# Runs the C program and its C++ twin on the same document and fails unless
# both print the same lines and save the same file.
foreach(var C_PROGRAM CXX_PROGRAM DOCUMENT WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

foreach(side C CXX)
  execute_process(COMMAND ${EMULATOR} ${${side}_PROGRAM} ${DOCUMENT} ${WORK_DIR}/saved-${side}.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out_${side} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${side} program failed (${rc}): ${err}")
  endif()
  if(NOT EXISTS ${WORK_DIR}/saved-${side}.xml)
    message(FATAL_ERROR "${side} program saved nothing:\n${out_${side}}")
  endif()
  file(READ ${WORK_DIR}/saved-${side}.xml saved_${side} HEX)
endforeach()

# Both sides made real edits: the document loaded and changed.
if(NOT out_C MATCHES "^load 1\n" OR NOT out_C MATCHES "Kestrel Lane" OR NOT out_C MATCHES "\nsave 1\n")
  message(FATAL_ERROR "the edits did not run as planned:\n${out_C}")
endif()
if(NOT out_C STREQUAL out_CXX)
  file(WRITE ${WORK_DIR}/out-C.txt "${out_C}")
  file(WRITE ${WORK_DIR}/out-CXX.txt "${out_CXX}")
  message(FATAL_ERROR "the C and C++ outputs differ: see ${WORK_DIR}/out-C.txt and out-CXX.txt")
endif()
if(NOT saved_C STREQUAL saved_CXX)
  message(FATAL_ERROR "the saved documents differ: ${WORK_DIR}/saved-C.xml and saved-CXX.xml")
endif()
