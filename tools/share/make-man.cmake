# Writes the man page of the tool from its own help texts: help2man takes
# the tool's --help and --version, and an include file adds the help of
# every subcommand. Called at build time with
#   -DTOOL=<the tool> -DHELP2MAN=<help2man> -DOUT=<vantrelxml.1> -DWORK=<dir>
cmake_minimum_required(VERSION 3.25)
set(subcommands validate show get set add delete table new create remove copy-structure format diff help)
set(include "[SUBCOMMANDS]\n")
foreach(sub ${subcommands})
  execute_process(COMMAND "${TOOL}" help ${sub} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vantrelxml help ${sub} failed")
  endif()
  # roff: a backslash is written \e, a line beginning with . or ' escaped.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
  string(APPEND include ".SS \"vantrelxml ${sub}\"\n.nf\n${text}.fi\n")
endforeach()
string(APPEND include "[SEE ALSO]\nThe documentation of the VantrelXML library: docs/cli.md in its sources.\n")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/subcommands.h2m" "${include}")
execute_process(COMMAND "${HELP2MAN}" --no-info --no-discard-stderr
    "--name=read, check and change tool set-up documents" --section=1
    "--include=${WORK}/subcommands.h2m" "--output=${OUT}" "${TOOL}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${err}")
endif()
