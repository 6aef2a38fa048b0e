# SPDX-License-Identifier: MIT
# What both MinGW-w64 toolchain files share; VANTRELXML_MINGW_TRIPLE names
# the target (i686-w64-mingw32 or x86_64-w64-mingw32).
set(CMAKE_C_COMPILER ${VANTRELXML_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTRELXML_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTRELXML_MINGW_TRIPLE}-windres)
# The compiler's own files, and the prefix that scripts/build-windows-deps
# fills with pugixml, GoogleTest and CLI11 for this target.
set(CMAKE_FIND_ROOT_PATH /usr/${VANTRELXML_MINGW_TRIPLE})
if(DEFINED VANTRELXML_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VANTRELXML_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread go into each DLL and program, so that
# they need the system's DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Debian's wine starts 32- and 64-bit programs alike (a 64-bit program
# needs a 64-bit prefix, a 32-bit one a prefix that has the 32-bit parts).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
