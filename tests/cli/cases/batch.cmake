# SPDX-License-Identifier: MIT
# --batch: several changes in one run, saved once, all or nothing.
vx_copy(small.xml)
file(WRITE "${WORK}/set.txt" "# new names\ntool Project \"Loop B\"\n\nstructure=1/system=Pressure Max 13\nglobal=Units Length,Unit=m 'two m'\n")
vx_run(ARGS set small.xml --batch set.txt STATUS 0)
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Loop B\n")
vx_run(ARGS get small.xml structure=1/system=Pressure Max STATUS 0 STDOUT_TEXT "13\n")
vx_run(ARGS get small.xml global=Units Length,Unit=m STATUS 0 STDOUT_TEXT "two m\n")

# A failing line names itself, and nothing is saved, not even the lines
# before it.
file(WRITE "${WORK}/bad.txt" "tool Project changed\nstructure=1/system=Pressure Nope 1\n")
vx_run(ARGS set small.xml --batch bad.txt STATUS 1
  STDERR "^bad.txt:2: no entry Name=Nope in structure=1/system=Pressure:2 \\(nothing was saved\\)\n$")
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Loop B\n")
file(WRITE "${WORK}/words.txt" "tool Project\n")
vx_run(ARGS set small.xml --batch words.txt STATUS 2 STDERR "^words.txt:1: a change needs ADDRESS SELECTOR VALUE, got 2")
file(WRITE "${WORK}/quote.txt" "tool Project 'open\n")
vx_run(ARGS set small.xml --batch quote.txt STATUS 2 STDERR "^quote.txt:1: the quote at column 14 is not closed\n$")
file(WRITE "${WORK}/value.txt" "tool Project ok\ntool Project €\n")
vx_run(ARGS set small.xml --batch value.txt STATUS 2 STDERR "^value.txt:2: the value holds U\\+20AC")
vx_run(ARGS set small.xml --batch missing.txt STATUS 2 STDERR "^vantrelxml: missing.txt: no such file or directory\n$")
vx_run(ARGS set small.xml tool --batch set.txt STATUS 2 STDERR "give no ADDRESS")
vx_run(ARGS get small.xml tool Project STATUS 0 STDOUT_TEXT "Loop B\n")

# add and delete, the batch on standard input.
file(WRITE "${WORK}/add.txt" "tool Name=Owner,Role=lead 'Jörg Bäcker'\nsysinfo=Site Name=Zip 8001\n")
vx_run(ARGS add small.xml --batch - STDIN add.txt STATUS 0)
vx_run(ARGS get -a small.xml tool Owner STATUS 0 STDOUT_TEXT "Name=Owner,Role=lead  Jörg Bäcker\n")
file(WRITE "${WORK}/delete.txt" "tool Owner\nsysinfo=Site Zip\n")
vx_run(ARGS delete small.xml --batch - STDIN delete.txt STATUS 0)
vx_run(ARGS get small.xml sysinfo=Site STATUS 0 STDOUT_TEXT "Name=Town  Zürich\n")
vx_run(ARGS delete - --batch - STDIN delete.txt STATUS 2 STDERR "cannot both be standard input")
