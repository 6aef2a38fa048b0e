# SPDX-License-Identifier: MIT
# Runs the README's plain library build (configure, build, install) as the
# README writes it, with a scratch build directory for build/lib and a
# scratch prefix for /opt/vantrelxml, from the source tree as `-S .` wants;
# then checks that the prefix holds what the README's next paragraph says
# the build installs. Called with -DSOURCE_DIR -DREADME -DWORK_DIR -DVERSION
# and -DWITH_TOOL, -DWITH_MAN, -DWITH_PYTHON, -DWITH_DOTNET (1 or 0): the
# optional parts that must be there too.
cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR README WORK_DIR VERSION WITH_TOOL WITH_MAN WITH_PYTHON WITH_DOTNET)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(build "${WORK_DIR}/build")
set(prefix "${WORK_DIR}/prefix")

include(${CMAKE_CURRENT_LIST_DIR}/../docs/guide_block.cmake)
guide_block("${README}" "A plain library build" sh commands)
foreach(place "build/lib" "/opt/vantrelxml")
  if(NOT commands MATCHES "${place}")
    message(FATAL_ERROR "the README's plain build no longer names ${place}:\n${commands}")
  endif()
endforeach()
string(REPLACE "build/lib" "${build}" commands "${commands}")
string(REPLACE "/opt/vantrelxml" "${prefix}" commands "${commands}")
execute_process(COMMAND bash -e -c "${commands}" WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE rc OUTPUT_FILE "${WORK_DIR}/build.log" ERROR_FILE "${WORK_DIR}/build.log")
if(NOT rc EQUAL 0)
  file(READ "${WORK_DIR}/build.log" log)
  message(FATAL_ERROR "the README's plain build failed (${rc}):\n${commands}\n${log}")
endif()

# The paragraph after the commands: the headers, the shared library, the
# CMake package with its target, the pkg-config file, the schema and the
# examples; then whatever of the table this build found.
set(optional "")
if(WITH_TOOL)
  list(APPEND optional bin/vantrelxml share/bash-completion/completions/vantrelxml)
endif()
if(WITH_MAN)
  list(APPEND optional share/man/man1/vantrelxml.1)
endif()
if(WITH_PYTHON)
  list(APPEND optional lib/python3/dist-packages/vantrelxml/__init__.py)
endif()
if(WITH_DOTNET)
  list(APPEND optional lib/dotnet/Vantrel.Xml.dll)
endif()
set(missing "")
foreach(f include/VantrelXML.h include/VantrelXMLDiagnosis.h include/vantrelxml_c.h lib/libvantrelxml.so
          lib/cmake/VantrelXML/VantrelXMLConfig.cmake lib/pkgconfig/vantrelxml.pc share/vantrelxml/Vantrel.xsd
          share/vantrelxml/examples/pump-station.xml share/vantrelxml/examples/edit-entry.cpp ${optional})
  if(NOT EXISTS "${prefix}/${f}")
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the README's plain build did not install: ${missing}")
endif()
file(GLOB targets_files "${prefix}/lib/cmake/VantrelXML/*Targets.cmake")
set(exported "")
foreach(f ${targets_files})
  file(READ "${f}" text)
  string(APPEND exported "${text}")
endforeach()
if(NOT exported MATCHES "add_library\\(VantrelXML::vantrelxml SHARED IMPORTED\\)")
  message(FATAL_ERROR "the installed CMake package defines no shared VantrelXML::vantrelxml")
endif()

foreach(query modversion libs)
  execute_process(COMMAND env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig pkg-config --${query} vantrelxml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(APPEND pkg_config "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config --${query} on the installed vantrelxml.pc (${rc}): ${err}")
  endif()
endforeach()
# The .pc file finds its prefix from where it lies: -L must lead to lib/.
if(pkg_config MATCHES "^${VERSION}\n-L([^ \n]+) -lvantrelxml")
  file(REAL_PATH "${CMAKE_MATCH_1}" libdir)
  file(REAL_PATH "${prefix}/lib" wanted)
endif()
if(NOT libdir OR NOT libdir STREQUAL wanted)
  message(FATAL_ERROR "the installed vantrelxml.pc gives:\n${pkg_config}")
endif()
# The tool, where built, runs from the prefix with nothing in the environment.
if(WITH_TOOL)
  execute_process(COMMAND env -i "${prefix}/bin/vantrelxml" validate "${prefix}/share/vantrelxml/examples/pump-station.xml"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "pump-station.xml: valid\n$")
    message(FATAL_ERROR "the installed tool (${rc}): ${out}${err}")
  endif()
endif()
message(STATUS "the README's plain build installs what the README lists in ${prefix}")
