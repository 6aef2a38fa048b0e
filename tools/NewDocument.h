// The text of a new document: the smallest valid one, with the system tool
// group of the given type, the three empty lists of document-level groups
// and one empty structure with Id 1. The command-line tool's `new` and the
// Python module's vantrelxml.new() both start from this text.
#ifndef VANTRELXML_TOOL_NEWDOCUMENT_H
#define VANTRELXML_TOOL_NEWDOCUMENT_H

#include <string>

namespace vantrelxml_new {

// The text with the characters that an XML attribute value in double quotes
// cannot hold as they stand written as references.
inline std::string quotedAttributeText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// `toolType` is UTF-8; the caller has refused texts XML cannot hold.
inline std::string newDocumentText(const std::string& toolType) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">\n"
           "  <Vantrel:SystemToolGroup TypeOfGroup=\"" +
           quotedAttributeText(toolType) +
           "\"/>\n"
           "  <Vantrel:GlobalParameter/>\n"
           "  <Vantrel:ProgramInformation/>\n"
           "  <Vantrel:SystemInformation/>\n"
           "  <Vantrel:SystemStructure Id=\"1\">\n"
           "    <Vantrel:SystemBlock/>\n"
           "    <Vantrel:ControlBlock/>\n"
           "    <Vantrel:ResultBlock/>\n"
           "  </Vantrel:SystemStructure>\n"
           "</Vantrel:SystemTool>\n";
}

}  // namespace vantrelxml_new

#endif
