# --version prints the library's version text and its schema version text.
vx_run(ARGS --version STATUS 0
  STDOUT_TEXT "VantrelXML 1.45 depend on Vantrel.xsd xxx\nschema version xxx\n")
