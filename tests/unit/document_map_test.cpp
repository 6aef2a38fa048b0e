// The map of a document text that the command-line tool uses for fault
// positions and one-pass listings: it must list what the library lists.
#include <gtest/gtest.h>

#include "VantrelXML.h"
#include "platform/vantrel/DocumentMap.h"

namespace {

std::string document(const std::string& inside) {
    return "<?xml version=\"1.0\"?>\n<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\">\n"
           "<v:SystemToolGroup TypeOfGroup=\"T\"><v:Parameter Name=\"a\" xmlns:x=\"urn:x\">1</v:Parameter>"
           "</v:SystemToolGroup>\n<v:GlobalParameter/>\n<v:ProgramInformation/>\n<v:SystemInformation/>\n" +
           inside + "</v:SystemTool>\n";
}

// Every fault the library's validity rules name, each once, at the line of
// its element.
TEST(DocumentMap, LocatesEveryBrokenRuleAtItsElement) {
    // One broken document and the single fault expected from it: where it lies, which attribute is
    // concerned and how it is worded.
    struct Case {
        const char* structure;
        const char* address;
        const char* attribute;
        const char* message;
    };
    // The addresses are paths of type and Id from the structure down. A part that is missing,
    // empty or unreadable is written as `?`, as in `system=?:2` for a group with Id 2 and an empty
    // type. A slash inside a type is escaped, so `a/b` becomes `a\/b` and cannot be taken for a
    // path step.
    const Case cases[] = {
        {"<v:SystemStructure><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>", "structure=?",
         "Id", "Id missing"},
        {"<v:SystemStructure Id=\" 7x\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>",
         "structure=?", "Id", "Id ' 7x' is not an integer"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ResultBlock/></v:SystemStructure>", "structure=1", "",
         "ControlBlock missing"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:SystemGroup Id=\"2\" TypeOfGroup=\"\"/></v:SystemBlock>"
         "<v:ControlBlock/><v:ResultBlock/></v:SystemStructure>",
         "structure=1/system=?:2", "TypeOfGroup", "TypeOfGroup empty"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:Component TypeOfComponent=\"a/b\">"
         "<v:ComponentGroup TypeOfGroup=\"G\"/></v:Component></v:SystemBlock><v:ControlBlock/>"
         "<v:ResultBlock/></v:SystemStructure>",
         "structure=1/component=a\\/b:?", "Id", "Id missing"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:Component Id=\"1\" TypeOfComponent=\"V\">"
         "<v:ComponentGroup TypeOfGroup=\"G\" Id=\"q\"/></v:Component></v:SystemBlock><v:ControlBlock/>"
         "<v:ResultBlock/></v:SystemStructure>",
         "structure=1/component=V:1/group=G:?", "Id", "Id 'q' is not an integer"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ControlBlock><v:Control Id=\"1\" TypeOfControl=\"C\">"
         "<v:ControlGroup/></v:Control></v:ControlBlock><v:ResultBlock/></v:SystemStructure>",
         "structure=1/control=C:1/group=?", "TypeOfGroup", "TypeOfGroup missing"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock><v:Result Id=\"3\">"
         "<v:ResultGroup Id=\"1\" TypeOfGroup=\"Data\"/></v:Result></v:ResultBlock></v:SystemStructure>",
         "structure=1/result=?:3", "TypeOfResult", "TypeOfResult missing"},
        {"", "", "", "no SystemStructure"},
    };
    // Each case checks the two sides against each other: the library must reject the text, and the
    // map must then name exactly one reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structure);
        const std::string text = document(std::string(c.structure) + "\n");
        // A new object for each case, so no verdict or document is carried over from the previous
        // one.
        VantrelXML library;
        ASSERT_EQ(library.iLoad_XML_String(text), -10000) << "the library must find the document not valid";
        const std::vector<Vantrel::ValidityFault> faults = Vantrel::DocumentMap(text).validityFaults();
        // This has to stop the test on a mismatch, because the checks below index `faults[0]`
        // without looking again.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].address, c.address);
        EXPECT_EQ(faults[0].attribute, c.attribute);
        EXPECT_EQ(faults[0].message, c.message);
        EXPECT_EQ(faults[0].line, *c.structure ? 7 : 2);
    }
    // The counterpart to the cases: a structure with an Id and its three blocks must give no
    // fault, so a map that reports too much fails as well.
    const std::string valid =
        document("<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>");
    EXPECT_TRUE(Vantrel::DocumentMap(valid).validityFaults().empty());
}

