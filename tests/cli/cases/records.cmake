# SPDX-License-Identifier: MIT
# create, remove and copy-structure: every kind of record, through the
# library's own add, delete and copy methods.
vx_copy(small.xml)

# Each new record, then read back; groups of most kinds come with the
# library's default entry Name=Default (value 0), result groups empty.
set(records
  "structure=5|"
  "global=Fluid:2|Default"
  "sysinfo=Plant:1|Default"
  "proginfo=Run:3|Default"
  "structure=5/system=Flow:1|Default"
  "structure=5/component=Pump:1|"
  "structure=5/component=Pump:1/group=Rating|Default"
  "structure=5/component=Pump:1/group=Curve:2|Default"
  "structure=5/control=PID:1|"
  "structure=5/control=PID:1/group=Gains|Default"
  "structure=5/result=Start:1|"
  "structure=5/result=Start:1/group=Data:1|")
foreach(record ${records})
  string(REPLACE "|" ";" parts "${record}")
  list(GET parts 0 address)
  list(LENGTH parts n)
  vx_run(ARGS create small.xml ${address} STATUS 0)
  if(n GREATER 1)
    list(GET parts 1 entry)
    if(entry STREQUAL "Default")
      vx_run(ARGS get -a small.xml ${address} STATUS 0 STDOUT_TEXT "Name=Default  0\n")
    endif()
  endif()
endforeach()
vx_run(ARGS get small.xml structure=5/result=Start/group=Data STATUS 0)
vx_run(ARGS show small.xml STATUS 0 STDOUT_MATCH
  "\nstructure=5 +0 entries\n  system=Flow:1 +1 entry\n  component=Pump:1 +2 groups\n    group=Rating:0 +1 entry\n    group=Curve:2 +1 entry\n  control=PID:1 +1 group\n    group=Gains +1 entry\n  result=Start:1 +1 group\n    group=Data:1 +0 entries\n$")
vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")

# Refused: a record that exists, one without the Id it needs, one whose
# parent is missing, the tool group, a type a document cannot hold.
string(ASCII 1 control)
vx_run(ARGS create small.xml structure=5 STATUS 2 STDERR "^vantrelxml: structure=5 exists already\n$")
vx_run(ARGS create small.xml structure=1/component=Valve:3 STATUS 2 STDERR "component=Valve:3 exists already")
vx_run(ARGS create small.xml structure=5/component=Pump STATUS 2 STDERR "needs an Id")
vx_run(ARGS create small.xml global=Units STATUS 2 STDERR "needs an Id")
vx_run(ARGS create small.xml structure=9/component=Pump:1 STATUS 1 STDERR "^vantrelxml: no structure 9\n$")
vx_run(ARGS create small.xml structure=5/component=Gear:1/group=A STATUS 1
  STDERR "^vantrelxml: no component Gear:1 in structure=5\n$")
vx_run(ARGS create small.xml tool STATUS 2 STDERR "not created")
vx_run(ARGS create small.xml "structure=5/system=A${control}B:3" STATUS 2 STDERR "holds a control character")
vx_run(ARGS create small.xml structure=5/gadget=1 STATUS 2 STDERR "unknown part 'gadget'")

# remove: the record and all it holds.
foreach(address structure=5/component=Pump:1/group=Rating structure=5/control=PID global=Fluid
                structure=5/result=Start:1/group=Data:1 sysinfo=Plant proginfo=Run:3)
  vx_run(ARGS remove small.xml ${address} STATUS 0)
endforeach()
vx_run(ARGS show small.xml STATUS 0 STDOUT_MATCH
  "\nstructure=5 +0 entries\n  system=Flow:1 +1 entry\n  component=Pump:1 +1 group\n    group=Curve:2 +1 entry\n  result=Start:1 +0 groups\n$")
vx_run(ARGS remove small.xml structure=5 STATUS 0)
vx_run(ARGS show small.xml STATUS 0 STDOUT_MATCH "^small.xml: valid, 1 structure\n")
vx_run(ARGS remove small.xml structure=5 STATUS 1 STDERR "^vantrelxml: no structure 5\n$")
vx_run(ARGS remove small.xml tool STATUS 2 STDERR "not removed")

# copy-structure: a new structure with everything the old one holds.
vx_run(ARGS copy-structure small.xml 1 7 -o copy.xml STATUS 0)
vx_run(ARGS get copy.xml structure=7/component=Valve:3/group=Curve Name=Kv,Number=2 STATUS 0 STDOUT_TEXT "9.5\n")
vx_run(ARGS get small.xml structure=7 STATUS 1 STDERR "no structure 7")
vx_run(ARGS copy-structure copy.xml 1 7 STATUS 2 STDERR "^vantrelxml: structure=7 exists already\n$")
vx_run(ARGS copy-structure copy.xml 3 8 STATUS 1 STDERR "^vantrelxml: no structure 3\n$")
vx_run(ARGS copy-structure copy.xml 1 x STATUS 2 STDERR "is not an integer")
