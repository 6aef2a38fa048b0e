# SPDX-License-Identifier: MIT
# Writes the man page of the tool from its own help texts: help2man takes
# the tool's --help, and an include file adds the help of every subcommand,
# the address grammar and the exit statuses once, the examples of
# docs/cli.md's "Common tasks" and SEE ALSO. Called at build time with
#   -DTOOL=<the tool> -DHELP2MAN=<help2man> -DOUT=<vantrelxml.1> -DWORK=<dir>
#   -DEXAMPLES=<docs/cli.md>
cmake_minimum_required(VERSION 3.25)
set(subcommands validate show get set add delete table new create remove copy-structure format diff apply help)

function(tool_output result)
  execute_process(COMMAND "${TOOL}" ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vantrelxml ${ARGN} failed")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# roff: a backslash is written \e, a line beginning with . or ' escaped.
function(roff result text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The texts every subcommand's help repeats, as the tool writes them: the
# status lines that end the tool's own help, the grammar of a group address
# (get's help) and of a record address (create's help).
tool_output(top --help)
if(NOT top MATCHES "\n(FILE '-' is standard input[^\n]*\nExit status:.*)$")
  message(FATAL_ERROR "vantrelxml --help ends without its exit statuses")
endif()
set(status_lines "${CMAKE_MATCH_1}")
tool_output(get_help help get)
string(REPLACE "${status_lines}" "" get_help "${get_help}")
if(NOT get_help MATCHES "\n(ADDRESS names a group of entries:\n.*)$")
  message(FATAL_ERROR "vantrelxml help get has no address grammar")
endif()
set(group_grammar "${CMAKE_MATCH_1}")
tool_output(create_help help create)
if(NOT create_help MATCHES "\n(ADDRESS names a record:\n([^\n]*\n)*)Exit status:")
  message(FATAL_ERROR "vantrelxml help create has no record address grammar")
endif()
set(record_grammar "${CMAKE_MATCH_1}")

set(include "[SUBCOMMANDS]\n")
foreach(sub ${subcommands})
  tool_output(text help ${sub})
  foreach(shared "${status_lines}" "${group_grammar}" "${record_grammar}")
    string(REPLACE "${shared}" "" text "${text}")
  endforeach()
  string(REGEX REPLACE "\n+$" "\n" text "${text}")
  roff(text "${text}")
  string(APPEND include ".SS \"vantrelxml ${sub}\"\n.nf\n${text}.fi\n")
endforeach()

roff(group_grammar "${group_grammar}")
roff(record_grammar "${record_grammar}")
string(APPEND include "[ADDRESSES]\n.nf\n${group_grammar}\n${record_grammar}.fi\n")

# The status lines: what '-' means, then the statuses.
string(REGEX MATCH "^[^\n]*" file_line "${status_lines}")
string(LENGTH "${file_line}\n" skip)
string(SUBSTRING "${status_lines}" ${skip} -1 status_text)
roff(file_line "${file_line}")
roff(status_text "${status_text}")
string(APPEND include "[FILES]\n${file_line}\n"
  "[EXIT STATUS]\n${status_text}\n"
  ".PP\nvalidate, format \\-\\-check and diff say in their own help what 1 means for them.\n")

# EXAMPLES: the shell block of docs/cli.md's "Common tasks", each comment
# line a paragraph of its own, the commands below it as they stand (the
# block holds no ';', which would split a CMake list).
file(READ "${EXAMPLES}" guide)
string(FIND "${guide}" "\n## Common tasks\n" at)
if(at GREATER -1)
  string(SUBSTRING "${guide}" ${at} -1 guide)
endif()
if(at EQUAL -1 OR NOT guide MATCHES "```sh\n([^`]*)```")
  message(FATAL_ERROR "${EXAMPLES} has no shell block under '## Common tasks'")
endif()
string(REPLACE "\n" ";" example_lines "${CMAKE_MATCH_1}")
set(examples "[EXAMPLES]\nRun in a directory that holds a copy of the example document pump\\-station.xml.\n")
foreach(line IN LISTS example_lines)
  if(line MATCHES "^# (.*)$")
    roff(words "${CMAKE_MATCH_1}")
    string(APPEND examples ".PP\n${words}\n")
  elseif(NOT line STREQUAL "")
    roff(command "${line}")
    string(APPEND examples ".RS\n.nf\n${command}\n.fi\n.RE\n")
  endif()
endforeach()
string(APPEND include "${examples}")

string(APPEND include "[SEE ALSO]\n"
  ".BR xmllint (1),\n.BR git-diff (1).\n.PP\n"
  "The guides of the VantrelXML library: docs/cli.md (this tool, with the JSON shapes), "
  "docs/format.md (the document format), docs/compatibility.md (which outputs scripts may rely on); "
  "installed, the licence and the change log are in the package's doc directory.\n")

# The version line: the tool's own, the first line of --version (the
# further lines name the library's fixed texts, which are no version of it).
tool_output(version --version)
string(REGEX MATCH "^[^\n]*" version_line "${version}")

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/subcommands.h2m" "${include}")
execute_process(COMMAND "${HELP2MAN}" --no-info --no-discard-stderr
    "--name=read, check and change tool set-up documents" --section=1
    "--version-string=${version_line}"
    "--include=${WORK}/subcommands.h2m" "--output=${OUT}" "${TOOL}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${err}")
endif()
