// SPDX-License-Identifier: MIT
// The validity report: which lines appear, in which order.
#include <gtest/gtest.h>

#include "VantrelXML.h"

namespace {

// A failing report opens with an empty line and leaves a blank line after the headline. The
// comparison below is exact, so both belong to the expected text.
const std::string kHeader = "\nSystemTool: NOT VALID !!!\n\n";
const std::string kParts =
    "SystemToolGroup:VALID\nGlobalParameter:VALID\nProgramInformation:VALID\nSystemInformation:VALID\n";

// toolGroup is raw attribute text pasted into the start tag, which lets a case supply an empty
// type. The other three fixed parts are always present and empty.
std::string document(const std::string& structures, const std::string& toolGroup = "TypeOfGroup=\"T\"") {
    return "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"><Vantrel:SystemToolGroup " + toolGroup +
           "/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>" + structures +
           "</Vantrel:SystemTool>";
}

// An empty string for a block leaves the element out altogether, which differs from the default,
// an element that is present but empty.
std::string structure(const std::string& id, const std::string& systemBlock,
                      const std::string& controlBlock = "<Vantrel:ControlBlock/>",
                      const std::string& resultBlock = "<Vantrel:ResultBlock/>") {
    return "<Vantrel:SystemStructure Id=\"" + id + "\">" + systemBlock + controlBlock + resultBlock +
           "</Vantrel:SystemStructure>";
}

const std::string kGoodBlock = "<Vantrel:SystemBlock/>";

}  // namespace

// A valid structure adds one line. A failing one also adds its ControlBlock and ResultBlock lines,
// valid or not, but a SystemBlock line only when that block fails. In the fourth case Valve:3
// fails through its group's Id "z" and is listed before group 4, although group 4 comes first in
// the document; with an empty type, that group prints as ":4".
TEST(ValidityWalk, ReportTable) {
    struct Case {
        const char* what;
        std::string doc;
        std::string report;
    };
    const Case cases[] = {
        {"no structures", document(""), kHeader + kParts},
        {"bad tool group", document(structure("1", kGoodBlock), "TypeOfGroup=\"\""),
         kHeader + "SystemToolGroup:NOT VALID\nGlobalParameter:VALID\nProgramInformation:VALID\n"
                   "SystemInformation:VALID\nSystemStructure:VALID\n"},
        {"structure with a bad Id but a valid system block", document(structure("x", kGoodBlock)),
         kHeader + kParts + "SystemStructure:NOT VALID\nControlBlock:VALID\nResultBlock:VALID\n"},
        {"failing components and groups named, valid ones not",
         document(structure("1", kGoodBlock) +
                  structure("2",
                            "<Vantrel:SystemBlock><Vantrel:SystemGroup Id=\"4\" TypeOfGroup=\"\"/>"
                            "<Vantrel:SystemGroup Id=\"5\" TypeOfGroup=\"Ok\"/>"
                            "<Vantrel:Component Id=\"3\" TypeOfComponent=\"Valve\"><Vantrel:ComponentGroup "
                            "Id=\"z\" TypeOfGroup=\"C\"/></Vantrel:Component>"
                            "<Vantrel:Component Id=\"8\" TypeOfComponent=\"Pump\"/></Vantrel:SystemBlock>",
                            "<Vantrel:ControlBlock><Vantrel:Control Id=\"1\"/></Vantrel:ControlBlock>")),
         kHeader + kParts +
             "SystemStructure:VALID\nSystemStructure:NOT VALID\nControlBlock:NOT VALID\nResultBlock:VALID\n"
             "SystemBlock:NOT VALID\nValve:3:NOT VALID\n:4:NOT VALID\n"},
        {"missing blocks are not valid", document(structure("1", "", "", "")),
         kHeader + kParts +
             "SystemStructure:NOT VALID\nControlBlock:NOT VALID\nResultBlock:NOT VALID\nSystemBlock:NOT VALID\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case keeps an earlier report from standing in for a current one,
        // since error text outlives a successful load.
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_String(c.doc), -10000);
        EXPECT_EQ(x.sGetLastErrormsg(), c.report);
    }
}

TEST(ValidityWalk, ValidDocumentKeepsThePreviousErrorText) {
    VantrelXML x;
    // This load fails on purpose and leaves a known text behind.
    x.iLoad_XML_File("", "/nonexistent/file.xml");
    ASSERT_EQ(x.iLoad_XML_String(document(structure("1", kGoodBlock))), 1);
    EXPECT_EQ(x.isValid(), 1);
    // Neither the good load nor isValid clears the text, so a caller must go by the return value
    // before reading the message.
    EXPECT_EQ(x.sGetLastErrormsg(), "FILE_NOT_EXIST:/nonexistent/file.xml");
}
