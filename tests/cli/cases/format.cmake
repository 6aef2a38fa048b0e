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
# A save keeps no comments or processing instructions; an edit says so.
vx_run(ARGS format commented.xml -o plain.xml STATUS 0
  STDERR "^vantrelxml: note: commented.xml held comments or processing instructions, which the saved document does not keep\n$")
vx_file_contains(plain.xml "<!--" NOT)
vx_run(ARGS set commented.xml tool Project Rig STATUS 0 STDERR "^vantrelxml: note: commented.xml held comments")
vx_run(ARGS set commented.xml tool Project Rig2 STATUS 0)
# Markup inside a CDATA section is text, not a comment or an instruction:
# no note for it.
file(READ "${WORK}/small.xml" smallText)
string(REPLACE "<Vantrel:SystemToolGroup TypeOfGroup=\"ToolSetup\">"
  "<Vantrel:SystemToolGroup TypeOfGroup=\"ToolSetup\"><Vantrel:Parameter Name=\"n\" Note=\"a > b\"><![CDATA[<!-- no --> <?no?>]]></Vantrel:Parameter>"
  cdataText "${smallText}")
if(cdataText STREQUAL smallText)
  message(FATAL_ERROR "small.xml has no tool group to put the CDATA section in")
endif()
file(WRITE "${WORK}/cdata.xml" "${cdataText}")
vx_run(ARGS set cdata.xml tool Project Rig STATUS 0)
