# SPDX-License-Identifier: MIT
# format: the document rewritten in the form the library saves; --check
# only answers whether it is already in that form.
vx_copy(small.xml)
vx_copy(messy.xml)
vx_copy(unparsable.xml)
vx_copy(commented.xml)

vx_run(ARGS format --check messy.xml STATUS 1 STDERR "^vantrelxml: messy.xml is not in the form the library saves\n$")
vx_run(ARGS format messy.xml -o tidy.xml STATUS 0)
vx_run(ARGS format --check tidy.xml STATUS 0)
vx_file_contains(messy.xml "<SystemTool xmlns=")
vx_file_contains(tidy.xml "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">\n  <Vantrel:SystemToolGroup TypeOfGroup=\"ToolSetup\">")
# In place, and to standard output.
vx_run(ARGS format messy.xml STATUS 0)
vx_run(ARGS format --check messy.xml STATUS 0)
vx_run(ARGS format - STDIN tidy.xml STATUS 0 STDOUT_MATCH "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n<Vantrel:SystemTool ")
vx_run(ARGS format --check small.xml STATUS 0)
vx_run(ARGS format unparsable.xml STATUS 2 STDERR "^unparsable.xml:4:3: the XML text does not parse")
# format and every edit keep comments and processing instructions, without a
# word about them (standard error stays empty).
vx_run(ARGS format --check commented.xml STATUS 0)
vx_run(ARGS format commented.xml -o kept.xml STATUS 0)
vx_file_contains(kept.xml "<!-- written by hand -->\n<Vantrel:SystemTool ")
vx_file_contains(kept.xml "    <?editor keep?>\n    <Vantrel:Parameter Name=\"Project\">Bench<")
vx_run(ARGS set commented.xml tool Project Rig STATUS 0)
vx_file_contains(commented.xml "    <?editor keep?>\n    <Vantrel:Parameter Name=\"Project\">Rig<")
