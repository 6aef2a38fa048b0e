# SPDX-License-Identifier: MIT
# ctest's names stay short enough to read in `make test`'s output: no name
# over 80 characters.
add_test(NAME names.ctest_names_are_short
  COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DLIMIT=80
    -P ${CMAKE_CURRENT_SOURCE_DIR}/names/short_names.cmake)
