# SPDX-License-Identifier: MIT
# The tool as scripts meet it: JSON outputs against schema/vantrelxml-cli.schema.json
if(TARGET vantrelxml_cli)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME cli.json_schema
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/cli/json/schema_test.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/schema/vantrelxml-cli.schema.json
      ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cli ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
endif()
# The bash completion: short and long options, addresses of the document.
find_program(VANTRELXML_BASH bash)
if(TARGET vantrelxml_cli AND VANTRELXML_BASH)
  add_test(NAME cli.completion
    COMMAND ${VANTRELXML_BASH} --norc ${CMAKE_CURRENT_SOURCE_DIR}/cli/completion/completion_test.sh
      ${CMAKE_SOURCE_DIR}/tools/share/vantrelxml.bash $<TARGET_FILE:vantrelxml_cli> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cli)
endif()
# diff reading pipes, process substitutions and FIFOs (POSIX shells only).
if(TARGET vantrelxml_cli AND VANTRELXML_BASH AND NOT WIN32)
  add_test(NAME cli.diff_streams
    COMMAND ${VANTRELXML_BASH} --norc ${CMAKE_CURRENT_SOURCE_DIR}/cli/streams/diff_streams_test.sh
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
  set_tests_properties(cli.diff_streams PROPERTIES TIMEOUT 120)
endif()
# diff --batch and apply round trips; the git recipe of docs/cli.md.
find_program(VANTRELXML_GIT git)
if(TARGET vantrelxml_cli AND VANTRELXML_BASH AND NOT WIN32)
  add_test(NAME cli.change_file_round_trip
    COMMAND ${VANTRELXML_BASH} --norc ${CMAKE_CURRENT_SOURCE_DIR}/cli/changes/round_trip_test.sh
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/examples/pump-station.xml
      ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cli/small.xml)
  if(VANTRELXML_GIT)
    add_test(NAME cli.git_recipe
      COMMAND ${VANTRELXML_BASH} --norc ${CMAKE_CURRENT_SOURCE_DIR}/cli/changes/git_recipe_test.sh
        $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/docs/cli.md ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
  endif()
endif()
