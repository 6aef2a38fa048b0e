# SPDX-License-Identifier: MIT
# The fuzz targets' entry points, built without libFuzzer, replay the seed
# corpus and every saved input of a fixed crash in the normal test run.
foreach(stem load entries number c_interface loaders)
  set(_replay fuzz_replay_${stem})
  add_executable(${_replay} ${PROJECT_SOURCE_DIR}/fuzz/${stem}_fuzzer.cpp ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_include_directories(${_replay} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_CURRENT_SOURCE_DIR}/unit
    ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${_replay} PRIVATE vantrelxml_objects)
  add_test(NAME fuzz_regressions_${stem}
    COMMAND ${_replay} ${PROJECT_SOURCE_DIR}/fuzz/corpus/fuzz_${stem} ${PROJECT_SOURCE_DIR}/fuzz/regressions/fuzz_${stem})
endforeach()
