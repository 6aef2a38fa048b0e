# validate: one verdict per file; the status is the worst of them.
foreach(f small.xml invalid.xml unparsable.xml unknown-element.xml)
  vx_copy(${f})
endforeach()

vx_run(ARGS validate small.xml STATUS 0 STDOUT_TEXT "small.xml: valid\n")
vx_run(ARGS validate invalid.xml STATUS 1 STDOUT validate-invalid.txt)
vx_run(ARGS validate small.xml invalid.xml STATUS 1 STDOUT_MATCH "^small.xml: valid\ninvalid.xml: not valid\n")

# Files that do not load: one line each on standard error, status 2, with
# the line and column where the text stops parsing or fitting the model.
vx_run(ARGS validate unparsable.xml STATUS 2
  STDERR "^vantrelxml: unparsable.xml: the XML text does not parse \\(-10005\\): line 4, column 3: [^\n]+\n$")
vx_run(ARGS validate unknown-element.xml STATUS 2
  STDERR "^vantrelxml: unknown-element.xml: the file could not be read into the document model \\(-10001\\): line 3, column 4: element 'Vantrel:Gadget' is not allowed[^\n]*\n$")
vx_run(ARGS validate missing.xml STATUS 2
  STDERR "^vantrelxml: missing.xml: the file does not exist \\(-1000\\)\n$")
vx_run(ARGS validate . STATUS 2 STDERR "^vantrelxml: \\.: ")
# A file that does not load outweighs one that is not valid.
vx_run(ARGS validate invalid.xml missing.xml small.xml STATUS 2 ANY_STDOUT STDERR "missing.xml")
vx_run(ARGS validate STATUS 2 STDERR "FILE is required")
