# SPDX-License-Identifier: MIT
# An outside program built against the installed package.
set(_consumer_flags "")
if(VANTRELXML_SANITIZE)
  set(_consumer_flags "-fsanitize=address,undefined")
endif()
add_test(NAME installed_consumer
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/consumer
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consumer-work
    -DCXX_FLAGS=${_consumer_flags}
    -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DEXAMPLES_DIR=${CMAKE_SOURCE_DIR}/examples
    -DREADME=${CMAKE_SOURCE_DIR}/README.md
    -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/run.cmake)
set_tests_properties(installed_consumer PROPERTIES TIMEOUT 600)
