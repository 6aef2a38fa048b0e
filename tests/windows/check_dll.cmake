# SPDX-License-Identifier: MIT
# Checks a Windows build's DLL and tool from their import and export tables
# (objdump -p) and the DLL's version resource:
# - the DLL and the tool import from Windows system DLLs only (and the tool
#   from vantrelxml.dll): libstdc++, libgcc, winpthread and pugixml are
#   linked in, so a user drops vantrelxml.dll beside a program and it runs;
# - the DLL exports every C function of vantrelxml_c.h by its plain name
#   (no leading underscore, no @n), exactly the names of vantrelxml.def, and
#   the class;
# - its version resource gives VERSION as file and product version.
# Called by ctest with -DOBJDUMP= -DDLL= -DTOOL= -DHEADER= -DDEF= -DVERSION=
cmake_minimum_required(VERSION 3.25)

# What a program may import: the system's own DLLs.
set(system_dlls kernel32.dll msvcrt.dll user32.dll advapi32.dll shell32.dll ws2_32.dll bcrypt.dll ole32.dll)

function(read_table file out)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump -p ${file} failed (${status})")
  endif()
  set(${out} "${dump}" PARENT_SCOPE)
endfunction()

function(check_imports file allowed)
  read_table(${file} dump)
  string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
  if(NOT lines)
    message(FATAL_ERROR "${file}: no import table found")
  endif()
  foreach(line ${lines})
    string(REGEX REPLACE "^DLL Name: " "" name "${line}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" lower)
    if(NOT lower IN_LIST allowed)
      message(FATAL_ERROR "${file} imports ${name}, which is not a Windows system DLL")
    endif()
  endforeach()
endfunction()

check_imports(${DLL} "${system_dlls}")
check_imports(${TOOL} "${system_dlls};vantrelxml.dll")

# The C functions the header declares, in its order.
file(STRINGS ${HEADER} declarations REGEX "^VX_API ")
set(header_names "")
foreach(line ${declarations})
  if(line MATCHES "[ *](vx_[A-Za-z0-9_]+)\\(")
    list(APPEND header_names ${CMAKE_MATCH_1})
  endif()
endforeach()
file(STRINGS ${DEF} def_lines REGEX "^[ \t]+vx_")
set(def_names "")
foreach(line ${def_lines})
  string(STRIP "${line}" name)
  list(APPEND def_names ${name})
endforeach()
if(NOT header_names STREQUAL def_names)
  message(FATAL_ERROR "vantrelxml.def does not list the header's C functions in their order:\n"
                      "header: ${header_names}\ndef: ${def_names}")
endif()

# Every exported name: after the [Ordinal/Name Pointer] Table heading.
read_table(${DLL} dump)
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at LESS 0)
  message(FATAL_ERROR "${DLL}: no export name table")
endif()
string(SUBSTRING "${dump}" ${at} -1 exports)
string(FIND "${exports}" "\n\n" end)  # the table ends at the first empty line
if(end GREATER 0)
  string(SUBSTRING "${exports}" 0 ${end} exports)
endif()
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${exports}")
set(c_exports "")
set(class_exports 0)
foreach(entry ${entries})
  string(REGEX REPLACE "^\\[ *[0-9]+\\] " "" name "${entry}")
  string(STRIP "${name}" name)
  if(name MATCHES "^_?vx_")
    if(NOT name MATCHES "^vx_[A-Za-z0-9_]+$")
      message(FATAL_ERROR "${DLL} exports a decorated C name: ${name}")
    endif()
    list(APPEND c_exports ${name})
  elseif(name MATCHES "^_ZN10VantrelXML")
    math(EXPR class_exports "${class_exports} + 1")
  elseif(name MATCHES "^_ZN10vantrelxml")
    # the companion interface of VantrelXMLDiagnosis.h (namespace vantrelxml)
  elseif(NOT name MATCHES "^_ZN?K?10VantrelXML|^_ZTV10VantrelXML|^_ZTI10VantrelXML|^_ZTS10VantrelXML")
    message(FATAL_ERROR "${DLL} exports ${name}, which is neither a C function, the class nor the companion interface")
  endif()
endforeach()
list(SORT c_exports)
set(wanted ${header_names})
list(SORT wanted)
if(NOT c_exports STREQUAL wanted)
  message(FATAL_ERROR "the DLL's C exports differ from the header's functions:\nDLL: ${c_exports}\nheader: ${wanted}")
endif()
if(class_exports EQUAL 0)
  message(FATAL_ERROR "${DLL} does not export the VantrelXML class")
endif()

# The version resource: its strings are UTF-16; the fixed part holds the
# numbers themselves.
file(READ ${DLL} bytes HEX)
function(utf16_hex text out)
  string(HEX "${text}" ascii)
  string(REGEX REPLACE "(..)" "\\100" wide "${ascii}")
  set(${out} "${wide}" PARENT_SCOPE)
endfunction()
foreach(key FileVersion ProductVersion)
  utf16_hex("${key}" key_hex)
  utf16_hex("${VERSION}" value_hex)
  # The key, its padding to a 4-byte boundary, then the value.
  if(NOT bytes MATCHES "${key_hex}0000(0000)?${value_hex}")
    message(FATAL_ERROR "${DLL}: no version resource with ${key} ${VERSION}")
  endif()
endforeach()
list(LENGTH c_exports count)
message(STATUS "${DLL}: system DLLs only, ${count} C exports and ${class_exports} of the class, version ${VERSION}")
