# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh prefix, moves the prefix elsewhere,
# and runs the tool there with nothing in the environment: no PATH, no
# LD_LIBRARY_PATH. Called with -DBUILD_DIR -DWORK_DIR -DLIBDIR -DVERSION.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
set(staged "${WORK_DIR}/staged")
set(prefix "${WORK_DIR}/moved/opt")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${staged}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
# A relative RPATH keeps working wherever the prefix goes.
file(MAKE_DIRECTORY "${WORK_DIR}/moved")
file(RENAME "${staged}" "${prefix}")

foreach(f bin/vantrelxml share/man/man1/vantrelxml.1 share/bash-completion/completions/vantrelxml
          share/vantrelxml/examples/pump-station.xml)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

function(run_installed expected)
  execute_process(COMMAND env -i "${prefix}/bin/vantrelxml" ${ARGN} WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "installed vantrelxml ${ARGN}: status ${status}\n${out}${err}")
  endif()
endfunction()
run_installed("^vantrelxml ${VERSION}\n" --version)
run_installed("^[^\n]*pump-station.xml: valid\n$" validate "${prefix}/share/vantrelxml/examples/pump-station.xml")
set(example "${prefix}/share/vantrelxml/examples/pump-station.xml")
run_installed("^[^\n]*pump-station.xml: valid, 2 structures\n" show "${example}")
run_installed("^{\"documents\":\\[{\"file\":" show --json "${example}")
run_installed("^Pump station" get "${example}" tool Project)
run_installed("^$" format --check "${example}")
run_installed("^$" diff "${example}" "${example}")
run_installed("\nUsage: vantrelxml diff " help diff)

# The man page is the tool's own help, subcommands included.
file(READ "${prefix}/share/man/man1/vantrelxml.1" man)
foreach(text "vantrelxml 1" "copy-structure" "Exit status")
  string(FIND "${man}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the man page lacks '${text}'")
  endif()
endforeach()
# The completion script loads in bash and offers the subcommands.
find_program(BASH bash)
if(BASH)
  execute_process(COMMAND "${BASH}" --norc -c
      "source '${prefix}/share/bash-completion/completions/vantrelxml'; COMP_WORDS=(vantrelxml cop); COMP_CWORD=1; _vantrelxml; echo \"\${COMPREPLY[*]}\""
    OUTPUT_VARIABLE offered RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT offered STREQUAL "copy-structure\n")
    message(FATAL_ERROR "completion offered '${offered}' (status ${status})")
  endif()
endif()
