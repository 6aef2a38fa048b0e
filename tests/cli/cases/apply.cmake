# SPDX-License-Identifier: MIT
# apply and mixed --batch: one change file of sets, adds and deletes, each
# line naming its verb; made all at once and saved once, or not at all.
vx_copy(small.xml)
file(WRITE "${WORK}/mixed.txt"
  "# one of each\nset structure=1/system=Pressure Max 13\nadd global=Units Name=Torque,Unit=Nm 0\n"
  "delete global=Units Name=Length\nset tool Project 'Loop B'\n")
vx_run(ARGS apply small.xml mixed.txt -o applied.xml STATUS 0)
vx_run(ARGS diff small.xml applied.xml STATUS 1 STDOUT_TEXT
  "~ tool [Name=Project]: 'Test bench' -> 'Loop B'\n- global=Units:1 [Name=Length,Unit=m]: '1'\n+ global=Units:1 [Name=Torque,Unit=Nm]: '0'\n~ structure=1/system=Pressure:2 [Name=Max,Unit=bar]: '12.5' -> '13'\n")
# The same file serves --batch of each edit subcommand, and from standard input.
foreach(sub set add delete)
  vx_run(ARGS ${sub} small.xml --batch mixed.txt -o ${sub}.xml STATUS 0)
  vx_run(ARGS diff applied.xml ${sub}.xml STATUS 0)
endforeach()
vx_run(ARGS apply small.xml - -o stdin.xml STDIN mixed.txt STATUS 0)
vx_run(ARGS diff applied.xml stdin.xml STATUS 0)
# A line without a verb is that subcommand's kind in --batch; apply wants verbs.
file(WRITE "${WORK}/plain.txt" "tool Project Other\nadd tool Name=Extra 1\n")
vx_run(ARGS set small.xml --batch plain.txt -o plain.xml STATUS 0)
vx_run(ARGS get plain.xml tool Extra STATUS 0 STDOUT_TEXT "1\n")
vx_run(ARGS apply small.xml plain.txt STATUS 2 STDERR "^plain.txt:1: a change begins with its verb: set, add, delete, create or remove\n$")
# All or nothing: a failing last line leaves the document as it was.
file(WRITE "${WORK}/failing.txt" "set tool Project Changed\ndelete tool Nope\n")
vx_run(ARGS apply small.xml failing.txt STATUS 1 STDERR "^failing.txt:2: no entry Name=Nope in tool \\(nothing was saved\\)\n$")
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Test bench\n")
vx_run(ARGS apply - - STATUS 2 STDERR "cannot both be standard input")
