# SPDX-License-Identifier: MIT
# diff: the models compared by address, not the texts.
vx_copy(small.xml)
vx_copy(small.xml changed.xml)
vx_copy(messy.xml)
vx_copy(unparsable.xml)

# Layout, prefix and attribute order make no difference.
vx_run(ARGS format small.xml -o layout.xml STATUS 0)
file(READ "${WORK}/small.xml" text)
string(REPLACE "Vantrel:" "v:" text "${text}")
string(REPLACE "xmlns:Vantrel" "xmlns:v" text "${text}")
string(REPLACE "Name=\"Length\" Unit=\"m\"" "Unit='m'   Name='Length'" text "${text}")
file(WRITE "${WORK}/prefixed.xml" "${text}")
vx_run(ARGS diff small.xml prefixed.xml STATUS 0)
vx_run(ARGS diff small.xml layout.xml STATUS 0)
vx_run(ARGS diff --json small.xml prefixed.xml STATUS 0 STDOUT_JSON "d == {'equal': True, 'differences': []}")

vx_run(ARGS set changed.xml tool Project other STATUS 0)
vx_run(ARGS add changed.xml global=Units Name=Time,Unit=s 60 STATUS 0)
vx_run(ARGS delete changed.xml structure=1/component=Valve/group=Curve Kv,Number=2 STATUS 0)
vx_run(ARGS create changed.xml structure=1/component=Pump:9 STATUS 0)
vx_run(ARGS remove changed.xml structure=1/control=Pid:4 STATUS 0)
vx_run(ARGS diff small.xml changed.xml STATUS 1 STDOUT_TEXT
"~ tool [Name=Project]: 'Test bench' -> 'other'
+ global=Units:1 [Name=Time,Unit=s]: '60'
- structure=1/component=Valve:3/group=Curve:1 [Name=Kv,Number=2]: '9.5'
- structure=1/control=Pid:4
- structure=1/control=Pid:4/group=Gains
- structure=1/control=Pid:4/group=Gains [Name=Kp]: '0.8'
+ structure=1/component=Pump:9
")
# An added group comes with its entries.
vx_run(ARGS create changed.xml structure=1/system=Flow:7 STATUS 0)
vx_run(ARGS diff small.xml changed.xml STATUS 1 STDOUT_MATCH "\n\\+ structure=1/system=Flow:7\n\\+ structure=1/system=Flow:7 \\[Name=Default\\]: '0'\n")
vx_run(ARGS diff --json small.xml changed.xml STATUS 1 STDOUT_JSON
  "d['equal'] is False and d['differences'][0] == {'change': 'changed', 'kind': 'tool', 'address': 'tool', 'entry': {'attributeText': 'Name=Project', 'attributes': {'Name': 'Project'}}, 'old': 'Test bench', 'new': 'other'} and d['differences'][-1] == {'change': 'added', 'kind': 'component', 'address': 'structure=1/component=Pump:9', 'entry': None, 'old': None, 'new': None}")
# One side on standard input; bad input.
vx_run(ARGS diff - changed.xml STDIN small.xml STATUS 1 ANY_STDOUT)
vx_run(ARGS diff small.xml STATUS 2 STDERR "^vantrelxml: diff compares two documents: diff A B\n$")
vx_run(ARGS diff small.xml small.xml small.xml STATUS 2 STDERR "^vantrelxml: diff compares two documents")
vx_run(ARGS diff small.xml unparsable.xml STATUS 2 STDERR "^unparsable.xml:4:3: ")
vx_run(ARGS diff - - STATUS 2 STDERR "only one of the two documents")
