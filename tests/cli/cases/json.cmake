# SPDX-License-Identifier: MIT
# --json: one JSON document on standard output, parsed here with Python's
# json module; texts as UTF-8 strings, numbers of tables as numbers.
vx_copy(small.xml)
vx_copy(odd.xml)
vx_copy(invalid.xml)

vx_run(ARGS show --json small.xml STATUS 0 STDOUT_JSON
  "len(d['documents']) == 1 and d['documents'][0]['valid'] is True and d['documents'][0]['tool']['type'] == 'ToolSetup' and d['documents'][0]['sysinfo'][0]['entries'][0]['value'] == 'Zürich' and [g['address'] for g in d['documents'][0]['structures'][0]['children'][1]['groups']] == ['structure=1/component=Valve:3/group=Curve:1'] and d['documents'][0]['structures'][0]['children'][1]['groups'][0]['entries'][1]['attributes'] == {'Name': 'Kv', 'Number': '2'} and d['documents'][0]['structures'][0]['kind'] == 'structure'")
# Several documents, and one that is not valid (status 1, a note on stderr).
vx_run(ARGS show --json small.xml invalid.xml STATUS 1
  STDOUT_JSON "[x['valid'] for x in d['documents']] == [True, False]" STDERR "invalid.xml: the document is not valid")
# Entries that repeat an Id are listed, marked not reachable.
vx_run(ARGS show --json odd.xml STATUS 0 STDOUT_JSON "[g['reachable'] for g in d['documents'][0]['sysinfo']] == [True, False] and d['documents'][0]['sysinfo'][1]['entries'] == []")

vx_run(ARGS get --json small.xml tool Project STATUS 0 STDOUT_JSON
  "d == {'kind': 'tool', 'address': 'tool', 'entry': {'attributeText': 'Name=Project', 'attributes': {'Name': 'Project'}, 'value': 'Test bench'}}")
vx_run(ARGS get --json small.xml global=Units STATUS 0 STDOUT_JSON
  "d['kind'] == 'global' and d['address'] == 'global=Units:1' and d['separate'] is True and [e['attributeText'] for e in d['entries']] == ['Name=Length,Unit=m', 'Name=Pressure,Unit=bar']")
vx_run(ARGS get --json small.xml tool Nope STATUS 1 STDERR "no entry Name=Nope in tool")

vx_run(ARGS table --json small.xml structure=1/result=Run/group=Data STATUS 0 STDOUT_JSON
  "d == {'columns': ['Time [s]', 'p, abs [bar]'], 'index': [1, 2], 'data': [[0.0, 1.01], [0.5, 3.4]]}")
# pandas' orient="split" layout, numbers as floats (a whole number too).
vx_run(ARGS table --json small.xml structure=1/result=Run/group=Data STATUS 0
  STDOUT_TEXT "{\"columns\":[\"Time [s]\",\"p, abs [bar]\"],\"index\":[1,2],\"data\":[[0.0,1.01],[0.5,3.4]]}\n")
