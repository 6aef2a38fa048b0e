# SPDX-License-Identifier: MIT
# set, add and delete change the file in place (or write -o OUT), and a
# second run reads the change back.
vx_copy(small.xml)

# One edit through every kind of group, each read back.
set(edits
  "tool|Project"
  "global=Units:1|Length"
  "sysinfo=Site:1|Town"
  "proginfo=Build:1|Version"
  "structure=1|Label"
  "structure=1/system=Pressure:2|Max"
  "structure=1/component=Valve:3/group=Curve:1|Name=Kv,Number=2"
  "structure=1/control=Pid:4/group=Gains|Kp"
  "structure=1/result=Run:1/group=Data:3|Row=2,Column=1")
foreach(edit ${edits})
  string(REPLACE "|" ";" parts "${edit}")
  list(GET parts 0 address)
  list(GET parts 1 selector)
  vx_run(ARGS set small.xml ${address} ${selector} "changed ${address}" STATUS 0)
  vx_run(ARGS get small.xml ${address} ${selector} STATUS 0 STDOUT_TEXT "changed ${address}\n")
endforeach()
vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")

# Values cross as UTF-8 and are stored as UTF-8.
vx_run(ARGS set small.xml tool Project Größe STATUS 0)
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Größe\n")
vx_file_contains(small.xml ">Größe<")

# A value that begins with "-" is a value, not an option.
vx_run(ARGS set small.xml structure=1/system=Pressure:2 Max -- -3.5 STATUS 0)
vx_run(ARGS get small.xml structure=1/system=Pressure:2 Max STATUS 0 STDOUT_TEXT "-3.5\n")

# add, then delete the same entry.
vx_run(ARGS add small.xml structure=1/system=Pressure:2 Name=Min,Unit=bar 1.5 STATUS 0)
vx_run(ARGS get small.xml structure=1/system=Pressure:2 Min -a STATUS 0 STDOUT_TEXT "Name=Min,Unit=bar  1.5\n")
vx_run(ARGS delete small.xml structure=1/system=Pressure:2 Name=Min STATUS 0)
vx_run(ARGS get small.xml structure=1/system=Pressure:2 Min STATUS 1
  STDERR "^vantrelxml: no entry Name=Min in structure=1/system=Pressure:2\n$")
vx_run(ARGS add small.xml structure=1/result=Run:1/group=Data:3 Row=3,Column=1 1 STATUS 0)
vx_run(ARGS get small.xml structure=1/result=Run:1/group=Data:3 Row=3,Column=1 STATUS 0 STDOUT_TEXT "1\n")

# Markup characters in attributes and values survive the round trip.
vx_run(ARGS add small.xml tool "Name=Odd,Note=a<b&\"c\"" "x < y & z" STATUS 0)
vx_run(ARGS get small.xml tool "Note=a<b&\"c\"" STATUS 0 STDOUT_TEXT "x < y & z\n")
vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")

# -o writes the change elsewhere and leaves FILE as it was.
vx_run(ARGS set small.xml tool Project other -o out.xml STATUS 0)
vx_run(ARGS get out.xml tool Project STATUS 0 STDOUT_TEXT "other\n")
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Größe\n")
vx_run(ARGS set small.xml tool Project other -o no-such-dir/out.xml STATUS 2
  STDERR "^vantrelxml: cannot save no-such-dir/out.xml: directory no-such-dir: no such file or directory\n$")
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Größe\n")

# A document that is not valid can still be changed; the change is saved and
# the status tells that the document is not valid.
vx_copy(invalid.xml)
vx_run(ARGS add invalid.xml tool Name=Note checked STATUS 1 STDERR "^vantrelxml: invalid.xml: the document is not valid")
vx_run(ARGS get invalid.xml tool Note STATUS 1 STDOUT_TEXT "checked\n" STDERR "not valid")
