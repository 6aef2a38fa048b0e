# pytest over python/tests, against the package in the build tree.

# Prints the document text after a fixed list of edits made through the C++
# API; the Python tests make the same edits and compare the texts.
add_executable(vantrelxml_py_same_edits ${CMAKE_CURRENT_SOURCE_DIR}/tests/same_edits.cpp)
target_compile_options(vantrelxml_py_same_edits PRIVATE -Wall -Wextra)
target_link_libraries(vantrelxml_py_same_edits PRIVATE vantrelxml)

set(VANTRELXML_PY_TEST_ENV
  "PYTHONPATH=${CMAKE_CURRENT_BINARY_DIR}"
  "PYTHONDONTWRITEBYTECODE=1"
  "VANTRELXML_SAME_EDITS=$<TARGET_FILE:vantrelxml_py_same_edits>"
  "VANTRELXML_HEADER=${PROJECT_SOURCE_DIR}/include/VantrelXML.h")

if(VANTRELXML_SANITIZE)
  # python3 itself is not built with the sanitizers: their runtime must be
  # loaded first, and CPython's deliberate leaks at exit are not reported.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE VANTRELXML_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
    OUTPUT_VARIABLE VANTRELXML_UBSAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND VANTRELXML_PY_TEST_ENV
    "LD_PRELOAD=${VANTRELXML_ASAN_RUNTIME}:${VANTRELXML_UBSAN_RUNTIME}"
    "ASAN_OPTIONS=detect_leaks=0")
endif()

add_test(NAME python_module
  COMMAND ${Python3_EXECUTABLE} -m pytest -q -p no:cacheprovider ${CMAKE_CURRENT_SOURCE_DIR}/tests
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(python_module PROPERTIES ENVIRONMENT "${VANTRELXML_PY_TEST_ENV}" TIMEOUT 300)
