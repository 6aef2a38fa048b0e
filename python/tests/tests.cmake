# SPDX-License-Identifier: MIT
# pytest over python/tests, against the package in the build tree.

# The interpreter that runs pytest: the one the module is built for when it
# has pytest, otherwise a system interpreter of the same version that has it
# (a pyenv or virtual environment first on PATH often lacks pytest, while the
# distribution's python3-pytest belongs to /usr/bin/python3).
function(vantrelxml_has_pytest interpreter result)
  execute_process(COMMAND ${interpreter} -c
    "import sys, pytest; sys.exit(0 if sys.version_info[:2] == (${Python3_VERSION_MAJOR}, ${Python3_VERSION_MINOR}) else 1)"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

if(NOT VANTRELXML_PYTEST_PYTHON)
  vantrelxml_has_pytest(${Python3_EXECUTABLE} found)
  if(found)
    set(candidate ${Python3_EXECUTABLE})
  else()
    find_program(VANTRELXML_SYSTEM_PYTHON
      NAMES python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR} python3 NAMES_PER_DIR
      PATHS /usr/bin /usr/local/bin NO_DEFAULT_PATH)
    set(candidate "")
    if(VANTRELXML_SYSTEM_PYTHON)
      vantrelxml_has_pytest(${VANTRELXML_SYSTEM_PYTHON} found)
      if(found)
        set(candidate ${VANTRELXML_SYSTEM_PYTHON})
      endif()
    endif()
  endif()
  set(VANTRELXML_PYTEST_PYTHON "${candidate}" CACHE FILEPATH
    "Python interpreter (with pytest, same version as the module) that runs the Python tests")
endif()
if(NOT VANTRELXML_PYTEST_PYTHON)
  message(STATUS "VantrelXML: no Python ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR} with pytest found; "
                 "the Python tests are not registered (set VANTRELXML_PYTEST_PYTHON)")
  return()
endif()

# Prints the document text after a fixed list of edits made through the C++
# API; the Python tests make the same edits and compare the texts.
add_executable(vantrelxml_py_same_edits ${CMAKE_CURRENT_SOURCE_DIR}/tests/same_edits.cpp)
target_link_libraries(vantrelxml_py_same_edits PRIVATE vantrelxml)

set(VANTRELXML_PY_TEST_ENV
  "PYTHONPATH=${CMAKE_CURRENT_BINARY_DIR}"
  "PYTHONDONTWRITEBYTECODE=1"
  "VANTRELXML_SAME_EDITS=$<TARGET_FILE:vantrelxml_py_same_edits>"
  "VANTRELXML_HEADER=${PROJECT_SOURCE_DIR}/include/VantrelXML.h"
  "VANTRELXML_TOOL=$<TARGET_FILE:vantrelxml_cli>"
  "VANTRELXML_PROJECT_VERSION=${PROJECT_VERSION}"
  # test_ctypes.py: the shared library (none when it is built static) and
  # the C header, without the module
  "VANTRELXML_LIBRARY=$<$<STREQUAL:$<TARGET_PROPERTY:vantrelxml,TYPE>,SHARED_LIBRARY>:$<TARGET_FILE:vantrelxml>>"
  "VANTRELXML_C_HEADER=${PROJECT_SOURCE_DIR}/include/vantrelxml_c.h")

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
  COMMAND ${VANTRELXML_PYTEST_PYTHON} -m pytest -q -p no:cacheprovider ${CMAKE_CURRENT_SOURCE_DIR}/tests
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(python_module PROPERTIES ENVIRONMENT "${VANTRELXML_PY_TEST_ENV}" TIMEOUT 300)

# The README's summary of the document layer, run as it stands.
add_test(NAME docs.readme_python
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/docs/run_python_block.py ${VANTRELXML_PYTEST_PYTHON}
          ${PROJECT_SOURCE_DIR}/README.md "## Python" ${PROJECT_SOURCE_DIR}/examples/pump-station.xml)
set_tests_properties(docs.readme_python PROPERTIES ENVIRONMENT "${VANTRELXML_PY_TEST_ENV}" TIMEOUT 300)

# pip install . and pip wheel . of the source tree (no index, so no network),
# then a round trip with the installed copy alone.
add_test(NAME python_package
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_check.py
          ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/examples/pump-station.xml)
set_tests_properties(python_package PROPERTIES TIMEOUT 900)

# mypy (Debian: mypy) on the package and on the examples of docs/python.md;
# without mypy the stubs are only compiled.
find_program(VANTRELXML_MYPY mypy)
set(mypy_command "${VANTRELXML_MYPY}")
if(NOT VANTRELXML_MYPY)
  set(mypy_command "")
endif()
add_test(NAME python_types
  COMMAND ${VANTRELXML_PYTEST_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/tests/types_check.py
          "${mypy_command}" ${CMAKE_CURRENT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/docs/python.md)
set_tests_properties(python_types PROPERTIES TIMEOUT 300)

# The read benchmark on a small document, for what it checks besides the
# time: that the module and lxml find the same entries. The times of a test
# build (sanitizers, no optimisation) say nothing, so they are not judged.
add_test(NAME python_bench_smoke
  COMMAND ${VANTRELXML_PYTEST_PYTHON} ${PROJECT_SOURCE_DIR}/python/bench/read_entries.py
          --structures 3 --rounds 1 --no-goal)
set_tests_properties(python_bench_smoke PROPERTIES ENVIRONMENT "${VANTRELXML_PY_TEST_ENV}" TIMEOUT 300
  SKIP_RETURN_CODE 77)
