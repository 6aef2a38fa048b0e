# SPDX-License-Identifier: MIT
# The C interface: a C99 program that links every function, a C program and
# its C++ twin that must give the same document, and the behaviour tests.
enable_language(C)

set(_c_dir ${CMAKE_CURRENT_SOURCE_DIR}/c)
foreach(program every_function same_edits)
  add_executable(vantrelxml_c_${program} ${_c_dir}/${program}.c)
  set_target_properties(vantrelxml_c_${program} PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  target_compile_options(vantrelxml_c_${program} PRIVATE -Wall -Wextra -pedantic -Werror)
  target_link_libraries(vantrelxml_c_${program} PRIVATE vantrelxml)
endforeach()
add_test(NAME c_every_function COMMAND vantrelxml_c_every_function)

add_executable(vantrelxml_c_same_edits_cpp ${_c_dir}/same_edits.cpp)
target_link_libraries(vantrelxml_c_same_edits_cpp PRIVATE vantrelxml)
add_test(NAME c_same_edits
  COMMAND ${CMAKE_COMMAND}
    -DC_PROGRAM=$<TARGET_FILE:vantrelxml_c_same_edits>
    -DCXX_PROGRAM=$<TARGET_FILE:vantrelxml_c_same_edits_cpp>
    -DDOCUMENT=${_c_dir}/fixtures/station.xml
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/c-same-edits
    "-DEMULATOR=${VANTRELXML_TEST_EMULATOR}"
    -P ${_c_dir}/compare_same_edits.cmake)

add_executable(vantrelxml_c_interface_tests ${_c_dir}/c_interface_test.cpp)
target_include_directories(vantrelxml_c_interface_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vantrelxml_c_interface_tests PRIVATE vantrelxml_objects GTest::gtest_main)
target_compile_definitions(vantrelxml_c_interface_tests PRIVATE
  VANTRELXML_C_TESTS="${_c_dir}" VANTRELXML_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
vantrelxml_add_gtest_program(vantrelxml_c_interface_tests c_interface "c_interface.")
