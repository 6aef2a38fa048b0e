# SPDX-License-Identifier: MIT
# Documents changed on eight threads at once, one object each, compared with
# the same work on one thread. `make tsan` runs it under ThreadSanitizer.
find_package(Threads REQUIRED)
add_executable(vantrelxml_threads_test ${CMAKE_CURRENT_SOURCE_DIR}/threads/threads_test.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/unit/TestSupport.cpp)
target_include_directories(vantrelxml_threads_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit)
target_compile_definitions(vantrelxml_threads_test PRIVATE
  VANTRELXML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
  VANTRELXML_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(vantrelxml_threads_test PRIVATE vantrelxml_objects Threads::Threads)
add_test(NAME threads COMMAND vantrelxml_threads_test)
set_tests_properties(threads PROPERTIES TIMEOUT 300)
