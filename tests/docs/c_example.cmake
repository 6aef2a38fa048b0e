# SPDX-License-Identifier: MIT
# The complete C program of docs/c.md, built from the guide itself and run on
# the example document: it must succeed, print the entry it changed and the
# example's start-up table as the tool reads it, and save the copy.
enable_language(C)
set(_guide ${CMAKE_SOURCE_DIR}/docs/c.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_guide})
file(READ ${_guide} _text)
string(FIND "${_text}" "\n## A complete C program\n" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "docs/c.md has no '## A complete C program'")
endif()
string(SUBSTRING "${_text}" ${_at} -1 _text)
if(NOT _text MATCHES "```c\n([^`]*)```")
  message(FATAL_ERROR "docs/c.md: no C block under '## A complete C program'")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs_c_example.c "${CMAKE_MATCH_1}")
add_executable(vantrelxml_docs_c_example ${CMAKE_CURRENT_BINARY_DIR}/docs_c_example.c)
target_link_libraries(vantrelxml_docs_c_example PRIVATE vantrelxml)
set_target_properties(vantrelxml_docs_c_example PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON)
if(TARGET vantrelxml_cli)
  add_test(NAME docs.c_complete_program
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantrelxml_docs_c_example> -DTOOL=$<TARGET_FILE:vantrelxml_cli>
      -DEXAMPLE=${CMAKE_SOURCE_DIR}/examples/pump-station.xml -DWORK=${CMAKE_CURRENT_BINARY_DIR}/docs-c-example
      -P ${CMAKE_CURRENT_SOURCE_DIR}/docs/run_c_example.cmake)
endif()
