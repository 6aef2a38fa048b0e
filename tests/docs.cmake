# SPDX-License-Identifier: MIT
# The generators of the HTML reference (`make docs` runs them, then Doxygen).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME docs.reference_generators
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/generators_test.py ${CMAKE_SOURCE_DIR})
if(TARGET vantrelxml_cli)
  # The common tasks of docs/cli.md, which are also the man page's examples.
  add_test(NAME docs.cli_common_tasks
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_shell_examples.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml
      ${CMAKE_SOURCE_DIR}/docs/cli.md "Common tasks")
  # The README's tour of the tool, with the example where the README has it.
  add_test(NAME docs.readme_tool_commands
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_shell_examples.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml
      ${CMAKE_SOURCE_DIR}/README.md "The command-line tool" examples/pump-station.xml)
endif()
if(TARGET vantrelxml_man)
  add_test(NAME docs.man_page
    COMMAND ${CMAKE_COMMAND} -DMAN=${CMAKE_BINARY_DIR}/tools/vantrelxml.1 -DVERSION=${PROJECT_VERSION}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/docs/man_page_check.cmake)
endif()
include(${CMAKE_CURRENT_SOURCE_DIR}/docs/c_example.cmake)
add_test(NAME docs.readme_example_is_built
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/readme_example_test.py ${CMAKE_SOURCE_DIR})
# The ctypes example of docs/c.md, against the shared library.
get_target_property(_docs_library_type vantrelxml TYPE)
if(TARGET vantrelxml_cli AND _docs_library_type STREQUAL "SHARED_LIBRARY")
  add_test(NAME docs.c_ctypes_example
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_python_example.py ${CMAKE_SOURCE_DIR}/docs/c.md
      $<TARGET_FILE_DIR:vantrelxml> $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
  if(VANTRELXML_SANITIZE)
    # Python is not built with the sanitizers: their runtime goes first.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE _docs_asan OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
      OUTPUT_VARIABLE _docs_ubsan OUTPUT_STRIP_TRAILING_WHITESPACE)
    set_tests_properties(docs.c_ctypes_example PROPERTIES
      ENVIRONMENT "LD_PRELOAD=${_docs_asan}:${_docs_ubsan};ASAN_OPTIONS=detect_leaks=0")
  endif()
  # The ctypes example of docs/windows.md: its calls are the same on Linux.
  add_test(NAME docs.windows_ctypes_example
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_windows_ctypes.py ${CMAKE_SOURCE_DIR}/docs/windows.md
      $<TARGET_FILE:vantrelxml> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
  if(VANTRELXML_SANITIZE)
    set_tests_properties(docs.windows_ctypes_example PROPERTIES
      ENVIRONMENT "LD_PRELOAD=${_docs_asan}:${_docs_ubsan};ASAN_OPTIONS=detect_leaks=0")
  endif()
endif()
# The schema commands of docs/format.md (the generator, xmllint on the example
# and on the fixtures), on a scratch copy of what they read.
find_program(VANTRELXML_XMLLINT xmllint)
if(VANTRELXML_XMLLINT)
  add_test(NAME docs.format_commands
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_shell_blocks.py docs.format_commands
      ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/docs/format.md
      scripts/gen-schema.py src/model/Vocabulary.def schema examples/pump-station.xml tests/fixtures/schema)
endif()
# Every fenced example of the README and docs/*.md names the test that runs
# it, or why none does; the sample sessions of docs/cli.md are run and their
# output compared.
add_test(NAME docs.examples_accounted_for
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/examples_accounted.py ${CMAKE_SOURCE_DIR})
if(TARGET vantrelxml_cli)
  set(_docs_xmllint "")
  if(VANTRELXML_XMLLINT)
    set(_docs_xmllint ${VANTRELXML_XMLLINT} ${CMAKE_SOURCE_DIR}/schema/Vantrel.xsd)
  endif()
  add_test(NAME docs.xml_examples
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/check_xml_examples.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/docs/format.md ${_docs_xmllint})
  add_test(NAME docs.cli_synopsis
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/check_synopsis.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/docs/cli.md)
  add_test(NAME docs.cli_sessions
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_transcripts.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml ${CMAKE_SOURCE_DIR}/docs/cli.md
      ${CMAKE_SOURCE_DIR}/tests/fixtures/docs)
endif()
# The README's pip commands, with a scratch home (a whole build of the
# module, on four processors).
add_test(NAME docs.readme_python_install
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_readme_pip.py ${CMAKE_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/examples/pump-station.xml ${PROJECT_VERSION} $<TARGET_EXISTS:vantrelxml_python>)
set_tests_properties(docs.readme_python_install PROPERTIES SKIP_RETURN_CODE 77 PROCESSORS 4 TIMEOUT 900)
