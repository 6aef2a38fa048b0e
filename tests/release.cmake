# SPDX-License-Identifier: MIT
# The release script: every place that states the version agrees in this
# tree (the built tool included), and planted disagreements are named.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(_release_tool "")
if(TARGET vantrelxml_cli)
  set(_release_tool --tool $<TARGET_FILE:vantrelxml_cli>)
endif()
add_test(NAME release.versions_agree
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/release-tag --check ${_release_tool})
if(TARGET vantrelxml_cli)
  add_test(NAME release.planted_disagreements
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/release/release_tag_test.py
      ${CMAKE_SOURCE_DIR} $<TARGET_FILE:vantrelxml_cli>)
endif()
add_test(NAME release.spdx_heads
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/release/spdx_heads_test.py ${CMAKE_SOURCE_DIR})
