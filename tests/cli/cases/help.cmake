# SPDX-License-Identifier: MIT
# Every subcommand answers --help, and "help SUBCOMMAND", on standard output
# with status 0.
foreach(sub validate show get set add delete table new create remove copy-structure format diff)
  vx_run(ARGS ${sub} --help STATUS 0 STDOUT_MATCH "^[^\n]+\nUsage: vantrelxml ${sub} ")
  vx_run(ARGS help ${sub} STATUS 0 STDOUT_MATCH "^[^\n]+\nUsage: vantrelxml ${sub} ")
endforeach()
foreach(sub get set add delete)
  vx_run(ARGS ${sub} --help STATUS 0 STDOUT_MATCH "\nADDRESS names a group of entries:\n")
endforeach()
vx_run(ARGS --help STATUS 0 STDOUT_MATCH "\nSubcommands:\n")
vx_run(ARGS help STATUS 0 STDOUT_MATCH "\nSubcommands:\n.*\n  diff ")
vx_run(ARGS help frobnicate STATUS 2 STDERR "^vantrelxml: unknown subcommand 'frobnicate'")
