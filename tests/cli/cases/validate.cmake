# validate: one verdict per file; the status is the worst of them.
foreach(f small.xml invalid.xml unparsable.xml unknown-element.xml faults.xml foreign.xml)
  vx_copy(${f})
endforeach()

vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")
vx_run(ARGS validate invalid.xml STATUS 1 STDOUT validate-invalid.txt)
vx_run(ARGS validate small.xml invalid.xml STATUS 1 STDOUT_MATCH "^small.xml: valid\ninvalid.xml: not valid\n")

# After the report, one FILE:LINE:COLUMN line per fault, in document order,
# naming the record by its address ("?" for a missing type or Id).
vx_run(ARGS validate faults.xml STATUS 1 STDOUT_MATCH
  "\nfaults.xml:3:4: tool: TypeOfGroup empty\nfaults.xml:5:6: global=Units:\\?: Id '7a' is not an integer\nfaults.xml:9:4: structure=1: ControlBlock missing\nfaults.xml:11:8: structure=1/component=\\?:1: TypeOfComponent missing\nfaults.xml:17:10: structure=1/result=Run:2/group=Data:\\?: Id missing\nfaults.xml:25:10: structure=2/control=Pid:4/group=\\?: TypeOfGroup empty\n$")
# Standard input is "-", named <stdin> in what is printed.
vx_run(ARGS validate - STDIN faults.xml STATUS 1 STDOUT_MATCH "^<stdin>: not valid\n.*\n<stdin>:11:8: structure=1/component=")
vx_run(ARGS validate - STDIN small.xml STATUS 0 STDOUT_TEXT "<stdin>: valid\n")

# --quiet: nothing printed, the answer is the status.
vx_run(ARGS validate --quiet small.xml STATUS 0)
vx_run(ARGS validate -q faults.xml STATUS 1)
vx_run(ARGS validate -q small.xml missing.xml STATUS 2)

# --json: one document listing every file, every fault as an object.
vx_run(ARGS validate --json small.xml faults.xml unparsable.xml missing.xml STATUS 2 STDOUT_JSON
  "[f['status'] for f in d['files']] == ['valid', 'not valid', 'error', 'error'] and d['files'][1]['faults'][3] == {'address': 'structure=1/component=?:1', 'element': 'Component', 'attribute': 'TypeOfComponent', 'line': 11, 'column': 8, 'message': 'TypeOfComponent missing'} and d['files'][1]['faults'][2]['attribute'] is None and len(d['files'][1]['faults']) == 6 and d['files'][2]['error']['line'] == 4 and d['files'][3]['error']['message'] == 'no such file or directory'")

# Files that do not load: one line each on standard error, status 2, in the
# FILE:LINE:COLUMN: form where the position is known.
vx_run(ARGS validate unparsable.xml STATUS 2
  STDERR "^unparsable.xml:4:3: the XML text does not parse: [^\n]+\n$")
vx_run(ARGS validate unknown-element.xml STATUS 2
  STDERR "^unknown-element.xml:3:4: element 'Vantrel:Gadget' is not allowed[^\n]*\n$")
vx_run(ARGS validate foreign.xml STATUS 2
  STDERR "^foreign.xml:2:2: not a tool set-up document: root element in namespace 'http://example.org/other', expected 'http://vantrel.org/Vantrel'\n$")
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
    "\n${f}:5:6: global=Ünits:\\?: Id '7a' is not an integer\n.*\n${f}:25:10: structure=2/control=Pid:4/group=\\?: TypeOfGroup empty\n$")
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
