// SPDX-License-Identifier: MIT
// Loads the document named on the command line, makes a fixed list of edits
// through the C++ API and prints the resulting document text. The Python
// tests make the same edits through the module and compare the two texts.
// Texts with bytes above 0x7F are ISO-8859-1, as the API takes them.
#include "VantrelXML.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

// Replays a fixed list of edits on one VantrelXML object and writes the resulting text to standard
// output. The document is loaded once, each edit works on the state the one before it left, and
// the text is fetched last. Messages go to standard error, so the output holds only the document.
// The exit code is 2 for a wrong argument count, 1 for a failed load, edit or final text, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " DOCUMENT\n";
        return 2;
    }
    VantrelXML doc;
    if (doc.iLoad_XML_File("", argv[1]) < 0) {
        std::cerr << "cannot load " << argv[1] << ": " << doc.sGetLastErrormsg() << "\n";
        return 1;
    }
    // Declared before the list because the closures capture it by reference: the number conversion
    // fills it, and the last edit reads it only when it runs.
    std::string rounded;
    // The order matters: PID 2 must exist before Gains can be added to it, and Gains before Kp.
    // The Label edit addresses structure 2, the target of the copy just before it.
    const std::vector<std::function<int()>> edits = {
        [&] { return doc.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", "12.5"); },
        [&] { return doc.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=Note,Unit=-", "Caf\xe9 \xbd"); },
        [&] { return doc.iDelete_SystemGroup_Parameter(1, "Pressure", 1, "Name=Suction"); },
        [&] { return doc.iAdd_Component(1, "Valve", 3); },
        [&] { return doc.iAdd_ComponentGroup(1, "Valve", 3, "Geometry", 2); },
        [&] { return doc.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Geometry", 2, "Name=Diameter,Unit=mm", "200"); },
        [&] { return doc.iEdit_ComponentGroup_Parameter(1, "Pump", 1, "Curve", "Name=Head,Number=2", "60"); },
        [&] { return doc.iAdd_Control(1, "PID", 2); },
        [&] { return doc.iAdd_ControlGroup(1, "PID", 2, "Gains"); },
        [&] { return doc.iAdd_ControlGroup_Parameter(1, "PID", 2, "Gains", "Name=Kp", "0.8"); },
        [&] { return doc.iAdd_ResultGroup_Parameter(1, "Run", 1, "Data", 1, "Row=3,Column=1", "1"); },
        [&] { return doc.iEdit_SystemToolGroup_Parameter("ToolSetup", "Name=Project", "Kestrel Lane \xc4nderung"); },
        [&] { return doc.iAdd_GlobalParameterGroup("Fluid", 2); },
        [&] { return doc.iAdd_GlobalParameterGroup_Parameter("Fluid", "Name=Density,Unit=kg/m3", "998.2"); },
        [&] { return doc.iEdit_SystemInformationGroup_Parameter("Site", 1, "Name=Town", "Z\xfcrich Nord"); },
        [&] { return doc.iDelete_ProgramInformationGroup_Parameter("Program", 1, "Name=Name"); },
        [&] { return doc.iCopy_SystemStructure(1, 2); },
        [&] { return doc.iEdit_SystemStructure_Parameter(2, "Name=Label", "Copy"); },
        [&] { return doc.iNumber_to_String(2.375, rounded, 2, false); },
        [&] { return doc.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=Rounded", rounded); },
    };
    // Stops at the first failure and names it by its place counted from 0, so a failed
    // iAdd_Control shows as edit 7.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const int result = edits[i]();
        if (result < 0) {
            std::cerr << "edit " << i << " failed with " << result << ": " << doc.sGetLastErrormsg() << "\n";
            return 1;
        }
    }
    std::string text;
    if (doc.iGet_XML_String(text) < 0) {
        std::cerr << "document not valid after the edits: " << doc.sGetLastErrormsg() << "\n";
        return 1;
    }
    // Written by length, with no line end added after the text.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
