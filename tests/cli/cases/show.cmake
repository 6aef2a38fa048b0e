# SPDX-License-Identifier: MIT
# show: the outline of a document, with and without its entries.
foreach(f small.xml odd.xml invalid.xml unparsable.xml)
  vx_copy(${f})
endforeach()

vx_run(ARGS show small.xml STATUS 0 STDOUT show-small.txt)
vx_run(ARGS show --entries small.xml STATUS 0 STDOUT show-small-entries.txt)
# Repeated Ids, a group without an Id, empty values, a ";" and a character
# outside ISO-8859-1 in values, a result group without entries.
vx_run(ARGS show -e odd.xml STATUS 0 STDOUT show-odd-entries.txt)
# A document that is not valid is shown, and the status says so.
vx_run(ARGS show invalid.xml STATUS 1 STDOUT show-invalid.txt
  STDERR "^vantrelxml: invalid.xml: the document is not valid")
vx_run(ARGS show unparsable.xml STATUS 2 STDERR "does not parse")
