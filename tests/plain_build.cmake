# SPDX-License-Identifier: MIT
# The README's plain library build, its three commands as they stand (a
# second build of the whole project, four compilers at a time), and what it
# installs. The parts the README's table makes optional are expected where
# this build has them too (known once every directory is read, hence the
# generator expressions).
add_test(NAME installed_plain_build
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DREADME=${CMAKE_SOURCE_DIR}/README.md
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/plain-build-work
    -DVERSION=${PROJECT_VERSION}
    -DWITH_TOOL=$<TARGET_EXISTS:vantrelxml_cli>
    -DWITH_MAN=$<TARGET_EXISTS:vantrelxml_man>
    -DWITH_PYTHON=$<TARGET_EXISTS:vantrelxml_python>
    -DWITH_DOTNET=$<TARGET_EXISTS:vantrelxml_dotnet>
    -P ${CMAKE_CURRENT_SOURCE_DIR}/plain_build/run.cmake)
set_tests_properties(installed_plain_build PROPERTIES TIMEOUT 900 PROCESSORS 4)
