# SPDX-License-Identifier: MIT
# Compiler flags of this project, carried by interface targets instead of
# global settings, so a parent project that adds this one as a subdirectory
# keeps its own flags:
#   vantrelxml_warnings    the warning set this code is kept clean under
#                          (vantrelxml_test_warnings: the same for tests/)
#                          (errors with VANTRELXML_WERROR=ON)
#   vantrelxml_sanitizers  AddressSanitizer + UBSan (VANTRELXML_SANITIZE) or
#                          ThreadSanitizer (VANTRELXML_TSAN), compile and link
# vantrelxml_apply_build_flags() attaches both to every target defined under
# this project's source tree, so a new target cannot be left out; it runs by
# itself at the end of the top directory (a deferred call, see the bottom of
# this file), after every add_subdirectory wherever it stands.

if(VANTRELXML_SANITIZE AND VANTRELXML_TSAN)
  message(FATAL_ERROR "VANTRELXML_SANITIZE and VANTRELXML_TSAN cannot be combined: "
                      "AddressSanitizer and ThreadSanitizer do not run in one program")
endif()

set(VANTRELXML_WARNING_FLAGS "")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  list(APPEND VANTRELXML_WARNING_FLAGS
    -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align -Wformat=2
    -Wimplicit-fallthrough -Wmisleading-indentation -Wextra-semi)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND VANTRELXML_WARNING_FLAGS -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wredundant-decls)
  endif()
  if(VANTRELXML_WERROR)
    list(APPEND VANTRELXML_WARNING_FLAGS -Werror)
  endif()
elseif(MSVC)
  list(APPEND VANTRELXML_WARNING_FLAGS /W4)
  if(VANTRELXML_WERROR)
    list(APPEND VANTRELXML_WARNING_FLAGS /WX)
  endif()
endif()
add_library(vantrelxml_warnings INTERFACE)
# The set is for C++ (several of its flags do not exist for C); the C
# programs of the C interface's tests carry their own C99 warning set.
target_compile_options(vantrelxml_warnings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${VANTRELXML_WARNING_FLAGS}>")

# The tests name the parameter of their test-name generators `info`, as
# GoogleTest's INSTANTIATE_TEST_SUITE_P names its own, and reuse short local
# names in nested scopes; -Wshadow stays off for them until they are renamed.
set(VANTRELXML_TEST_WARNING_FLAGS ${VANTRELXML_WARNING_FLAGS})
list(REMOVE_ITEM VANTRELXML_TEST_WARNING_FLAGS -Wshadow)
add_library(vantrelxml_test_warnings INTERFACE)
target_compile_options(vantrelxml_test_warnings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${VANTRELXML_TEST_WARNING_FLAGS}>")

add_library(vantrelxml_sanitizers INTERFACE)
if(VANTRELXML_SANITIZE)
  target_compile_options(vantrelxml_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(vantrelxml_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(VANTRELXML_TSAN)
  target_compile_options(vantrelxml_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vantrelxml_sanitizers INTERFACE -fsanitize=thread)
endif()

# Every target that compiles or links code in `directory` and the directories
# below it, except those of projects brought in from outside this source tree.
function(vantrelxml_apply_build_flags directory)
  set(tests_dir ${PROJECT_SOURCE_DIR}/tests)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(source_dir ${target} SOURCE_DIR)
      cmake_path(IS_PREFIX tests_dir ${source_dir} NORMALIZE is_test)
      if(is_test)
        set(warnings vantrelxml_test_warnings)
      else()
        set(warnings vantrelxml_warnings)
      endif()
      # BUILD_INTERFACE: the flags are this build's, never part of the
      # installed package's targets.
      target_link_libraries(${target} PRIVATE
        $<BUILD_INTERFACE:${warnings}> $<BUILD_INTERFACE:vantrelxml_sanitizers>)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} NORMALIZE inside)
    if(inside)
      vantrelxml_apply_build_flags(${subdirectory})
    endif()
  endforeach()
endfunction()

# Once the directory that included this file is done, every target exists.
cmake_language(DEFER CALL vantrelxml_apply_build_flags ${CMAKE_CURRENT_SOURCE_DIR})
