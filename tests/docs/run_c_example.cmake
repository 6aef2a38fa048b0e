# SPDX-License-Identifier: MIT
# Runs the C program of docs/c.md in a fresh directory holding
# examples/pump-station.xml and checks what it prints against the tool.
#   -DPROGRAM=<program> -DTOOL=<vantrelxml> -DEXAMPLE=<pump-station.xml> -DWORK=<dir>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(COPY "${EXAMPLE}" DESTINATION "${WORK}/examples")
execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND "${TOOL}" table examples/pump-station.xml structure=2/result=StartUp:1/group=Data:1 --csv
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE tool_status OUTPUT_VARIABLE csv)
# The tool's CSV: a header line, then the cells; the program prints the cells
# with blanks between them.
string(FIND "${csv}" "\n" header_end)
math(EXPR header_end "${header_end} + 1")
string(SUBSTRING "${csv}" ${header_end} -1 cells)
string(REPLACE "," " " cells "${cells}")
# The tool writes every number as a float ("10.0"), the program with %g ("10").
string(REGEX REPLACE "\\.0([ \n])" "\\1" cells "${cells}")
set(wanted "Name=Max,Unit=bar = 12.5\n${cells}")
if(NOT status EQUAL 0 OR NOT tool_status EQUAL 0 OR NOT out STREQUAL wanted OR err
   OR NOT EXISTS "${WORK}/pump-station-changed.xml" OR cells STREQUAL "")
  message(FATAL_ERROR "docs/c.md's program: status ${status}\n--- got:\n${out}${err}\n--- wanted:\n${wanted}")
endif()
