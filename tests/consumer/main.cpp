// SPDX-License-Identifier: MIT
// Loads a document, changes an entry and reads it back through the
// installed headers and library only; the companion header's functions are
// exported beside the class.
#include <VantrelXML.h>
#include <VantrelXMLDiagnosis.h>

#include <iostream>

int main() {
    const std::string doc =
        "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">"
        "<Vantrel:SystemToolGroup TypeOfGroup=\"Setup\"><Vantrel:Parameter Name=\"Project\">Demo</Vantrel:Parameter>"
        "</Vantrel:SystemToolGroup><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
        "<Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/>"
        "</Vantrel:SystemStructure></Vantrel:SystemTool>";
    VantrelXML x;
    if (x.iLoad_XML_String(doc) != 1) return 1;
    if (x.iEdit_SystemToolGroup_Parameter("", "Name=Project", "Changed") != 0) return 2;
    std::string attributes, value;
    if (x.iRead_SystemToolGroup_Parameter("Setup", "Name=Project", attributes, value) != 0) return 3;
    std::cout << x.sget_VantrelXML_Version() << ": " << attributes << " = " << value << "\n";
    if (value != "Changed") return 4;
    // A structure without its Id: one located fault.
    VantrelXML broken;
    if (broken.iLoad_XML_String(vantrelxml::newDocumentText("Setup").replace(
            vantrelxml::newDocumentText("Setup").find(" Id=\"1\""), 7, "")) != -10000)
        return 5;
    const std::vector<vantrelxml::Fault> faults = vantrelxml::faults(broken);
    if (faults.size() != 1 || faults[0].line != 7 || faults[0].message != "Id missing") return 6;
    std::cout << "line " << faults[0].line << ": " << faults[0].message << "\n";
    return 0;
}
