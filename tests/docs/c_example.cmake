# SPDX-License-Identifier: MIT
# The complete C program of docs/c.md, built from the guide itself and run on
# the example document: it must succeed, print the entry it changed and the
# example's start-up table as the tool reads it, and save the copy.
enable_language(C)
set(_guide ${CMAKE_SOURCE_DIR}/docs/c.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_guide})
file(READ ${_guide} _text)
set(_text_whole "${_text}")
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

# The fragments of docs/c.md, each the body of a function of one program
# that runs them in turn under the test build's sanitizers; where a fragment
# uses `doc` without making it, the function gives it the example loaded.
set(_fragments "")
# (semicolons would split CMake's list of blocks: they stand aside meanwhile)
string(REPLACE ";" "<semicolon>" _text_whole "${_text_whole}")
string(REGEX MATCHALL "<!-- example: run by docs\\.c_fragments[^>]*-->\n```c\n[^`]*```" _blocks "${_text_whole}")
set(_count 0)
set(_calls "")
foreach(_block IN LISTS _blocks)
  string(REGEX REPLACE "^[^\n]*\n```c\n" "" _body "${_block}")
  string(REGEX REPLACE "```$" "" _body "${_body}")
  string(REPLACE "<semicolon>" ";" _body "${_body}")
  math(EXPR _count "${_count} + 1")
  if(_body MATCHES "vx_document_new")
    set(_prologue "    (void)document;\n")
    set(_epilogue "")
  else()
    set(_prologue "    vx_document *doc = vx_document_new();\n    if (vx_iLoad_XML_File(doc, \"\", document) < 0) return 1;\n")
    set(_epilogue "    vx_document_free(doc);\n")
  endif()
  string(APPEND _fragments "static int fragment${_count}(const char *document) {\n${_prologue}${_body}${_epilogue}    return 0;\n}\n\n")
  string(APPEND _calls "    if (fragment${_count}(argv[1]) != 0) return ${_count};\n")
endforeach()
if(_count LESS 2)
  message(FATAL_ERROR "docs/c.md: ${_count} blocks marked to be run by docs.c_fragments, 2 expected")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs_c_fragments.c
  "/* Made by tests/docs/c_example.cmake from the fragments of docs/c.md. */\n"
  "#include <stdlib.h>\n#include <string.h>\n\n#include \"vantrelxml_c.h\"\n\n${_fragments}"
  "int main(int argc, char **argv) {\n    if (argc != 2) return 100;\n${_calls}    return 0;\n}\n")
add_executable(vantrelxml_docs_c_fragments ${CMAKE_CURRENT_BINARY_DIR}/docs_c_fragments.c)
target_link_libraries(vantrelxml_docs_c_fragments PRIVATE vantrelxml)
set_target_properties(vantrelxml_docs_c_fragments PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON)
add_test(NAME docs.c_fragments COMMAND vantrelxml_docs_c_fragments ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
