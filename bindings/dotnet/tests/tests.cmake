# SPDX-License-Identifier: MIT
# The binding's tests: the C# test program (both levels, lifetime, threads),
# the examples of docs/dotnet.md, the installed assembly in a moved prefix,
# and the NuGet package.

set(VANTRELXML_DOTNET_TESTS_EXE ${VANTRELXML_DOTNET_OUT}/BindingTests.exe)
file(GLOB VANTRELXML_DOTNET_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cs)
add_custom_command(OUTPUT ${VANTRELXML_DOTNET_TESTS_EXE}
  COMMAND ${VANTRELXML_MCS} -nologo -target:exe -warn:4 -warnaserror+ -r:${VANTRELXML_DOTNET_DLL}
          -r:System.Core.dll -out:${VANTRELXML_DOTNET_TESTS_EXE} ${VANTRELXML_DOTNET_TEST_SOURCES}
  DEPENDS ${VANTRELXML_DOTNET_TEST_SOURCES} ${VANTRELXML_DOTNET_DLL}
  COMMENT "BindingTests.exe (mcs)")
add_custom_target(vantrelxml_dotnet_tests ALL DEPENDS ${VANTRELXML_DOTNET_TESTS_EXE})

# Mono is not built with the sanitizers: their runtime must come first, and
# the runtime's own allocations at exit are not the library's leaks.
set(VANTRELXML_DOTNET_TEST_ENV "")
if(VANTRELXML_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
    OUTPUT_VARIABLE ubsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND VANTRELXML_DOTNET_TEST_ENV "LD_PRELOAD=${asan_runtime}:${ubsan_runtime}" "ASAN_OPTIONS=detect_leaks=0")
endif()

add_test(NAME dotnet_binding
  COMMAND ${VANTRELXML_MONO} ${VANTRELXML_DOTNET_TESTS_EXE} ${PROJECT_SOURCE_DIR}/include/vantrelxml_c.h
          ${PROJECT_SOURCE_DIR}/examples/pump-station.xml ${CMAKE_CURRENT_BINARY_DIR}/binding-work)
set_tests_properties(dotnet_binding PROPERTIES ENVIRONMENT "${VANTRELXML_DOTNET_TEST_ENV}" TIMEOUT 300)

add_test(NAME dotnet_docs
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/doc_examples.py
          ${PROJECT_SOURCE_DIR}/docs/dotnet.md ${VANTRELXML_MCS} ${VANTRELXML_MONO} ${VANTRELXML_DOTNET_OUT}
          ${PROJECT_SOURCE_DIR}/examples/pump-station.xml ${CMAKE_CURRENT_BINARY_DIR}/docs-work)
set_tests_properties(dotnet_docs PROPERTIES ENVIRONMENT "${VANTRELXML_DOTNET_TEST_ENV}" TIMEOUT 300)

add_test(NAME dotnet_installed
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/installed-work
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR} -DMONO=${VANTRELXML_MONO} -DTESTS=${VANTRELXML_DOTNET_TESTS_EXE}
    -DHEADER=${PROJECT_SOURCE_DIR}/include/vantrelxml_c.h "-DPRELOAD=${VANTRELXML_DOTNET_TEST_ENV}"
    -DGUIDE=${PROJECT_SOURCE_DIR}/docs/dotnet.md
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/installed.cmake)
set_tests_properties(dotnet_installed PROPERTIES TIMEOUT 300)

add_test(NAME dotnet_package
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_check.py
          ${PROJECT_SOURCE_DIR}/scripts/dotnet-package.py ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
          ${CMAKE_CURRENT_BINARY_DIR}/package-work)
set_tests_properties(dotnet_package PROPERTIES TIMEOUT 300)

# The generator refuses a C header, function table or class header that have
# drifted apart, instead of leaving a C function without its C# method.
add_test(NAME dotnet_generator
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/generator_check.py
          ${PROJECT_SOURCE_DIR}/scripts/gen-dotnet-raw.py ${VANTRELXML_DOTNET_GENERATOR_INPUTS}
          ${CMAKE_CURRENT_BINARY_DIR}/generator-work)
set_tests_properties(dotnet_generator PROPERTIES TIMEOUT 300)

# The C# examples of the README, docs/c.md and docs/windows.md (P/Invoke by
# hand, a fragment of the document layer), compiled and run with Mono.
add_test(NAME docs.csharp_examples
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/docs/run_csharp_examples.py
          ${VANTRELXML_MCS} ${VANTRELXML_MONO} ${VANTRELXML_DOTNET_OUT} $<TARGET_FILE_DIR:vantrelxml>
          ${PROJECT_SOURCE_DIR}/examples/pump-station.xml ${CMAKE_CURRENT_BINARY_DIR}/csharp-examples-work
          ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/c.md ${PROJECT_SOURCE_DIR}/docs/windows.md)
set_tests_properties(docs.csharp_examples PROPERTIES ENVIRONMENT "${VANTRELXML_DOTNET_TEST_ENV}" TIMEOUT 300)
