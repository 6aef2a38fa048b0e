# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh prefix, then builds and runs the
# consumer project against that prefix alone, and checks the pkg-config file.
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR CXX_FLAGS EXAMPLES_DIR CXX_COMPILER README)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(f include/VantrelXML.h bin/vantrelxml lib/cmake/VantrelXML/VantrelXMLConfig.cmake lib/pkgconfig/vantrelxml.pc)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_BUILD_TYPE=Debug -DEXAMPLES_DIR=${EXAMPLES_DIR})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
message(STATUS "consumer: ${last_output}")

# The README's example, run where it finds examples/pump-station.xml.
file(COPY ${EXAMPLES_DIR}/pump-station.xml DESTINATION ${WORK_DIR}/run/examples)
execute_process(COMMAND ${WORK_DIR}/build/edit_entry WORKING_DIRECTORY ${WORK_DIR}/run
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Name=Max,Unit=bar = 12.5\n" OR NOT EXISTS ${WORK_DIR}/run/pump-station-changed.xml)
  message(FATAL_ERROR "edit-entry example (${rc}): ${out}${err}")
endif()

# The same program built by the README's CMakeLists.txt, as the README has it.
include(${CMAKE_CURRENT_LIST_DIR}/../docs/guide_block.cmake)
guide_block(${README} "## Using the library" cmake readme_lists)
file(WRITE ${WORK_DIR}/readme-caller/CMakeLists.txt "${readme_lists}")
file(COPY_FILE ${EXAMPLES_DIR}/edit-entry.cpp ${WORK_DIR}/readme-caller/main.cpp)
run(${CMAKE_COMMAND} -S ${WORK_DIR}/readme-caller -B ${WORK_DIR}/readme-caller/build -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_BUILD_TYPE=Debug)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/readme-caller/build)
file(REMOVE ${WORK_DIR}/run/pump-station-changed.xml)
execute_process(COMMAND ${WORK_DIR}/readme-caller/build/setup WORKING_DIRECTORY ${WORK_DIR}/run
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Name=Max,Unit=bar = 12.5\n" OR NOT EXISTS ${WORK_DIR}/run/pump-station-changed.xml)
  message(FATAL_ERROR "the README's CMakeLists.txt built a program that gave (${rc}): ${out}${err}")
endif()

# And by the README's pkg-config commands, with this prefix for theirs. The
# test build's library needs the sanitizers' runtime first in the process;
# it is preloaded into the compiler too, so leaks are not looked for here
# (the builds above look for them in the same program).
guide_block(${README} "## Using the library" sh readme_commands)
string(REPLACE "/opt/vantrelxml" "${prefix}" readme_commands "${readme_commands}")
file(MAKE_DIRECTORY ${WORK_DIR}/readme-pkg-config)
file(COPY_FILE ${EXAMPLES_DIR}/edit-entry.cpp ${WORK_DIR}/readme-pkg-config/main.cpp)
file(COPY ${EXAMPLES_DIR}/pump-station.xml DESTINATION ${WORK_DIR}/readme-pkg-config/examples)
set(preload "")
if(CXX_FLAGS MATCHES "sanitize")
  execute_process(COMMAND ${CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CXX_COMPILER} -print-file-name=libubsan.so OUTPUT_VARIABLE ubsan OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(preload "LD_PRELOAD=${asan}:${ubsan}" "ASAN_OPTIONS=detect_leaks=0")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${preload} bash -e -c "${readme_commands}"
  WORKING_DIRECTORY ${WORK_DIR}/readme-pkg-config RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Name=Max,Unit=bar = 12.5\nName=Max,Unit=bar = 12.5\n")
  message(FATAL_ERROR "the README's pkg-config commands (${rc}):\n${readme_commands}\n${out}${err}")
endif()

# The header alone: copied by itself into an empty include directory, it must
# compile with only that directory and the standard library, and open no
# header but itself and the standard library's. What the standard library
# opens is learnt from a program that includes all of it, so no compiler path
# is written down here.
function(headers_opened source result)
  execute_process(COMMAND ${CXX_COMPILER} -std=c++17 -fsyntax-only -M -MF ${source}.d ${ARGN} ${source}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "does not compile (${rc}): ${source}\n${err}")
  endif()
  file(READ ${source}.d rule)
  string(REPLACE "\\\n" " " rule "${rule}")
  string(REGEX REPLACE "^[^:]*: *" "" rule "${rule}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" rule "${rule}")
  set(headers "")
  foreach(path ${rule})
    if(path AND NOT path STREQUAL source)
      file(REAL_PATH ${path} real)
      list(APPEND headers ${real})
    endif()
  endforeach()
  set(${result} ${headers} PARENT_SCOPE)
endfunction()

set(standard_headers
  algorithm any array atomic bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes climits
  clocale cmath complex condition_variable csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring
  ctime cwchar cwctype deque exception filesystem forward_list fstream functional future initializer_list
  iomanip ios iosfwd iostream istream iterator limits list locale map memory memory_resource mutex new
  numeric optional ostream queue random ratio regex scoped_allocator set shared_mutex sstream stack
  stdexcept streambuf string string_view system_error thread tuple type_traits typeindex typeinfo
  unordered_map unordered_set utility valarray variant vector)
set(standard_source ${WORK_DIR}/standard_library.cpp)
file(WRITE ${standard_source} "")
foreach(header ${standard_headers})
  file(APPEND ${standard_source} "#include <${header}>\n")
endforeach()
headers_opened(${standard_source} standard_library)

# Lists in `result` the headers that `header`, alone in an include directory,
# opens beyond itself and the standard library.
function(foreign_headers header result)
  get_filename_component(name ${header} NAME)
  get_filename_component(stem ${header} NAME_WE)
  set(dir ${WORK_DIR}/header-alone-${stem})
  file(REMOVE_RECURSE ${dir})
  file(COPY ${header} DESTINATION ${dir}/include)
  file(WRITE ${dir}/main.cpp "#include <${name}>\nint main() { return 0; }\n")
  headers_opened(${dir}/main.cpp opened -I${dir}/include)
  file(REAL_PATH ${dir}/include/${name} itself)
  list(REMOVE_ITEM opened ${itself} ${standard_library})
  set(${result} ${opened} PARENT_SCOPE)
endfunction()

foreign_headers(${prefix}/include/VantrelXML.h foreign)
if(foreign)
  message(FATAL_ERROR "the installed VantrelXML.h opens headers of its own:\n${foreign}")
endif()
# The check itself: a header that reaches the XML layer's header must be caught.
file(WRITE ${WORK_DIR}/planted/ReachesPugixml.h "#include <string>\n#include <pugixml.hpp>\n")
foreign_headers(${WORK_DIR}/planted/ReachesPugixml.h planted)
if(NOT planted MATCHES "pugixml.hpp")
  message(FATAL_ERROR "a header that opens pugixml.hpp went unnoticed (found: ${planted})")
endif()

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  run(${PKG_CONFIG} --cflags --libs vantrelxml)
  if(NOT last_output MATCHES "-I[^ ]*/include" OR NOT last_output MATCHES "-lvantrelxml")
    message(FATAL_ERROR "pkg-config gives: ${last_output}")
  endif()
endif()

# The licence: its text in the doc directory, its name in the CMake package
# and in the .pc file.
file(GLOB installed_licence ${prefix}/share/doc/*/LICENSE)
file(READ ${EXAMPLES_DIR}/../LICENSE tree_licence)
if(NOT installed_licence)
  message(FATAL_ERROR "no LICENSE under ${prefix}/share/doc")
endif()
file(READ ${installed_licence} licence_text)
if(NOT licence_text STREQUAL tree_licence)
  message(FATAL_ERROR "the installed ${installed_licence} is not the tree's LICENSE")
endif()
file(STRINGS ${prefix}/lib/pkgconfig/vantrelxml.pc pc_licence REGEX "^License: ")
file(STRINGS ${prefix}/lib/cmake/VantrelXML/VantrelXMLConfig.cmake config_licence REGEX "VantrelXML_LICENSE")
if(NOT pc_licence STREQUAL "License: MIT" OR NOT config_licence MATCHES "\"MIT\"")
  message(FATAL_ERROR "licence not named: .pc '${pc_licence}', CMake package '${config_licence}'")
endif()
