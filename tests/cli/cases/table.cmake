# SPDX-License-Identifier: MIT
# table: result cells under the names of the "Header" groups.
vx_copy(small.xml)
vx_copy(odd.xml)

vx_run(ARGS table small.xml structure=1/result=Run:1/group=Data:3 STATUS 0 STDOUT table-small.txt)
# CSV: RFC 4180 quoting of a title holding a comma, CR LF line ends; every
# number written as a float, as the table holds it.
vx_run(ARGS table --csv small.xml structure=1/result=Run/group=Data STATUS 0
  STDOUT_TEXT "Time [s],\"p, abs [bar]\"\r\n0.0,1.01\r\n0.5,3.4\r\n")
vx_run(ARGS table odd.xml structure=1/result=Run/group=Data STATUS 1 STDERR "holds no cells")
vx_run(ARGS table small.xml structure=1/result=Run:2/group=Data STATUS 1
  STDERR "^vantrelxml: no result Run:2 in structure=1\n$")
vx_run(ARGS table small.xml structure=1/system=Pressure STATUS 2 STDERR "result group")
# Cells without "Header" groups to name the columns.
vx_run(ARGS add odd.xml structure=1/result=Run/group=Data Row=1,Column=1 5 STATUS 0)
vx_run(ARGS table odd.xml structure=1/result=Run/group=Data STATUS 1
  STDERR "^vantrelxml: structure=1/result=Run:1/group=Data:1: the result has no \"Header\" group\n$")

# Every cell the table cannot show as it stands is reported on standard
# error, with status 1; the numbers printed stay what the library reads.
file(READ "${WORK}/small.xml" text)
string(REPLACE "Column=\"2\">1.01<" "Column=\"2\">warm<" text "${text}")
string(REPLACE "Row=\"2\" Column=\"2\">3.4<" "Row=\"2\" Column=\"2\">41,25<" text "${text}")
# Blanks around a position are read as the library reads them, no problem.
string(REPLACE "Row=\"2\" Column=\"1\">" "Row=\" 2 \" Column=\"1\">" text "${text}")
file(WRITE "${WORK}/cells.xml" "${text}")
vx_run(ARGS table --csv cells.xml structure=1/result=Run/group=Data STATUS 1
  STDOUT_TEXT "Time [s],\"p, abs [bar]\"\r\n0.0,0.0\r\n0.5,41.0\r\n"
  STDERR_LINES "^vantrelxml: cells.xml: structure=1/result=Run:1/group=Data:3: row 1, column 2: 'warm' is not a number\nvantrelxml: cells.xml: structure=1/result=Run:1/group=Data:3: row 2, column 2: '41,25' is not a number\n$")
# A cell outside the table, a missing cell, and cells that do not fill the
# last row (which the library leaves out).
vx_copy(small.xml short.xml)
vx_run(ARGS delete short.xml structure=1/result=Run/group=Data Row=2,Column=2 STATUS 0)
vx_run(ARGS add short.xml structure=1/result=Run/group=Data Row=1,Column=3 9 STATUS 0)
vx_run(ARGS add short.xml structure=1/result=Run/group=Data Row=2,Column=x 9 STATUS 0)
vx_run(ARGS table short.xml structure=1/result=Run/group=Data STATUS 1 ANY_STDOUT
  STDERR_LINES "row 1, column 3: outside the table of 2 rows and 2 columns \\(left out\\)\n.*entry 5 \\(Row=2,Column=x\\): Column 'x' is not a whole number \\(read as 0\\)\n.*row 2, column 0: outside the table of 2 rows and 2 columns \\(left out\\)\n.*row 2, column 2: missing \\(read as 0\\)\n.*: 5 cells do not fill rows of 2 \\(the table has 2 rows\\)\n$")
vx_run(ARGS delete short.xml structure=1/result=Run/group=Data Row=2,Column=x STATUS 0)
vx_run(ARGS table --json short.xml structure=1/result=Run/group=Data STATUS 1
  STDOUT_JSON "d == {'columns': ['Time [s]', 'p, abs [bar]'], 'index': [1, 2], 'data': [[0.0, 1.01], [0.5, 0.0]]}"
  STDERR_LINES "row 1, column 3: outside")
vx_run(ARGS delete short.xml structure=1/result=Run/group=Data Row=1,Column=3 STATUS 0)
vx_run(ARGS table short.xml structure=1/result=Run/group=Data STATUS 1 ANY_STDOUT
  STDERR_LINES "row 2, column 1: outside the table of 1 rows and 2 columns \\(left out\\)\n.*: 3 cells do not fill rows of 2 \\(the table has 1 rows\\)\n$")
# A cell given twice: the library keeps the later value.
vx_copy(small.xml twice.xml)
vx_run(ARGS add twice.xml structure=1/result=Run/group=Data Row=1,Column=1 7 STATUS 0)
vx_run(ARGS delete twice.xml structure=1/result=Run/group=Data Row=2,Column=2 STATUS 0)
vx_run(ARGS table --csv twice.xml structure=1/result=Run/group=Data STATUS 1
  STDOUT_TEXT "Time [s],\"p, abs [bar]\"\r\n7.0,1.01\r\n0.5,0.0\r\n"
  STDERR_LINES "^vantrelxml: twice.xml: structure=1/result=Run:1/group=Data:3: row 1, column 1: given twice \\(the last value counts\\)\n.*row 2, column 2: missing \\(read as 0\\)\n$")
# A group with no cells says so.
vx_run(ARGS create small.xml structure=1/result=Run:1/group=Data:9 -o empty.xml STATUS 0)
vx_run(ARGS table empty.xml structure=1/result=Run/group=Data:9 STATUS 1 STDERR "holds no cells")