// The records and entries the map lists are the library's, in its order,
// with its Ids (read as the library reads them).
TEST(DocumentMap, ListsTheLibrarysRecordsAndEntries) {
    // Ids are written as `+4` and ` 2 ` on purpose: both sides have to read them as 4 and 2. The
    // component group has no Id, and its entry has attributes out of alphabetical order and
    // escaped markup as its value.
    const std::string text = document(
        "<v:SystemStructure Id=\"+4\"><v:Parameter Name=\"s\">x;y</v:Parameter><v:SystemBlock>"
        "<v:SystemGroup Id=\" 2 \" TypeOfGroup=\"P\"/><v:Component Id=\"9\" TypeOfComponent=\"V\">"
        "<v:ComponentGroup TypeOfGroup=\"G\"><v:Parameter B=\"2\" A=\"1\">&lt;v&gt;</v:Parameter></v:ComponentGroup>"
        "</v:Component></v:SystemBlock><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>\n"
        "<v:SystemStructure Id=\"5\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>\n");
    VantrelXML library;
    ASSERT_EQ(library.iLoad_XML_String(text), 1);
    const Vantrel::DocumentMap map(text);
    ASSERT_TRUE(map.parsed());
    const std::vector<Vantrel::MappedRecord> structures = map.records(Vantrel::ListKind::Structures);
    ASSERT_EQ(structures.size(), 2u);
    // Compared position by position, so a map that lists the right structures in another order
    // fails.
    for (int i = 0; i < 2; ++i) {
        int id = 0;
        library.iGetAttribute_SystemStructure(i, id);
        EXPECT_EQ(structures[static_cast<std::size_t>(i)].id, id);
    }
    // The map is addressed by position and the library by Id. Position 0 here and Id 4 in the
    // library call below mean the same structure.
    const auto system = map.records(Vantrel::ListKind::SystemGroups, 0);
    ASSERT_EQ(system.size(), 1u);
    std::string type;
    int id = 0;
    library.iGetAttribute_SystemGroup(4, 0, type, id);
    EXPECT_EQ(system[0].type, type);
    EXPECT_EQ(system[0].id, id);
    const auto groups = map.records(Vantrel::ListKind::ComponentGroups, 0, 0);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].id, 0) << "a component group without Id reads as 0";

    std::string attributes, value;
    // With a single entry in the group, the library's joined strings hold just that entry and can
    // be compared directly with the map's one record.
    library.iRead_ComponentGroup_Parameter(4, "V", 9, "G", 0, "*", attributes, value);
    const auto entries = map.entries({Vantrel::GroupKind::Component, 0, 0, 0});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attributes, attributes);
    EXPECT_EQ(entries[0].value, value);
    // The parameter that `document` puts into the tool group carries `xmlns:x` next to `Name`, and
    // just the latter may be listed.
    const auto tool = map.entries({Vantrel::GroupKind::Tool, 0, 0, 0});
    ASSERT_EQ(tool.size(), 1u);
    EXPECT_EQ(tool[0].attributes, "Name=a") << "a namespace declaration is no attribute";
    // A semicolon also separates entries in the library's joined reads. The map returns entries
    // one by one, so the value must stay whole and not be split into `x` and `y`.
    EXPECT_EQ(map.entries({Vantrel::GroupKind::Structure, 0, 0, 0})[0].value, "x;y");
    // Position 1 is the structure with Id 5, which exists but has no entries. The next check asks
    // for a position past the end, which gives an empty list too.
    EXPECT_EQ(map.entryCount({Vantrel::GroupKind::Structure, 1, 0, 0}), 0u);
    EXPECT_TRUE(map.entries({Vantrel::GroupKind::System, 7, 0, 0}).empty()) << "no such structure";
}

