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
