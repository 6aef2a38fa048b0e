# SPDX-License-Identifier: MIT
# validate: one verdict per file; the status is the worst of them.
foreach(f small.xml invalid.xml unparsable.xml unknown-element.xml faults.xml foreign.xml)
  vx_copy(${f})
endforeach()

vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")
vx_run(ARGS validate invalid.xml STATUS 1 STDOUT validate-invalid.txt)
vx_run(ARGS validate small.xml invalid.xml STATUS 1 STDOUT_MATCH "^small.xml: valid\ninvalid.xml: not valid\n")

# After the verdict, one FILE:LINE:COLUMN line per fault, in document order,
# naming the record by its address ("?" for a missing type or Id), then the
# count. The library's report comes only with --report, ahead of the faults.
vx_run(ARGS validate faults.xml STATUS 1 STDOUT_TEXT
  "faults.xml: not valid\nfaults.xml:3:4: tool: TypeOfGroup empty\nfaults.xml:5:6: global=Units:?: Id '7a' is not an integer\nfaults.xml:9:4: structure=1: ControlBlock missing\nfaults.xml:11:8: structure=1/component=?:1: TypeOfComponent missing\nfaults.xml:17:10: structure=1/result=Run:2/group=Data:?: Id missing\nfaults.xml:25:10: structure=2/control=Pid:4/group=?: TypeOfGroup empty\nfaults.xml: 6 faults\n")
vx_run(ARGS validate --report invalid.xml STATUS 1 STDOUT validate-invalid-report.txt)
# --max-faults N: the first N located lines, then the count of all; the
# status stays that of the verdict.
foreach(case "0|faults.xml: not valid\nfaults.xml: 6 faults\n"
             "2|faults.xml: not valid\nfaults.xml:3:4: tool: TypeOfGroup empty\nfaults.xml:5:6: global=Units:?: Id '7a' is not an integer\nfaults.xml: 6 faults\n"
             "6|faults.xml: not valid\nfaults.xml:3:4: tool: TypeOfGroup empty\nfaults.xml:5:6: global=Units:?: Id '7a' is not an integer\nfaults.xml:9:4: structure=1: ControlBlock missing\nfaults.xml:11:8: structure=1/component=?:1: TypeOfComponent missing\nfaults.xml:17:10: structure=1/result=Run:2/group=Data:?: Id missing\nfaults.xml:25:10: structure=2/control=Pid:4/group=?: TypeOfGroup empty\nfaults.xml: 6 faults\n"
             "100|faults.xml: not valid\nfaults.xml:3:4: tool: TypeOfGroup empty\nfaults.xml:5:6: global=Units:?: Id '7a' is not an integer\nfaults.xml:9:4: structure=1: ControlBlock missing\nfaults.xml:11:8: structure=1/component=?:1: TypeOfComponent missing\nfaults.xml:17:10: structure=1/result=Run:2/group=Data:?: Id missing\nfaults.xml:25:10: structure=2/control=Pid:4/group=?: TypeOfGroup empty\nfaults.xml: 6 faults\n")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 max)
  list(GET parts 1 expected)
  vx_run(ARGS validate --max-faults ${max} faults.xml STATUS 1 STDOUT_TEXT "${expected}")
endforeach()
vx_run(ARGS validate --max-faults 1 invalid.xml small.xml STATUS 1 STDOUT_TEXT
  "invalid.xml: not valid\ninvalid.xml:9:8: structure=1/system=?:1: TypeOfGroup missing\ninvalid.xml: 1 fault\nsmall.xml: valid\n")
vx_run(ARGS validate --max-faults -1 faults.xml STATUS 2 STDERR "max-faults")
# Standard input is "-", named <stdin> in what is printed.
vx_run(ARGS validate - STDIN faults.xml STATUS 1 STDOUT_MATCH "^<stdin>: not valid\n.*\n<stdin>:11:8: structure=1/component=.*\n<stdin>: 6 faults\n$")
vx_run(ARGS validate - STDIN small.xml STATUS 0 STDOUT_TEXT "<stdin>: valid\n")

# --quiet: nothing printed, the answer is the status.
vx_run(ARGS validate --quiet small.xml STATUS 0)
vx_run(ARGS validate -q faults.xml STATUS 1)
vx_run(ARGS validate -q small.xml missing.xml STATUS 2)

# --json: one document listing every file, every fault as an object, and
# the count; the report only with --report, the faults cut by --max-faults.
vx_run(ARGS validate --json small.xml faults.xml unparsable.xml missing.xml STATUS 2 STDOUT_JSON
  "[f['status'] for f in d['files']] == ['valid', 'not valid', 'error', 'error'] and d['files'][1]['faults'][3] == {'address': 'structure=1/component=?:1', 'element': 'Component', 'attribute': 'TypeOfComponent', 'line': 11, 'column': 8, 'message': 'TypeOfComponent missing'} and d['files'][1]['faults'][2]['attribute'] is None and len(d['files'][1]['faults']) == 6 and d['files'][1]['count'] == 6 and 'report' not in d['files'][1] and d['files'][2]['error']['line'] == 4 and d['files'][3]['error']['message'] == 'no such file or directory'")
