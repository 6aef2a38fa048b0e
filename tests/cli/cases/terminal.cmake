# SPDX-License-Identifier: MIT
# Control characters from a document reach a terminal escaped, so that a
# document cannot send escape sequences to it; a pipe gets the bytes.
vx_copy(small.xml)
# U+009B is the one-character CSI of 8-bit terminals; DEL and CSI are
# characters XML allows.
file(READ "${WORK}/small.xml" text)
string(REPLACE ">Test bench<" ">red&#x9B;31m&#x7F;end<" text "${text}")
file(WRITE "${WORK}/hostile.xml" "${text}")

execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/../in_terminal.py" "${WORK}/tty.out"
    "${TOOL}" get hostile.xml tool Project
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
file(READ "${WORK}/tty.out" seen)
if(NOT status EQUAL 0 OR NOT seen STREQUAL "red\\u009B31m\\x7Fend\n")
  message(FATAL_ERROR "on a terminal (status ${status}): '${seen}'")
endif()
execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/../in_terminal.py" "${WORK}/tty.out"
    "${TOOL}" show -e hostile.xml
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
file(READ "${WORK}/tty.out" seen HEX)
if(NOT status EQUAL 0 OR seen MATCHES "c29b" OR seen MATCHES "7f")
  message(FATAL_ERROR "show on a terminal passed a control character (status ${status}): ${seen}")
endif()

# Through a pipe (a file here) the value comes as it is, in UTF-8.
execute_process(COMMAND ${EMULATOR} "${TOOL}" get hostile.xml tool Project WORKING_DIRECTORY "${WORK}"
  OUTPUT_FILE "${WORK}/pipe.out" RESULT_VARIABLE status)
file(READ "${WORK}/pipe.out" piped HEX)
if(NOT status EQUAL 0 OR NOT piped STREQUAL "726564c29b33316d7f656e640a")
  message(FATAL_ERROR "through a pipe (status ${status}): ${piped}")
endif()