TEST(DocumentMap, TellsCommentsAndForeignRoots) {
    // The document starts with an XML declaration, which must not be counted as a processing
    // instruction.
    EXPECT_FALSE(Vantrel::DocumentMap(document("")).holdsCommentsOrInstructions());
    // Comments outside the root element count as well; the next check has an instruction nested
    // two levels deep.
    EXPECT_TRUE(Vantrel::DocumentMap("<?xml version=\"1.0\"?><!-- c --><a/>").holdsCommentsOrInstructions());
    EXPECT_TRUE(Vantrel::DocumentMap("<a><b><?pi x?></b></a>").holdsCommentsOrInstructions());
    // Text that merely looks like a comment, escaped in an attribute or held in a CDATA section,
    // is content and must not be reported.
    EXPECT_FALSE(
        Vantrel::DocumentMap("<a b=\"&lt;!-- no --&gt;\"><![CDATA[<!-- no -->]]></a>").holdsCommentsOrInstructions());
    EXPECT_EQ(Vantrel::DocumentMap("<SystemTool xmlns=\"urn:x\"/>").rootNamespaceProblem(),
              "namespace 'urn:x', expected 'http://vantrel.org/Vantrel'");
    EXPECT_EQ(Vantrel::DocumentMap("<SystemTool/>").rootNamespaceProblem(),
              "no namespace, expected 'http://vantrel.org/Vantrel'");
    // The prefix here is `v`, so the root is recognised by its namespace name and not by a
    // particular prefix.
    EXPECT_EQ(Vantrel::DocumentMap(document("")).rootNamespaceProblem(), "");
    // The root is never closed, so the text is not well-formed and the map has to say so.
    EXPECT_FALSE(Vantrel::DocumentMap("<a>").parsed());
}

}  // namespace

namespace {

// Read as the library reads an Id: the same number for every text.
TEST(DocumentMap, ReadsIntegersAsTheLibraryReadsIds) {
    // A text, the number read from it, and whether the whole text was a number.
    struct Case {
        const char* text;
        int value;
        bool exact;
    };
    // Reading stops at the first character that does not fit, so `7a` gives 7 but is not exact.
    // Surrounding white space is accepted. Numbers too large for an int stop at its limits and
    // still count as exact. The lowest value is written as a subtraction because 2147483648 by
    // itself does not fit a 32-bit int.
    const Case cases[] = {{"7", 7, true},
                          {" 7 ", 7, true},
                          {"+7", 7, true},
                          {"-7", -7, true},
                          {"7a", 7, false},
                          {"x", 0, false},
                          {"", 0, false},
                          {"-", 0, false},
                          {"99999999999", 2147483647, true},
                          {"-99999999999", -2147483647 - 1, true},
                          {"\t12\n", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails in every case.
        bool exact = !c.exact;
        EXPECT_EQ(Vantrel::readIntegerLikeLibrary(c.text, &exact), c.value);
        EXPECT_EQ(exact, c.exact);
        // The library's own reading of the same text as an Id.
        VantrelXML library;
        const std::string text = document("<v:SystemStructure Id=\"" + std::string(c.text) +
                                          "\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>");
        // Accepts both verdicts, valid (1) and not valid (-10000), since a document with an Id
        // such as `x` is loaded and can still be asked for it. Lower codes stop the test.
        ASSERT_GE(library.iLoad_XML_String(text), -10000);
        // None of the cases expects 12345, so an Id the library did not write shows up, even where
        // 0 is expected.
        int id = 12345;
        library.iGetAttribute_SystemStructure(0, id);
        EXPECT_EQ(id, c.value);
    }
}

}  // namespace
