# SPDX-License-Identifier: MIT
# Runs one case of the command-line tool's tests: a case file under
# tests/cli/cases/ made of vx_copy() and vx_run() steps, in a fresh work
# directory. Called by ctest with
#   -DTOOL=<the tool> -DCASE=<case file> -DFIXTURES=<tests/fixtures/cli>
#   -DEXPECTED=<tests/cli/expected> -DWORK=<work directory>
#   [-DEMULATOR=<what runs a cross-built tool, a ;-list (Wine)>]
#   [-DWINDOWS=1 when the tool is a Windows program: cases leave out their
#    POSIX-only steps (FIFOs, /dev files, non-UTF-8 arguments)]
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Copies a fixture into the work directory, under its own or a new name.
function(vx_copy fixture)
  set(name "${fixture}")
  if(ARGC GREATER 1)
    set(name "${ARGV1}")
  endif()
  configure_file("${FIXTURES}/${fixture}" "${WORK}/${name}" COPYONLY)
endfunction()

# Fails the case, showing the command and what differed.
function(vx_fail command what got want)
  message(FATAL_ERROR "${command}\n${what}\n--- got:\n${got}\n--- wanted:\n${want}\n---")
endfunction()

# vx_run(ARGS <arguments...> STATUS <exit status>
#        [STDOUT <expected file> | STDOUT_TEXT <text> | STDOUT_MATCH <regex> |
#         STDOUT_JSON <Python expression> | ANY_STDOUT]
#        [STDERR <regex> | STDERR_LINES <regex>] [STDIN <file in the work directory>])
# Runs the tool in the work directory. Standard output must equal the
# expected file or text, or match the regex, or parse as JSON into `d` for
# which the Python expression holds; without any of these it must be
# empty. With STDERR, standard error must be exactly one line matching the
# regex, beginning "vantrelxml: " or, for a message about a place in a file,
# "FILE:LINE[:COLUMN]: "; with STDERR_LINES, any number of lines, matching the regex as a
# whole; without either, standard error must be empty.
function(vx_run)
  cmake_parse_arguments(R "ANY_STDOUT" "STATUS;STDOUT;STDOUT_TEXT;STDOUT_MATCH;STDOUT_JSON;STDERR;STDERR_LINES;STDIN"
    "ARGS" ${ARGN})
  set(input /dev/null)
  if(DEFINED R_STDIN)
    set(input "${WORK}/${R_STDIN}")
  endif()
  # Through files, which keep the bytes (the variables would lose CRs).
  execute_process(COMMAND ${EMULATOR} "${TOOL}" ${R_ARGS} WORKING_DIRECTORY "${WORK}" INPUT_FILE "${input}"
    OUTPUT_FILE "${WORK}/.stdout" ERROR_FILE "${WORK}/.stderr" RESULT_VARIABLE status)
  file(READ "${WORK}/.stdout" out)
  file(READ "${WORK}/.stdout" outHex HEX)
  file(READ "${WORK}/.stderr" err)
  string(REPLACE ";" " " command "vantrelxml ${R_ARGS}")

  if(NOT status STREQUAL "${R_STATUS}")
    vx_fail("${command}" "exit status ${status}, wanted ${R_STATUS}" "${out}${err}" "")
  endif()

  if(DEFINED R_STDOUT)
    file(READ "${EXPECTED}/${R_STDOUT}" want)
    file(READ "${EXPECTED}/${R_STDOUT}" wantHex HEX)
    if(NOT outHex STREQUAL wantHex)
      vx_fail("${command}" "standard output differs from ${R_STDOUT}" "${out}" "${want}")
    endif()
  elseif(DEFINED R_STDOUT_TEXT)
    # Compared byte for byte: reading text would drop carriage returns.
    string(HEX "${R_STDOUT_TEXT}" wantHex)
    if(NOT outHex STREQUAL wantHex)
      vx_fail("${command}" "standard output differs" "${out}" "${R_STDOUT_TEXT}")
    endif()
  elseif(DEFINED R_STDOUT_MATCH)
    if(NOT out MATCHES "${R_STDOUT_MATCH}")
      vx_fail("${command}" "standard output does not match" "${out}" "${R_STDOUT_MATCH}")
    endif()
  elseif(DEFINED R_STDOUT_JSON)
    execute_process(COMMAND "${PYTHON}" -c
      "import json, sys\nd = json.load(open(sys.argv[1], encoding='utf-8'))\nif not (${R_STDOUT_JSON}): sys.exit('does not hold: ' + repr(d))"
      "${WORK}/.stdout" RESULT_VARIABLE jsonStatus ERROR_VARIABLE jsonError)
    if(NOT jsonStatus EQUAL 0)
      vx_fail("${command}" "standard output is not JSON for which ${R_STDOUT_JSON}" "${out}\n${jsonError}" "")
    endif()
  elseif(NOT R_ANY_STDOUT AND NOT out STREQUAL "")
    vx_fail("${command}" "standard output should be empty" "${out}" "")
  endif()

  if(DEFINED R_STDERR)
    string(REGEX MATCHALL "\n" ends "${err}")
    list(LENGTH ends lines)
    if(NOT lines EQUAL 1 OR NOT err MATCHES "\n$" OR NOT err MATCHES "^(vantrelxml: |[^:\n]+:[0-9]+(:[0-9]+)?: )")
      vx_fail("${command}" "standard error should be one line beginning 'vantrelxml: ' or 'FILE:LINE: '"
        "${err}" "${R_STDERR}")
    endif()
    if(NOT err MATCHES "${R_STDERR}")
      vx_fail("${command}" "standard error does not match" "${err}" "${R_STDERR}")
    endif()
  elseif(DEFINED R_STDERR_LINES)
    if(NOT err MATCHES "${R_STDERR_LINES}")
      vx_fail("${command}" "standard error does not match" "${err}" "${R_STDERR_LINES}")
    endif()
  elseif(NOT err STREQUAL "")
    vx_fail("${command}" "standard error should be empty" "${err}" "")
  endif()
endfunction()

# vx_file_contains(<file in the work directory> <text> [NOT])
function(vx_file_contains name text)
  file(READ "${WORK}/${name}" content)
  string(FIND "${content}" "${text}" at)
  if(ARGV2 STREQUAL "NOT")
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name} should not hold '${text}'")
    endif()
  elseif(at EQUAL -1)
    message(FATAL_ERROR "${name} should hold '${text}':\n${content}")
  endif()
endfunction()

include("${CASE}")
