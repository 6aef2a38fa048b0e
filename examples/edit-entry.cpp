// SPDX-License-Identifier: MIT
// The README's first program: load the example, change one entry, read it
// back and save a copy. Built and run by the installed-package test.
#include <VantrelXML.h>
#include <iostream>

int main() {
    VantrelXML doc;
    if (doc.iLoad_XML_File("examples", "pump-station.xml") < 0) {  // 1 valid, -10000 loaded but not valid
        std::cerr << doc.sGetLastErrormsg() << "\n";
        return 1;
    }
    // Raise the maximum pressure of system group Pressure 1 in structure 1.
    if (doc.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", "12.5") < 0)
        std::cerr << doc.sGetLastErrormsg() << "\n";

    // A read appends to `attributes` (clear it before reusing it) and replaces `value`.
    std::string attributes, value;
    if (doc.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", attributes, value) >= 0)
        std::cout << attributes << " = " << value << "\n";  // Name=Max,Unit=bar = 12.5

    return doc.iSave_XML_File("", "pump-station-changed.xml") < 0 ? 1 : 0;
}
