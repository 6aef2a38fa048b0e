# SPDX-License-Identifier: MIT
# The save faults that need a file system of the test's own (a full tmpfs,
# a read-only mount) run for any developer, not only for root: in a user
# and mount namespace of their own, where the test may mount and what it
# mounts is seen by nobody else. Skipped where the system allows no such
# namespace; a case that skips inside it fails the test.
find_program(VANTRELXML_UNSHARE unshare)
if(VANTRELXML_UNSHARE)
  add_test(NAME unit.save_faults_own_mounts
    COMMAND sh -c "\"$0\" --user --map-root-user --mount true || exit 77; exec \"$0\" --user --map-root-user --mount \"$1\" --gtest_filter='Faults/SaveFaults.*:SaveFaultsRecovery.*'"
      ${VANTRELXML_UNSHARE} $<TARGET_FILE:vantrelxml_tests>)
  set_tests_properties(unit.save_faults_own_mounts PROPERTIES
    SKIP_RETURN_CODE 77 FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endif()
