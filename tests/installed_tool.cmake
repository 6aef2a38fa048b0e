# SPDX-License-Identifier: MIT
# The installed tool run from a prefix that is no system directory, with a
# clean environment: it must find its library by itself.
if(TARGET vantrelxml_cli)
  add_test(NAME installed_tool
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${CMAKE_BINARY_DIR}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/installed-tool-work
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DVERSION=${PROJECT_VERSION}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/installed_tool.cmake)
  set_tests_properties(installed_tool PROPERTIES TIMEOUT 300)
endif()
