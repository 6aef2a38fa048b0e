# SPDX-License-Identifier: MIT
# new: a minimal valid document, never over an existing file unless --force.
vx_run(ARGS new fresh.xml STATUS 0)
vx_run(ARGS validate fresh.xml STATUS 0 STDOUT_TEXT "fresh.xml: valid\n")
vx_run(ARGS show fresh.xml STATUS 0 STDOUT show-new.txt)
vx_run(ARGS add fresh.xml tool Name=Project Bench STATUS 0)
vx_run(ARGS new fresh.xml STATUS 2 STDERR "^vantrelxml: fresh.xml exists \\(use --force to replace it\\)\n$")
vx_run(ARGS get fresh.xml tool Project STATUS 0 STDOUT_TEXT "Bench\n")
vx_run(ARGS new --force --tool-type "Rig <2>" fresh.xml STATUS 0)
vx_run(ARGS get fresh.xml tool STATUS 0)
vx_run(ARGS show fresh.xml STATUS 0 STDOUT_MATCH "\ntool \\(Rig <2>\\)  +0 entries\n")
vx_run(ARGS new no-such-dir/fresh.xml STATUS 2 STDERR "^vantrelxml: cannot save no-such-dir/fresh.xml: ")
