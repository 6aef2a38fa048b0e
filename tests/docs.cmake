# The generators of the HTML reference (`make docs` runs them, then Doxygen).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME docs.reference_generators
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/docs/generators_test.py ${CMAKE_SOURCE_DIR})
