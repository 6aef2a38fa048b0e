# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh prefix, then builds the C consumer
# against that prefix twice, through the CMake package and through
# pkg-config, and runs both on one document.
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR C_COMPILER C_FLAGS DOCUMENT GUIDE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(expected "Name=Max,Unit=bar = 12.5\n")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
if(NOT EXISTS ${prefix}/include/vantrelxml_c.h)
  message(FATAL_ERROR "not installed: include/vantrelxml_c.h")
endif()

# Through the CMake package.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=${C_FLAGS}" -DCMAKE_BUILD_TYPE=Debug)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer_c ${DOCUMENT})
if(NOT last_output STREQUAL expected)
  message(FATAL_ERROR "CMake-built C consumer printed: ${last_output}")
endif()

# Through the CMakeLists.txt of docs/c.md, as the guide has it.
include(${CMAKE_CURRENT_LIST_DIR}/../docs/guide_block.cmake)
guide_block(${GUIDE} "# The C interface" cmake guide_lists)
file(WRITE ${WORK_DIR}/guide-caller/CMakeLists.txt "${guide_lists}")
file(COPY_FILE ${SOURCE_DIR}/main.c ${WORK_DIR}/guide-caller/main.c)
run(${CMAKE_COMMAND} -S ${WORK_DIR}/guide-caller -B ${WORK_DIR}/guide-caller/build -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=${C_FLAGS}" -DCMAKE_BUILD_TYPE=Debug)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/guide-caller/build)
run(${WORK_DIR}/guide-caller/build/setup ${DOCUMENT})
if(NOT last_output STREQUAL expected)
  message(FATAL_ERROR "the C consumer built by docs/c.md's CMakeLists.txt printed: ${last_output}")
endif()

# Through the pkg-config command of docs/c.md, as the guide has it (the
# test build's library needs the sanitizers' runtime first in the process).
guide_block(${GUIDE} "# The C interface" sh guide_command)
file(MAKE_DIRECTORY ${WORK_DIR}/guide-pkg-config)
file(COPY_FILE ${SOURCE_DIR}/main.c ${WORK_DIR}/guide-pkg-config/main.c)
set(preload "")
if(C_FLAGS MATCHES "sanitize")
  execute_process(COMMAND ${C_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${C_COMPILER} -print-file-name=libubsan.so OUTPUT_VARIABLE ubsan OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(preload "LD_PRELOAD=${asan}:${ubsan}")
endif()
run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig bash -e -c "${guide_command}"
    WORKING_DIRECTORY ${WORK_DIR}/guide-pkg-config)
run(${CMAKE_COMMAND} -E env ${preload} LD_LIBRARY_PATH=${prefix}/lib ${WORK_DIR}/guide-pkg-config/a.out ${DOCUMENT})
if(NOT last_output STREQUAL expected)
  message(FATAL_ERROR "the C consumer built by docs/c.md's pkg-config command printed: ${last_output}")
endif()

# Through pkg-config, with nothing but its flags.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(${PKG_CONFIG} --cflags vantrelxml)
string(STRIP "${last_output}" cflags)
run(${PKG_CONFIG} --libs vantrelxml)
string(STRIP "${last_output}" libs)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
separate_arguments(extra UNIX_COMMAND "${C_FLAGS}")
run(${C_COMPILER} -std=c99 -Wall -Wextra -pedantic -Werror ${extra} ${cflags} ${SOURCE_DIR}/main.c
    -o ${WORK_DIR}/consumer_c_pkgconfig ${libs} -Wl,-rpath,${prefix}/lib)
run(${WORK_DIR}/consumer_c_pkgconfig ${DOCUMENT})
if(NOT last_output STREQUAL expected)
  message(FATAL_ERROR "pkg-config-built C consumer printed: ${last_output}")
endif()
