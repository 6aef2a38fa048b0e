// SPDX-License-Identifier: MIT
// Loaded entries are views of the loaded text: they must outlive the
// caller's text, read the same as texts of their own, and become texts of
// their own only in the list that is changed.
#include <gtest/gtest.h>

#include <string>

#include "TestableVantrelXML.h"

namespace {

std::string document() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">"
           "<Vantrel:SystemToolGroup TypeOfGroup=\"T\"/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
           "<Vantrel:SystemInformation/><Vantrel:SystemStructure Id=\"1\">"
           "<Vantrel:Parameter Name=\"a\" Unit=\"m\">1.5</Vantrel:Parameter>"
           "<Vantrel:Parameter Name=\"b\">x &amp; y</Vantrel:Parameter>"
           "<Vantrel:SystemBlock><Vantrel:SystemGroup Id=\"1\" TypeOfGroup=\"G\">"
           "<Vantrel:Parameter Name=\"g\">7</Vantrel:Parameter></Vantrel:SystemGroup></Vantrel:SystemBlock>"
           "<Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>";
}

TEST(LoadedEntryViews, OutliveTheCallersTextAndReadAsTexts) {
    TestableVantrelXML x;
    {
        std::string text = document();
        ASSERT_EQ(x.iLoad_XML_String(text), 1);
        text.assign(text.size(), '#');  // the caller reuses its text
    }
    std::string attributes, value;
    EXPECT_EQ(x.iRead_SystemStructure_Parameter(1, "Name=b", attributes, value), 1);
    EXPECT_EQ(attributes, "Name=b");
    EXPECT_EQ(value, "x & y");
    EXPECT_EQ(x.iNumberOf_SystemStructure_Parameter(1), 2);
    attributes.clear(), value.clear();
    EXPECT_EQ(x.iRead_SystemStructure_Parameter(1, "*", attributes, value), 2);
    EXPECT_EQ(attributes, "Name=a,Unit=m;Name=b");
    EXPECT_EQ(value, "1.5;x & y");
}

TEST(LoadedEntryViews, AChangeTouchesOnlyTheChangedList) {
    TestableVantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(document()), 1);
    ASSERT_EQ(x.iCopy_SystemStructure(1, 2), 1);
    ASSERT_EQ(x.iEdit_SystemStructure_Parameter(2, "Name=a", "9"), 0);

    std::string attributes, value;
    EXPECT_EQ(x.iRead_SystemStructure_Parameter(1, "Name=a", attributes, value), 0);
    EXPECT_EQ(value, "1.5");
    value.clear(), attributes.clear();
    EXPECT_EQ(x.iRead_SystemStructure_Parameter(2, "Name=a", attributes, value), 0);
    EXPECT_EQ(value, "9");
    value.clear(), attributes.clear();
    EXPECT_EQ(x.iRead_SystemStructure_Parameter(2, "Name=b", attributes, value), 1);
    EXPECT_EQ(value, "x & y");

    // A reload replaces the text the old views held; the saved text is
    // the new document's.
    ASSERT_EQ(x.iLoad_XML_String(document()), 1);
    std::string saved;
    x.iGet_XML_String(saved);
    VantrelXML fresh;
    ASSERT_EQ(fresh.iLoad_XML_String(document()), 1);
    std::string freshSaved;
    fresh.iGet_XML_String(freshSaved);
    EXPECT_EQ(saved, freshSaved);
}

}  // namespace
