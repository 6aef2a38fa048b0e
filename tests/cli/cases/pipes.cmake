# SPDX-License-Identifier: MIT
# Pipes and scripts: "-" is standard input for FILE and standard output for
# -o; several files where a command reads many; write errors on standard
# output are reported, not lost.
vx_copy(small.xml)
vx_copy(invalid.xml)

# Standard input, loaded as the text the tool read.
vx_run(ARGS get - tool Project STDIN small.xml STATUS 0 STDOUT_TEXT "Test bench\n")
vx_run(ARGS show - STDIN small.xml STATUS 0 STDOUT_MATCH "^<stdin>: valid, 1 structure\ntool \\(ToolSetup\\)")
vx_run(ARGS get - tool STDIN invalid.xml STATUS 1 ANY_STDOUT
  STDERR "^vantrelxml: <stdin>: the document is not valid")
vx_copy(unparsable.xml)
vx_run(ARGS get - tool STDIN unparsable.xml STATUS 2 STDERR "^<stdin>:4:3: the XML text does not parse")

# A change read from standard input goes to standard output; -o - writes
# there from a file, leaving the file alone.
vx_run(ARGS set - tool Project piped STDIN small.xml STATUS 0 STDOUT_MATCH
  "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n.*>piped</Vantrel:Parameter>")
vx_run(ARGS set small.xml tool Project out -o - STATUS 0 STDOUT_MATCH ">out</Vantrel:Parameter>")
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Test bench\n")
vx_run(ARGS new - STATUS 0 STDOUT_MATCH "^<\\?xml .*<Vantrel:SystemToolGroup TypeOfGroup=\"ToolSetup\"")
if(EXISTS "${WORK}/-")
  message(FATAL_ERROR "new - wrote a file named '-'")
endif()

# show takes several files, one outline after the other.
vx_run(ARGS show small.xml invalid.xml STATUS 1
  STDOUT_MATCH "^small.xml: valid, 1 structure\n.*\n\ninvalid.xml: not valid, 1 structure\n"
  STDERR "^vantrelxml: invalid.xml: the document is not valid")
vx_run(ARGS show small.xml missing.xml STATUS 2 STDOUT_MATCH "^small.xml: valid" STDERR "missing.xml: no such file")

# table -o writes the table to a file.
vx_run(ARGS table --csv small.xml structure=1/result=Run/group=Data -o cells.csv STATUS 0)
file(READ "${WORK}/cells.csv" cells HEX)
string(HEX "Time [s],\"p, abs [bar]\"\r\n0.0,1.01\r\n0.5,3.4\r\n" wanted)
if(NOT cells STREQUAL wanted)
  message(FATAL_ERROR "table -o wrote:\n${cells}")
endif()
vx_run(ARGS table small.xml structure=1/result=Run/group=Data -o no-such-dir/cells.txt STATUS 2
  STDERR "^vantrelxml: cannot write no-such-dir/cells.txt: directory no-such-dir: no such file or directory\n$")

# A full device on standard output: status 2 and the reason, for every
# command that prints.
if(EXISTS /dev/full AND NOT WINDOWS)
  foreach(command "show;small.xml" "get;small.xml;tool;Project" "get;small.xml;global=Units"
                  "table;--csv;small.xml;structure=1/result=Run/group=Data" "validate;small.xml"
                  "get;--json;small.xml;tool")
    execute_process(COMMAND ${EMULATOR} "${TOOL}" ${command} WORKING_DIRECTORY "${WORK}"
      OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 2 OR NOT err MATCHES "^vantrelxml: cannot write standard output: no space left on device\n$")
      message(FATAL_ERROR "vantrelxml ${command} > /dev/full: status ${status}, stderr:\n${err}")
    endif()
  endforeach()
endif()
