# SPDX-License-Identifier: MIT
# get: one value read through each kind of address, and whole groups.
vx_copy(small.xml)

set(reads
  "tool|Project|Test bench"
  "global=Units:1|Length|1"
  "global=Units|Name=Pressure|1"
  "sysinfo=Site:1|Town|Zürich"
  "proginfo=Build:1|Version|2.0"
  "structure=1|Label|Loop A"
  "structure=1/system=Pressure:2|Max|12.5"
  "structure=1/system=Pressure|Max|12.5"
  "structure=1/component=Valve:3/group=Curve:1|Name=Kv,Number=2|9.5"
  "structure=1/component=Valve/group=Curve|Kv|4.2"
  "structure=1/component=Valve:3/group=Curve:0|Kv|4.2"
  "structure=1/control=Pid:4/group=Gains|Kp|0.8"
  "structure=1/result=Run:1/group=Data:3|Row=2,Column=1|0.5")
foreach(read ${reads})
  string(REPLACE "|" ";" parts "${read}")
  list(GET parts 0 address)
  list(GET parts 1 selector)
  list(GET parts 2 value)
  vx_run(ARGS get small.xml ${address} ${selector} STATUS 0 STDOUT_TEXT "${value}\n")
endforeach()

vx_run(ARGS get small.xml structure=1/system=Pressure:2 Max --attributes STATUS 0
  STDOUT_TEXT "Name=Max,Unit=bar  12.5\n")
vx_run(ARGS get small.xml structure=1/component=Valve:3/group=Curve:1 STATUS 0
  STDOUT_TEXT "Name=Kv,Number=1  4.2\nName=Kv,Number=2  9.5\n")
vx_run(ARGS get small.xml global=Units "*" STATUS 0
  STDOUT_TEXT "Name=Length,Unit=m      1\nName=Pressure,Unit=bar  1\n")

# The library joins a group's entries with ";" and leaves out leading empty
# values; with a ";" inside a value the pieces count right but fall in the
# wrong places. The listing splits them by the document's own entries.
vx_copy(semicolons.xml)
vx_run(ARGS get semicolons.xml tool STATUS 0 STDOUT get-semicolons.txt)
vx_run(ARGS get --json semicolons.xml tool STATUS 0 STDOUT_JSON "[e['value'] for e in d['entries']] == ['', 'x' + chr(59) + 'y', 'z']")
vx_run(ARGS show -e semicolons.xml STATUS 0 STDOUT_MATCH "\n    Name=Empty\n    Name=List   x.y\n    Name=Last   z\n")
