# SPDX-License-Identifier: MIT
# The Windows DLL as a user gets it: its imports, exports and version
# resource (tests/windows/check_dll.cmake). Windows builds only.
if(NOT CMAKE_OBJDUMP)
  message(FATAL_ERROR "the DLL check needs objdump for the target (binutils-mingw-w64)")
endif()
add_test(NAME windows_dll
  COMMAND ${CMAKE_COMMAND}
    -DOBJDUMP=${CMAKE_OBJDUMP}
    -DDLL=$<TARGET_FILE:vantrelxml>
    -DTOOL=$<TARGET_FILE:vantrelxml_cli>
    -DHEADER=${PROJECT_SOURCE_DIR}/include/vantrelxml_c.h
    -DDEF=${PROJECT_SOURCE_DIR}/src/c_interface/vantrelxml.def
    -DVERSION=${PROJECT_VERSION}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/check_dll.cmake)
