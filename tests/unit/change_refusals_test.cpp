// SPDX-License-Identifier: MIT
// Changes a saved document could not carry are refused whole: record adds
// with a type text XML cannot hold, entry adds whose attribute text repeats a
// name; and a refused add leaves its group exactly as it was. Entries that
// already repeat a name (from a file) stay readable, editable and savable.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestSupport.h"
#include "VantrelXML.h"

using testing_support::exampleDocument;
using testing_support::savedText;

namespace {

// Every add that takes a type text, with that text.
struct RecordAdd {
    const char* name;
    // Returns the add's own result code. The owner keys and any Id are fixed inside each lambda,
    // so adds with different signatures can be driven by the type text alone.
    std::function<int(VantrelXML&, const std::string& type)> add;
};

// The owners named here, such as component Valve/3, control PID/1 and result Pressure/1, have to
// exist in the example document. Otherwise an add could fail over its missing owner and say
// nothing about the type text. Component groups appear twice because the add has one overload with
// a group Id and one without.
const RecordAdd kRecordAdds[] = {
    {"SystemGroup", [](VantrelXML& x, const std::string& t) { return x.iAdd_SystemGroup(1, t, 7); }},
    {"Component", [](VantrelXML& x, const std::string& t) { return x.iAdd_Component(1, t, 7); }},
    {"ComponentGroup", [](VantrelXML& x, const std::string& t) { return x.iAdd_ComponentGroup(1, "Valve", 3, t, 7); }},
    {"ComponentGroupWithoutId",
     [](VantrelXML& x, const std::string& t) { return x.iAdd_ComponentGroup(1, "Valve", 3, t); }},
    {"Control", [](VantrelXML& x, const std::string& t) { return x.iAdd_Control(1, t, 7); }},
    {"ControlGroup", [](VantrelXML& x, const std::string& t) { return x.iAdd_ControlGroup(1, "PID", 1, t); }},
    {"Result", [](VantrelXML& x, const std::string& t) { return x.iAdd_Result(1, t, 7); }},
    {"ResultGroup", [](VantrelXML& x, const std::string& t) { return x.iAdd_ResultGroup(1, "Pressure", 1, t, 7); }},
    {"SystemInformationGroup", [](VantrelXML& x, const std::string& t) { return x.iAdd_SystemInformationGroup(t, 7); }},
    {"ProgramInformationGroup",
     [](VantrelXML& x, const std::string& t) { return x.iAdd_ProgramInformationGroup(t, 7); }},
    {"GlobalParameterGroup", [](VantrelXML& x, const std::string& t) { return x.iAdd_GlobalParameterGroup(t, 7); }},
};

TEST(RecordTypeTexts, TextsXmlCannotHoldAreRefusedAndNothingIsAdded) {
    // The two texts with a NUL are built with an explicit length, since a plain literal would end
    // at the NUL: "A\0B" would become just "A", a valid type. The octal \001 stops after three
    // digits, while a hex escape would take the following B as a further digit. In the last text
    // the \x08 is what XML 1.0 cannot hold; \x7f is a permitted character there.
    const std::string refused[] = {std::string("A\0B", 3), std::string(1, '\0'), "A\001B", "\x1f", "tail\x7f\x08"};
    for (const RecordAdd& add : kRecordAdds) {
        for (const std::string& type : refused) {
            // The trace gives the size instead of the text, because the texts hold control bytes
            // that would garble the output.
            SCOPED_TRACE(std::string(add.name) + " with a type of " + std::to_string(type.size()) + " bytes");
            VantrelXML x;
            // Each pair of add and text gets a freshly loaded document, so a record that slipped
            // in through one pair cannot disturb the comparison of the next.
            ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
            const std::string before = savedText(x);
            EXPECT_EQ(add.add(x, type), -10000);
            EXPECT_EQ(x.sGetLastErrormsg(), "NOT_VALID:");
            EXPECT_EQ(savedText(x), before) << "nothing was added";
        }
    }
}

TEST(RecordTypeTexts, TabsAndLineEndsAreKeptThroughASave) {
    for (const RecordAdd& add : kRecordAdds) {
        SCOPED_TRACE(add.name);
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
        const std::string before = savedText(x);
        const int result = add.add(x, "a\tb\nc");
        // Here -10000 does not mean that nothing was added, as it does for the refused texts: an
        // add may report it and still keep the record. The comparison of saved texts below is
        // therefore what proves the add.
        EXPECT_TRUE(result == 1 || result == -10000) << result;  // some holders are not valid without entries
        const std::string saved = savedText(x);
        EXPECT_NE(saved, before) << "the record was added";
        // Tab and line feed have to be written as character references. An XML parser turns raw
        // ones inside an attribute value into spaces, so the type would come back as "a b c".
        EXPECT_NE(saved.find("a&#9;b&#10;c"), std::string::npos);
        VantrelXML back;
        // A verdict of -10000 is accepted because a holder without entries may make the document
        // not valid; any lower code fails. The content is judged by the second save, which must
        // match the first byte for byte.
        EXPECT_GE(back.iLoad_XML_String(saved), -10000);
        EXPECT_EQ(savedText(back), saved);
    }
}

// Every entry add that takes an attribute text.
struct EntryAdd {
    const char* name;
    std::function<int(VantrelXML&, const std::string& attributes)> add;
    // Counts the entries of the same group that add writes to, so both lambdas of a row must name
    // the same owner and group.
    std::function<int(VantrelXML&)> count;
};

const EntryAdd kEntryAdds[] = {
    {"SystemToolGroup",
     [](VantrelXML& x, const std::string& a) { return x.iAdd_SystemToolGroup_Parameter("ToolSetup", a, "v"); },
     [](VantrelXML& x) { return x.iNumberOf_SystemToolGroup_Parameter("ToolSetup"); }},
    {"ComponentGroupWithoutId",
     [](VantrelXML& x, const std::string& a) {
         return x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Curve", a, "v");
     },
     [](VantrelXML& x) { return x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve"); }},
    {"GlobalParameterGroupWithoutId",
     [](VantrelXML& x, const std::string& a) { return x.iAdd_GlobalParameterGroup_Parameter("Units", a, "v"); },
     [](VantrelXML& x) { return x.iNumberOf_GlobalParameterGroup_Parameter("Units"); }},
    {"SystemGroup",
     [](VantrelXML& x, const std::string& a) { return x.iAdd_SystemGroup_Parameter(1, "Pressure", 1, a, "v"); },
     [](VantrelXML& x) { return x.iNumberOf_SystemGroup_Parameter(1, "Pressure", 1); }},
    {"ComponentGroup",
     [](VantrelXML& x, const std::string& a) {
         return x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 1, a, "v");
     },
     [](VantrelXML& x) { return x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 1); }},
    {"ControlGroup",
     [](VantrelXML& x, const std::string& a) { return x.iAdd_ControlGroup_Parameter(1, "PID", 1, "Gains", a, "v"); },
     [](VantrelXML& x) { return x.iNumberOf_ControlGroup_Parameter(1, "PID", 1, "Gains"); }},
    {"ResultGroup",
     [](VantrelXML& x, const std::string& a) {
         return x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Header", 1, a, "v");
     },
     [](VantrelXML& x) { return x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Header", 1); }},
    {"GlobalParameterGroup",
     [](VantrelXML& x, const std::string& a) { return x.iAdd_GlobalParameterGroup_Parameter("Units", 1, a, "v"); },
     [](VantrelXML& x) { return x.iNumberOf_GlobalParameterGroup_Parameter("Units", 1); }},
};

TEST(EntryAttributeTexts, RepeatedNameIsRefusedThroughEveryAdd) {
    // The repeats differ in kind: apart with different values, adjacent with the same value, and a
    // bare name without "=" followed by the same name with a value. The last list has eleven
    // items, where E stands fifth and again eleventh.
    const char* const repeated[] = {"Name=a,Unit=kg,Name=b", "Name=a,Name=a", "Unit,Unit=kg",
                                    "A=1,B=2,C=3,D=4,E=5,F=6,G=7,H=8,I=9,J=10,E=11"};  // past the pairwise compare
    for (const EntryAdd& add : kEntryAdds) {
        for (const char* attributes : repeated) {
            SCOPED_TRACE(std::string(add.name) + " " + attributes);
            VantrelXML x;
            ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
            const std::string before = savedText(x);
            const int count = add.count(x);
            EXPECT_EQ(add.add(x, attributes), -10000);
            EXPECT_EQ(x.sGetLastErrormsg(), "NOT_VALID:");
            // The count is compared with the one taken before the call, as the groups already
            // differ in how many entries they hold.
            EXPECT_EQ(add.count(x), count);
            EXPECT_EQ(savedText(x), before);
        }
        // Distinct names are added as before.
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
        const int count = add.count(x);
        // Name and name count as two names, because XML names are case sensitive. The exact
        // positive result is left open, and the count below shows that one entry was added.
        EXPECT_GT(add.add(x, "Name=a,Unit=kg,name=b"), 0) << add.name;
        EXPECT_EQ(add.count(x), count + 1) << add.name;
    }
}

TEST(EntryAttributeTexts, RepeatedNameWorksAsBefore) {
    std::string doc = exampleDocument();
    const std::string original = "<Vantrel:Parameter Name=\"Project\">Pump station retrofit</Vantrel:Parameter>";
    const std::string twice = "<Vantrel:Parameter Name=\"Project\" Unit=\"kg\" Name=\"Other\">old</Vantrel:Parameter>";
    // If the example document no longer held the original line, find would give npos and replace
    // would throw std::out_of_range, so the test cannot silently run on an unchanged document.
    doc.replace(doc.find(original), original.size(), twice);
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(doc), 1) << x.sGetLastErrormsg();
    std::string attributes, value;
    ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Project", attributes, value), 0);
    // The selector matches by the first Name, and the text read back lists the attributes in file
    // order with the repeated name included.
    EXPECT_EQ(attributes, "Name=Project,Unit=kg,Name=Other");
    EXPECT_EQ(value, "old");
    ASSERT_EQ(x.iEdit_SystemToolGroup_Parameter("ToolSetup", "Name=Project", "new"), 0) << x.sGetLastErrormsg();
    const std::string saved = savedText(x);
    // The edit replaces only the value: old becomes new while all three attributes keep their
    // order and texts.
    EXPECT_NE(saved.find("<Vantrel:Parameter Name=\"Project\" Unit=\"kg\" Name=\"Other\">new</Vantrel:Parameter>"),
              std::string::npos)
        << saved;
    VantrelXML back;
    EXPECT_EQ(back.iLoad_XML_String(saved), 1);
}

// A result group loaded without entries has no entry record; a refused add
// must not leave one behind (the count would then say 0, not -10004, and a
// table read would empty the caller's table).
TEST(ResultGroupWithoutEntries, RefusedAddLeavesTheGroupAsItWas) {
    std::string doc = exampleDocument();
    const std::string header =
        "<Vantrel:ResultGroup Id=\"2\" TypeOfGroup=\"Header\">\n"
        "          <Vantrel:Parameter Name=\"p\" Unit=\"bar\"/>\n"
        "        </Vantrel:ResultGroup>";
    // The searched text includes line breaks and indentation, so a mere reformatting of the
    // example document stops the test here with a clear failure.
    ASSERT_NE(doc.find(header), std::string::npos);
    doc.replace(doc.find(header), header.size(), "<Vantrel:ResultGroup Id=\"2\" TypeOfGroup=\"Header\"/>");
    // Each text is refused for its own reason: a repeated name, a name that starts with a digit,
    // and a value with a control character.
    const char* const refusals[] = {"Name=a,Name=b", "1bad=x", "Name=\x01"};
    for (const char* attributes : refusals) {
        SCOPED_TRACE(attributes);
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(doc), 1) << x.sGetLastErrormsg();
        const std::string before = savedText(x);
        ASSERT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Header", 2), -10004);
        EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Header", 2, attributes, "v"), -10000);
        EXPECT_EQ(x.sGetLastErrormsg(), "NOT_VALID:");
        // The count is asked again on the same object because it tells a missing record from an
        // empty one, a difference the saved text need not show.
        EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Header", 2), -10004);
        EXPECT_EQ(savedText(x), before);
    }
    // An accepted add gives the group its record and its entry.
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(doc), 1);
    // One call makes both the record and the entry, so the count goes from -10004 straight to 1.
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Header", 2, "Name=p", "v"), 1);
    EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Header", 2), 1);
}

}  // namespace
