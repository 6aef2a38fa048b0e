# SPDX-License-Identifier: MIT
# --version (and -V) prints the tool's own version first, in the GNU form,
# then the library's version text and its schema version text.
foreach(flag --version -V)
  vx_run(ARGS ${flag} STATUS 0
    STDOUT_TEXT "vantrelxml ${VERSION}\nVantrelXML 1.45 depend on Vantrel.xsd xxx\nschema version xxx\n")
endforeach()
