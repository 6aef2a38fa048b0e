# SPDX-License-Identifier: MIT
# Options that exclude each other are refused with status 2, both named,
# whichever order they come in; a refused argument is named as typed.
vx_copy(small.xml)
foreach(case
    "get;--json;-a;small.xml;tool;Project|--attributes and --json exclude each other.*help get"
    "get;--attributes;--json;small.xml;tool;Project|--attributes and --json exclude each other.*help get"
    "format;--check;-o;out.xml;small.xml|--check and --output exclude each other.*help format"
    "format;-o;-;--check;small.xml|--check and --output exclude each other.*help format"
    "validate;--quiet;--json;small.xml|--quiet and --json exclude each other.*help validate"
    "validate;--json;-q;small.xml|--quiet and --json exclude each other.*help validate"
    "copy-structure;small.xml;2;x|TO 'x' is not an integer"
    "copy-structure;small.xml;one;3|FROM 'one' is not an integer")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts message)
  vx_run(ARGS ${parts} STATUS 2 STDERR "^vantrelxml: ${message}")
endforeach()
if(EXISTS "${WORK}/out.xml")
  message(FATAL_ERROR "a refused format wrote out.xml")
endif()
