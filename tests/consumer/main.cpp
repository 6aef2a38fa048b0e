// Loads a document, changes an entry and reads it back through the
// installed header and library only.
#include <VantrelXML.h>

#include <iostream>

// Builds a small document in memory, edits its "Project" entry and succeeds only if reading it
// back gives "Changed". Each step has its own exit status from 1 to 4, so the status alone tells
// which one failed.
int main() {
    const std::string doc =
        "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">"
        "<Vantrel:SystemToolGroup TypeOfGroup=\"Setup\"><Vantrel:Parameter Name=\"Project\">Demo</Vantrel:Parameter>"
        "</Vantrel:SystemToolGroup><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
        "<Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/>"
        "</Vantrel:SystemStructure></Vantrel:SystemTool>";
    VantrelXML x;
    // Only 1 is accepted as success from the load, whereas the edit and the read below must return
    // 0.
    if (x.iLoad_XML_String(doc) != 1) return 1;
    if (x.iEdit_SystemToolGroup_Parameter("", "Name=Project", "Changed") != 0) return 2;
    std::string attributes, value;
    if (x.iRead_SystemToolGroup_Parameter("Setup", "Name=Project", attributes, value) != 0) return 3;
    std::cout << x.sget_VantrelXML_Version() << ": " << attributes << " = " << value << "\n";
    return value == "Changed" ? 0 : 4;
}
