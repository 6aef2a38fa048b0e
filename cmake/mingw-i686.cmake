# SPDX-License-Identifier: MIT
# Cross-build for Windows (i686) with Debian's MinGW-w64 compilers, the
# posix-thread variant (std::thread and std::mutex need it). Programs run
# under Wine (CMAKE_CROSSCOMPILING_EMULATOR), so ctest runs them as on Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VANTRELXML_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWCommon.cmake)
