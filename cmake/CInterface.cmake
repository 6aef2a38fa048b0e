# SPDX-License-Identifier: MIT
# The C interface: its functions are compiled into the shared library with
# the rest of src/; its header is installed beside the C++ one, so the CMake
# package and the pkg-config file serve C callers through the same include
# directory.
install(FILES ${PROJECT_SOURCE_DIR}/include/vantrelxml_c.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
