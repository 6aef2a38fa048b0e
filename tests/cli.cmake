# SPDX-License-Identifier: MIT
# End-to-end tests of the vantrelxml tool: every case file under
# tests/cli/cases/ is one test, run by tests/cli/run_case.cmake.
if(NOT TARGET vantrelxml_cli)
  message(FATAL_ERROR "The tests of the vantrelxml tool need the tool, which needs CLI11: run scripts/install-deps")
endif()
# The JSON output is checked by parsing it with Python's json module.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
file(GLOB VANTRELXML_CLI_CASES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/cases/*.cmake)
# The terminal case drives the tool through a POSIX pseudo-terminal.
if(WIN32)
  list(FILTER VANTRELXML_CLI_CASES EXCLUDE REGEX "/terminal\\.cmake$")
endif()
foreach(case ${VANTRELXML_CLI_CASES})
  get_filename_component(name ${case} NAME_WE)
  add_test(NAME cli.${name}
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:vantrelxml_cli>
      -DCASE=${case}
      -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cli
      -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/cli/expected
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/cli-work/${name}
      -DVERSION=${PROJECT_VERSION}
      -DSCHEMA=${PROJECT_SOURCE_DIR}/schema/Vantrel.xsd
      -DPYTHON=${Python3_EXECUTABLE}
      "-DEMULATOR=${VANTRELXML_TEST_EMULATOR}"
      -DWINDOWS=$<BOOL:${WIN32}>
      -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/run_case.cmake)
  # A sanitizer report must not pass for one of the tool's own statuses.
  set_tests_properties(cli.${name} PROPERTIES TIMEOUT 120
    ENVIRONMENT "ASAN_OPTIONS=exitcode=86:detect_leaks=1;UBSAN_OPTIONS=exitcode=87:print_stacktrace=1")
endforeach()
