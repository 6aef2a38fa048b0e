# SPDX-License-Identifier: MIT
# A C program built against the installed package, through CMake and
# through pkg-config (tests/consumer_c/run.cmake).
enable_language(C)
set(_consumer_c_flags "")
if(VANTRELXML_SANITIZE)
  set(_consumer_c_flags "-fsanitize=address,undefined")
endif()
add_test(NAME installed_consumer_c
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/consumer_c
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consumer-c-work
    -DC_COMPILER=${CMAKE_C_COMPILER}
    -DC_FLAGS=${_consumer_c_flags}
    -DDOCUMENT=${CMAKE_CURRENT_SOURCE_DIR}/c/fixtures/station.xml
    -DGUIDE=${CMAKE_SOURCE_DIR}/docs/c.md
    -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer_c/run.cmake)
set_tests_properties(installed_consumer_c PROPERTIES TIMEOUT 600)
