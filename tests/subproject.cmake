# SPDX-License-Identifier: MIT
# The project built as a static subdirectory of another project.
add_test(NAME subproject
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/subproject
    -DPROJECT_DIR=${PROJECT_SOURCE_DIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/subproject-work
    -DCONSUMER_MAIN=${CMAKE_CURRENT_SOURCE_DIR}/consumer/main.cpp
    -P ${CMAKE_CURRENT_SOURCE_DIR}/subproject/run.cmake)
set_tests_properties(subproject PROPERTIES TIMEOUT 600)
