# Installs the build tree into a fresh prefix, then builds and runs the
# consumer project against that prefix alone, and checks the pkg-config file.
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR CXX_FLAGS EXAMPLES_DIR)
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

# The header alone, with nothing but the installed include directory.
file(WRITE ${WORK_DIR}/header_only.cpp "#include <VantrelXML.h>\nint main() { return 0; }\n")
run(c++ -std=c++17 -fsyntax-only -nostdinc++ -isystem /usr/include/c++/12 -isystem /usr/include/x86_64-linux-gnu/c++/12
    -I${prefix}/include ${WORK_DIR}/header_only.cpp)

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  run(${PKG_CONFIG} --cflags --libs vantrelxml)
  if(NOT last_output MATCHES "-I[^ ]*/include" OR NOT last_output MATCHES "-lvantrelxml")
    message(FATAL_ERROR "pkg-config gives: ${last_output}")
  endif()
endif()
