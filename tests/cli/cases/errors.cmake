# SPDX-License-Identifier: MIT
# Bad input of every kind: one line on standard error, the right status,
# and the file left alone.
vx_copy(small.xml)
vx_copy(unparsable.xml)
string(ASCII 255 latin1Byte)
string(ASCII 1 controlCharacter)

# Each case: status|pattern of the message|arguments (separated by "~").
set(cases
  "2|bad address 'structure=x': structure Id 'x' is not an integer|get~small.xml~structure=x"
  "2|must begin with tool|get~small.xml~component=Valve:3/group=Curve"
  "2|a component holds no entries of its own|get~small.xml~structure=1/component=Valve:3"
  "2|control groups have no Id|get~small.xml~structure=1/control=Pid:4/group=Gains:1"
  "2|unknown part 'gadget'|get~small.xml~structure=1/gadget=1"
  "2|Id 'x' in 'system=Pressure:x' is not an integer|get~small.xml~structure=1/system=Pressure:x"
  "2|nothing can follow 'tool'|get~small.xml~tool/group=A"
  "2|empty part|get~small.xml~structure=1//system=A"
  "1|^vantrelxml: no structure 9\n$|get~small.xml~structure=9"
  "1|^vantrelxml: no component Valve:9 in structure=1\n$|get~small.xml~structure=1/component=Valve:9/group=Curve"
  "1|^vantrelxml: no group Curve:7 in structure=1/component=Valve:3\n$|get~small.xml~structure=1/component=Valve:3/group=Curve:7"
  "1|^vantrelxml: no group Limits in structure=1/control=Pid:4\n$|get~small.xml~structure=1/control=Pid:4/group=Limits"
  "1|^vantrelxml: no global parameter group Units:5\n$|get~small.xml~global=Units:5"
  "1|^vantrelxml: no system information group Plant\n$|get~small.xml~sysinfo=Plant"
  "1|^vantrelxml: no entry Name=Nope in tool\n$|set~small.xml~tool~Nope~1"
  "1|^vantrelxml: no entry Name=Nope in tool\n$|delete~small.xml~tool~Nope"
  "2|^vantrelxml: missing.xml: no such file or directory\n$|get~missing.xml~tool"
  "2|^unparsable.xml:4:3: the XML text does not parse: |show~unparsable.xml"
  "2|^unparsable.xml:4:3: the XML text does not parse: |set~unparsable.xml~tool~Project~x"
  "2|^vantrelxml: unknown option '--bogus' for show \\(put -- before a value that begins with '-'\\)\n$|show~--bogus~small.xml"
  "2|a subcommand is needed|"
  "2|^vantrelxml: unknown subcommand 'frobnicate' \\(see 'vantrelxml help'\\)\n$|frobnicate~small.xml"
  "2|the value holds U\\+20AC, which ISO-8859-1 cannot hold|set~small.xml~tool~Project~5 €"
  "2|the value holds a control character|set~small.xml~tool~Project~a${controlCharacter}b"
  "2|attribute text holds a control character|add~small.xml~tool~Name=a${controlCharacter}b~x"
  "2|the selector '\\*' only reads|set~small.xml~tool~*~x"
  "2|has more than 2 NAME=VALUE items|get~small.xml~tool~A=1,B=2,C=3"
  "2|item 'B' has no '='|add~small.xml~tool~A=1,B~x"
  "2|'a b' is not an attribute name|add~small.xml~tool~a b=1~x"
  "2|'xmlns' is not an attribute name|add~small.xml~tool~xmlns=urn:x~x"
  "2|not added or deleted|add~small.xml~structure=1~Name=X~1"
  "2|not added or deleted|delete~small.xml~structure=1~Label"
  "2|^vantrelxml: missing VALUE \\(see 'vantrelxml help set'\\)\n$|set~small.xml~tool~Project"
  "2|^vantrelxml: unknown option '-x' for set \\(put -- before a value that begins with '-'\\)\n$|set~small.xml~tool~Owner~-x"
  "2|^vantrelxml: unexpected argument 'extra' for get|get~small.xml~tool~Project~extra"
  "2|names 'Name' twice|add~small.xml~tool~Name=a,Unit=kg,Name=b~x"
  "2|names 'Name' twice|get~small.xml~tool~Name=a,Name=b"
  "2|names 'Name' twice|set~small.xml~tool~Project,Name=b~x"
  "2|^vantrelxml: \\.: is a directory\n$|show~."
  )
# A command line is UTF-16 on Windows, so no argument can hold a byte that
# is not UTF-8 there; and Windows has no /dev/null.
if(NOT WINDOWS)
  list(APPEND cases
    "2|the value is not valid UTF-8|set~small.xml~tool~Project~a${latin1Byte}b"
    "2|^vantrelxml: /dev/null: not a regular file\n$|validate~/dev/null")
endif()
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 status)
  list(GET parts 1 pattern)
  list(LENGTH parts n)
  set(arguments "")
  if(n GREATER 2)
    list(GET parts 2 joined)
    string(REPLACE "~" ";" arguments "${joined}")
  endif()
  vx_run(ARGS ${arguments} STATUS ${status} STDERR "${pattern}")
endforeach()

# None of the refused changes reached the file.
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Test bench\n")
vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")

# Other users and permission bits are POSIX matters.
if(NOT WINDOWS)
  # What the system says for a file the tool may not read, checked as an
  # unprivileged user (root may read anything).
  find_program(SETPRIV setpriv)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  vx_copy(small.xml secret.xml)
  file(CHMOD "${WORK}/secret.xml" PERMISSIONS OWNER_READ OWNER_WRITE)
  set(asOther "")
  if(uid STREQUAL "0" AND SETPRIV)
    set(asOther "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups)
  endif()
  if(NOT uid STREQUAL "0" OR SETPRIV)
    execute_process(COMMAND ${asOther} "${TOOL}" validate secret.xml WORKING_DIRECTORY "${WORK}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2 OR NOT err STREQUAL "vantrelxml: secret.xml: permission denied\n")
      message(FATAL_ERROR "an unreadable file: status ${status}, stderr '${err}'")
    endif()
  endif()
  if(asOther)
    # Readable, but neither it nor its directory may be written by that user.
    vx_copy(small.xml public.xml)
    file(CHMOD "${WORK}/public.xml" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(CHMOD "${WORK}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    execute_process(COMMAND ${asOther} "${TOOL}" set public.xml tool Project x WORKING_DIRECTORY "${WORK}"
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2 OR NOT err STREQUAL "vantrelxml: cannot save public.xml: permission denied\n")
      message(FATAL_ERROR "an unwritable file: status ${status}, stderr '${err}'")
    endif()
  endif()
endif()