vx_run(ARGS validate --json --report --max-faults 2 faults.xml small.xml STATUS 1 STDOUT_JSON
  "d['files'][0]['count'] == 6 and [f['line'] for f in d['files'][0]['faults']] == [3, 5] and d['files'][0]['report'][0] == 'SystemTool: NOT VALID !!!' and d['files'][1]['count'] == 0 and d['files'][1]['faults'] == []")

# Files that do not load: one line each on standard error, status 2, in the
# FILE:LINE:COLUMN: form where the position is known.
vx_run(ARGS validate unparsable.xml STATUS 2
  STDERR "^unparsable.xml:4:3: the XML text does not parse: [^\n]+\n$")
vx_run(ARGS validate unknown-element.xml STATUS 2
  STDERR "^unknown-element.xml:3:4: element 'Vantrel:Gadget' is not allowed[^\n]*\n$")
vx_run(ARGS validate foreign.xml STATUS 2
  STDERR "^foreign.xml:2:2: root element 'v:SystemTool' is not a tool set-up document: namespace 'http://example.org/other', expected 'http://vantrel.org/Vantrel'\n$")
vx_run(ARGS validate missing.xml STATUS 2 STDERR "^vantrelxml: missing.xml: no such file or directory\n$")
vx_run(ARGS validate . STATUS 2 STDERR "^vantrelxml: \\.: is a directory\n$")
# Special files are refused at once: no read that blocks (a FIFO) or never
# ends (/dev/zero). The test's time-out catches a hang.
# (POSIX special files: Windows has neither.)
if(NOT WINDOWS)
  execute_process(COMMAND mkfifo "${WORK}/pipe" RESULT_VARIABLE fifoMade)
  if(fifoMade EQUAL 0)
    vx_run(ARGS validate pipe STATUS 2 STDERR "^vantrelxml: pipe: not a regular file\n$")
  endif()
  vx_run(ARGS validate /dev/zero STATUS 2 STDERR "^vantrelxml: /dev/zero: not a regular file\n$")
endif()
# A file that does not load outweighs one that is not valid.
vx_run(ARGS validate invalid.xml missing.xml small.xml STATUS 2 ANY_STDOUT STDERR "missing.xml")
vx_run(ARGS validate STATUS 2 STDERR "missing FILE")

# Positions are lines and columns of the text, whatever its encoding: a
# UTF-16 and an ISO-8859-1 copy of faults.xml give the same lines as it.
execute_process(COMMAND "${PYTHON}" -c
  "import sys\ntext = open(sys.argv[1], encoding='utf-8').read()\nfor name, codec in (('faults16.xml', 'utf-16'), ('faults-latin1.xml', 'iso-8859-1')):\n    open(name, 'wb').write(text.replace('UTF-8', codec.upper(), 1).replace('Units', 'Ünits').encode(codec))"
  "${WORK}/faults.xml" WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "could not write the re-encoded copies of faults.xml")
endif()
foreach(f faults16.xml faults-latin1.xml)
  vx_run(ARGS validate ${f} STATUS 1 STDOUT_MATCH
    "\n${f}:5:6: global=Ünits:\\?: Id '7a' is not an integer\n.*\n${f}:25:10: structure=2/control=Pid:4/group=\\?: TypeOfGroup empty\n${f}: 6 faults\n$")
endforeach()

# xmllint with the schema names a fault on the same lines as the tool.
find_program(XMLLINT xmllint)
if(XMLLINT AND EXISTS "${SCHEMA}")
  execute_process(COMMAND "${XMLLINT}" --noout --schema "${SCHEMA}" faults.xml WORKING_DIRECTORY "${WORK}"
    ERROR_VARIABLE lint RESULT_VARIABLE lintStatus)
  string(REGEX MATCHALL "faults.xml:[0-9]+: " lintLines "${lint}")
  execute_process(COMMAND ${EMULATOR} "${TOOL}" validate faults.xml WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE ours)
  string(REGEX MATCHALL "faults.xml:[0-9]+:" ourLines "${ours}")
  string(REPLACE ": " ":" lintLines "${lintLines}")
  list(SORT lintLines)
  list(SORT ourLines)
  if(NOT lintStatus EQUAL 3 OR NOT lintLines STREQUAL ourLines)
    message(FATAL_ERROR "xmllint (status ${lintStatus}) names ${lintLines}, the tool ${ourLines}")
  endif()
endif()

# Nor is a device read on standard input.
if(NOT WINDOWS)
  execute_process(COMMAND ${EMULATOR} "${TOOL}" validate - INPUT_FILE /dev/zero WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 2 OR NOT err STREQUAL "vantrelxml: <stdin>: standard input is a device, not a document\n")
    message(FATAL_ERROR "validate - </dev/zero: status ${status}, stderr '${err}'")
  endif()
endif()

# Faults the XML parser lets through are found before the document is bound,
# with their place, whatever the root element.
vx_copy(control-reference.xml)
vx_copy(other-root-fault.xml)
vx_run(ARGS validate control-reference.xml STATUS 2 STDERR
  "^control-reference.xml:4:44: the XML text does not parse: a reference that names no declared entity or no character XML can hold\n$")
vx_run(ARGS validate other-root-fault.xml STATUS 2 STDERR
  "^other-root-fault.xml:3:18: the XML text does not parse: '--' inside a comment\n$")
