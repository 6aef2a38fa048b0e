# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh prefix, moves the prefix elsewhere and
# runs the binding's test program beside the installed assembly with nothing
# in the environment (no MONO_PATH, no LD_LIBRARY_PATH): the assembly must
# find the library of its own prefix by itself. Only the sanitizers' runtime
# is preloaded in a sanitizer build (PRELOAD).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
set(staged "${WORK_DIR}/staged")
set(prefix "${WORK_DIR}/moved/opt")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${staged}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}/moved")
file(RENAME "${staged}" "${prefix}")

set(dotnet "${prefix}/${LIBDIR}/dotnet")
foreach(f Vantrel.Xml.dll Vantrel.Xml.xml Vantrel.Xml.dll.config)
  if(NOT EXISTS "${dotnet}/${f}")
    message(FATAL_ERROR "not installed: ${LIBDIR}/dotnet/${f}")
  endif()
endforeach()
file(READ "${dotnet}/Vantrel.Xml.dll.config" map)
if(NOT map MATCHES "target=\"\\.\\./libvantrelxml\\.so\\.[0-9]+\"")
  message(FATAL_ERROR "the installed dllmap does not point one directory up:\n${map}")
endif()

# An application deployed beside the installed assembly.
file(COPY "${TESTS}" "${prefix}/share/vantrelxml/examples/pump-station.xml" DESTINATION "${dotnet}")
get_filename_component(program "${TESTS}" NAME)
execute_process(COMMAND env -i ${PRELOAD} "${MONO}" "${dotnet}/${program}" "${HEADER}" "${dotnet}/pump-station.xml"
                        "${WORK_DIR}/run"
  WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the binding's tests from the moved prefix: status ${status}\n${out}${err}")
endif()

# The commands of docs/dotnet.md that compile and run a program against an
# install, as the guide has them but with this prefix for theirs, on the
# guide's first program.
include(${CMAKE_CURRENT_LIST_DIR}/../../../tests/docs/guide_block.cmake)
guide_block("${GUIDE}" "## Building and installing" sh commands)
guide_block("${GUIDE}" "## Documents, groups and entries" csharp program_text)
string(REPLACE "/opt/vantrelxml/lib" "${prefix}/${LIBDIR}" commands "${commands}")
set(guide_run "${WORK_DIR}/guide")
file(MAKE_DIRECTORY "${guide_run}")
file(WRITE "${guide_run}/Program.cs" "${program_text}")
file(COPY "${prefix}/share/vantrelxml/examples/pump-station.xml" DESTINATION "${guide_run}")
execute_process(COMMAND env -i "PATH=$ENV{PATH}" ${PRELOAD} bash -e -c "${commands}"
  WORKING_DIRECTORY "${guide_run}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Peak = 180\n")
  message(FATAL_ERROR "docs/dotnet.md's commands from the moved prefix: status ${status}\n${commands}\n${out}${err}")
endif()
