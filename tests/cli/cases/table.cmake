# table: result cells under the names of the "Header" groups.
vx_copy(small.xml)
vx_copy(odd.xml)

vx_run(ARGS table small.xml structure=1/result=Run:1/group=Data:3 STATUS 0 STDOUT table-small.txt)
# CSV: RFC 4180 quoting of a title holding a comma, CR LF line ends.
vx_run(ARGS table --csv small.xml structure=1/result=Run/group=Data STATUS 0
  STDOUT_TEXT "Time [s],\"p, abs [bar]\"\r\n0,1.01\r\n0.5,3.4\r\n")
vx_run(ARGS table odd.xml structure=1/result=Run/group=Data STATUS 1 STDERR "holds no cells")
vx_run(ARGS table small.xml structure=1/result=Run:2/group=Data STATUS 1
  STDERR "^vantrelxml: no result Run:2 in structure=1\n$")
vx_run(ARGS table small.xml structure=1/system=Pressure STATUS 2 STDERR "result group")
# Cells without "Header" groups to name the columns.
vx_run(ARGS add odd.xml structure=1/result=Run/group=Data Row=1,Column=1 5 STATUS 0)
vx_run(ARGS table odd.xml structure=1/result=Run/group=Data STATUS 1
  STDERR "^vantrelxml: structure=1/result=Run:1/group=Data:1: the result has no \"Header\" group\n$")
