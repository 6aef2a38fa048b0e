# SPDX-License-Identifier: MIT
# The Windows DLL: its C functions exported by the names in
# src/c_interface/vantrelxml.def (plain cdecl names on x86 as on x64; the
# class is exported by its dllexport attribute beside them), a version
# resource, and the .def file installed for callers that make their own
# import library from it (MSVC's lib /def:).
set(VANTRELXML_DEF_FILE ${PROJECT_SOURCE_DIR}/src/c_interface/vantrelxml.def)
get_target_property(_vx_type vantrelxml TYPE)
if(_vx_type STREQUAL "SHARED_LIBRARY")
  enable_language(RC)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/vantrelxml.rc.in ${PROJECT_BINARY_DIR}/vantrelxml.rc @ONLY)
  target_sources(vantrelxml PRIVATE ${VANTRELXML_DEF_FILE} ${PROJECT_BINARY_DIR}/vantrelxml.rc)
  # The DLL is vantrelxml.dll (no lib prefix, no version in the name); its
  # import library is libvantrelxml.dll.a.
  set_target_properties(vantrelxml PROPERTIES PREFIX "" RUNTIME_OUTPUT_NAME vantrelxml ARCHIVE_OUTPUT_NAME vantrelxml
    IMPORT_PREFIX "lib" IMPORT_SUFFIX ".dll.a")
  install(FILES ${VANTRELXML_DEF_FILE} DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()

# Programs that link the objects themselves (the unit tests) take the class
# and the C functions from those objects, not from the DLL: for them the
# header must not ask for dllimport.
target_compile_definitions(vantrelxml_objects INTERFACE VANTRELXML_STATIC)

# Tests run the cross-built programs under Wine, which finds the DLL through
# WINEPATH (the build directory, in its Windows form) and keeps quiet about
# what it has not implemented (WINEDEBUG). A list, for add_test and for the
# tool's cases (tests/cli/run_case.cmake).
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  string(REPLACE "/" "\\" _vx_dll_dir "Z:${PROJECT_BINARY_DIR}")
  set(VANTRELXML_TEST_EMULATOR ${CMAKE_COMMAND} -E env "WINEPATH=${_vx_dll_dir}" WINEDEBUG=-all
    ${CMAKE_CROSSCOMPILING_EMULATOR})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTRELXML_TEST_EMULATOR})
endif()
