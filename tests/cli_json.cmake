# The tool's JSON outputs validate against schema/vantrelxml-cli.schema.json.
if(TARGET vantrelxml_cli)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME cli.json_schema
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/cli/json/schema_test.py
      $<TARGET_FILE:vantrelxml_cli> ${CMAKE_SOURCE_DIR}/schema/vantrelxml-cli.schema.json
      ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cli ${CMAKE_SOURCE_DIR}/examples/pump-station.xml)
endif()
