# SPDX-License-Identifier: MIT
# The address syntax on a document with awkward names: escaped types, an
# omitted Id, a group without an Id, repeated Ids, values the library hands
# out unconverted.
vx_copy(odd.xml)

set(reads
  # a type holding "/" and ":" is named with backslashes
  "structure=1/system=In\\/Out\\:x:2|Flow|3"
  "structure=1/system=In\\/Out\\:x|Flow|3"
  # a component group without an Id: Id 0 or no Id take the first of its type
  "structure=1/component=Vessel:1/group=Geometry:0|Volume|500"
  "structure=1/component=Vessel/group=Geometry|Volume|500"
  # of two groups with the same type and Id the first is reached
  "sysinfo=Site:1|Town|Zürich"
  # stored UTF-8 that ISO-8859-1 cannot hold comes out unchanged
  "sysinfo=Site:1|Price|5 €"
  # an empty value
  "structure=1/system=Pressure:1|Min|")
foreach(read ${reads})
  string(REPLACE "|" ";" parts "${read}")
  list(GET parts 0 address)
  list(GET parts 1 selector)
  list(LENGTH parts n)
  set(value "")
  if(n GREATER 2)
    list(GET parts 2 value)
  endif()
  vx_run(ARGS get odd.xml ${address} ${selector} STATUS 0 STDOUT_TEXT "${value}\n")
endforeach()

vx_run(ARGS get odd.xml structure=1/system=In/Out:2 STATUS 2 STDERR "bad address")
vx_run(ARGS get odd.xml "structure=1/system=In\\/Out:2" STATUS 1
  STDERR "^vantrelxml: no system group In\\\\/Out:2 in structure=1\n$")
# Entries that hold ";" are listed one by one all the same.
vx_run(ARGS get odd.xml sysinfo=Site STATUS 0 STDOUT get-odd-site.txt)
# A result group read without entries takes its first one.
vx_run(ARGS add odd.xml structure=1/result=Run:1/group=Data:1 Row=1,Column=1 5 STATUS 0)
vx_run(ARGS get odd.xml structure=1/result=Run:1/group=Data:1 STATUS 0 STDOUT_TEXT "Row=1,Column=1  5\n")
