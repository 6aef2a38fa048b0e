// SPDX-License-Identifier: MIT
// VantrelXMLDiagnosis.h: the located faults of a loaded document, why a
// load failed, the entries and records of a list by position, the Id rule
// and the new-document text. The test binary runs once with the one-pass
// loader and once with the general one, so both must place records alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"
#include "model/TextPlaces.h"

namespace {

const char* const kEmptyStructure =
    "<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>";

std::string document(const std::string& inside) {
    return "<?xml version=\"1.0\"?>\n<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\">\n"
           "<v:SystemToolGroup TypeOfGroup=\"T\"><v:Parameter Name=\"a\" xmlns:x=\"urn:x\">1</v:Parameter>"
           "</v:SystemToolGroup>\n<v:GlobalParameter/>\n<v:ProgramInformation/>\n<v:SystemInformation/>\n" +
           inside + "</v:SystemTool>\n";
}

std::vector<vantrelxml::Fault> faultsOf(const std::string& text) {
    VantrelXML doc;
    EXPECT_EQ(doc.iLoad_XML_String(text), -10000) << "the library must find the document not valid";
    return vantrelxml::faults(doc);
}

// Every broken rule, each once, at the line and column of its element.
TEST(LocatedFaults, NameEveryBrokenRuleAtItsElement) {
    struct Case {
        const char* structure;
        const char* address;
        const char* element;
        const char* attribute;
        const char* message;
        const char* at;  // where the faulty element starts in the structure's text
    };
    const Case cases[] = {
        {"<v:SystemStructure><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>", "structure=?",
         "SystemStructure", "Id", "Id missing", "<v:SystemStructure"},
        {"<v:SystemStructure Id=\" 7x\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>",
         "structure=?", "SystemStructure", "Id", "Id ' 7x' is not an integer", "<v:SystemStructure"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ResultBlock/></v:SystemStructure>", "structure=1",
         "SystemStructure", "", "ControlBlock missing", "<v:SystemStructure"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:SystemGroup Id=\"2\" TypeOfGroup=\"\"/></v:SystemBlock>"
         "<v:ControlBlock/><v:ResultBlock/></v:SystemStructure>",
         "structure=1/system=?:2", "SystemGroup", "TypeOfGroup", "TypeOfGroup empty", "<v:SystemGroup"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:Component TypeOfComponent=\"a/b\">"
         "<v:ComponentGroup TypeOfGroup=\"G\"/></v:Component></v:SystemBlock><v:ControlBlock/>"
         "<v:ResultBlock/></v:SystemStructure>",
         "structure=1/component=a\\/b:?", "Component", "Id", "Id missing", "<v:Component"},
        // A fault inside a record whose Id is not an integer: the record's
        // own fault first, then the one inside, addressed through "?".
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:Component Id=\"q1\" TypeOfComponent=\"V\">"
         "<v:ComponentGroup/></v:Component></v:SystemBlock><v:ControlBlock/>"
         "<v:ResultBlock/></v:SystemStructure>",
         "structure=1/component=V:?", "Component", "Id", "Id 'q1' is not an integer", "<v:Component"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock><v:Component Id=\"1\" TypeOfComponent=\"V\">"
         "<v:ComponentGroup TypeOfGroup=\"G\" Id=\"q\"/></v:Component></v:SystemBlock><v:ControlBlock/>"
         "<v:ResultBlock/></v:SystemStructure>",
         "structure=1/component=V:1/group=G:?", "ComponentGroup", "Id", "Id 'q' is not an integer",
         "<v:ComponentGroup"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ControlBlock><v:Control Id=\"1\" TypeOfControl=\"C\">"
         "<v:ControlGroup/></v:Control></v:ControlBlock><v:ResultBlock/></v:SystemStructure>",
         "structure=1/control=C:1/group=?", "ControlGroup", "TypeOfGroup", "TypeOfGroup missing", "<v:ControlGroup"},
        {"<v:SystemStructure Id=\"1\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock><v:Result Id=\"3\">"
         "<v:ResultGroup Id=\"1\" TypeOfGroup=\"Data\"/></v:Result></v:ResultBlock></v:SystemStructure>",
         "structure=1/result=?:3", "Result", "TypeOfResult", "TypeOfResult missing", "<v:Result "},
        {"", "", "SystemTool", "", "no SystemStructure", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structure);
        const std::vector<vantrelxml::Fault> faults = faultsOf(document(std::string(c.structure) + "\n"));
        ASSERT_GE(faults.size(), 1u);
        EXPECT_EQ(faults[0].address, c.address);
        EXPECT_EQ(faults[0].element, c.element);
        EXPECT_EQ(faults[0].attribute, c.attribute);
        EXPECT_EQ(faults[0].message, c.message);
        EXPECT_EQ(faults[0].line, *c.structure ? 7 : 2);
        // The column of the element's name, just after its "<".
        EXPECT_EQ(faults[0].column, static_cast<long>(std::string(c.structure).find(c.at)) + 2);
    }
    const std::vector<vantrelxml::Fault> inside = faultsOf(document(cases[5].structure));
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[1].address, "structure=1/component=V:?/group=?");
    EXPECT_EQ(inside[1].message, "TypeOfGroup missing");
    EXPECT_EQ(inside[1].column, static_cast<long>(std::string(cases[5].structure).find("<v:ComponentGroup")) + 2);

    VantrelXML valid;
    ASSERT_EQ(valid.iLoad_XML_String(document(kEmptyStructure)), 1);
    EXPECT_TRUE(vantrelxml::faults(valid).empty());
    EXPECT_TRUE(vantrelxml::faults(VantrelXML()).empty()) << "no document, no faults";
}

// Missing parts are named at their parent; every fault of a document comes
// in document order, each with the library's own verdict behind it.
TEST(LocatedFaults, ComeInDocumentOrderAndAgreeWithTheVerdict) {
    const std::string text =
        "<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\">\n"
        "  <v:GlobalParameter>\n"
        "    <v:GlobalParameterGroup TypeOfGroup=\"U\"/>\n"
        "  </v:GlobalParameter>\n"
        "  <v:SystemStructure Id=\"1\">\n"
        "    <v:ControlBlock/><v:ResultBlock/>\n"
        "  </v:SystemStructure>\n"
        "</v:SystemTool>";
    const std::vector<vantrelxml::Fault> faults = faultsOf(text);
    std::vector<std::string> seen;
    seen.reserve(faults.size());
    for (const vantrelxml::Fault& f : faults)
        seen.push_back(std::to_string(f.line) + ":" + std::to_string(f.column) + " " + f.address + " " + f.message);
    const std::vector<std::string> expected = {
        "1:2  SystemToolGroup missing",   "3:6 global=U:? Id missing",           "1:2  ProgramInformation missing",
        "1:2  SystemInformation missing", "5:4 structure=1 SystemBlock missing",
    };
    EXPECT_EQ(seen, expected);
}

// A fault on the last line of a document without a final line end, and
// one on a long single line.
TEST(LocatedFaults, OnTheLastLineAndOnOneLongLine) {
    std::string last = document(kEmptyStructure);
    last.erase(last.size() - 1);  // no final line end
    last.insert(last.rfind("</v:SystemTool>"), "<v:SystemStructure/>");
    const std::vector<vantrelxml::Fault> atEnd = faultsOf(last);
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(atEnd.back().line, 7);
    EXPECT_EQ(atEnd.back().column, 2 + static_cast<long>(std::string(kEmptyStructure).size()));

    std::string oneLine =
        "<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\"><v:SystemToolGroup TypeOfGroup=\"T\"/>"
        "<v:GlobalParameter/><v:ProgramInformation/><v:SystemInformation/>"
        "<v:SystemStructure Id=\"1\"><v:SystemBlock>";
    std::vector<long> columns;
    for (int i = 0; i < 2000; ++i) {
        columns.push_back(static_cast<long>(oneLine.size()) + 2);
        oneLine += "<v:SystemGroup Id=\"" + std::to_string(i) + "\" TypeOfGroup=\"\"/>";
    }
    oneLine += "</v:SystemBlock><v:ControlBlock/><v:ResultBlock/></v:SystemStructure></v:SystemTool>";
    const std::vector<vantrelxml::Fault> faults = faultsOf(oneLine);
    ASSERT_EQ(faults.size(), columns.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].line, 1);
        EXPECT_EQ(faults[i].column, columns[i]) << i;
    }
}

// A million faults, each placed on its own line: the table of line starts
// is made once, whatever the number of faults.
TEST(LocatedFaults, AMillionFaultsEachOnItsLine) {
    const int count = 1000000;
    std::string text =
        "<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\">\n<v:SystemToolGroup TypeOfGroup=\"T\"/>"
        "<v:GlobalParameter/><v:ProgramInformation/><v:SystemInformation/>\n"
        "<v:SystemStructure Id=\"1\"><v:SystemBlock>\n";
    for (int i = 0; i < count; ++i) text += "<v:SystemGroup Id=\"1\"/>\n";
    text += "</v:SystemBlock><v:ControlBlock/><v:ResultBlock/></v:SystemStructure></v:SystemTool>\n";
    const std::vector<vantrelxml::Fault> faults = faultsOf(text);
    ASSERT_EQ(faults.size(), static_cast<std::size_t>(count));
    std::size_t misplaced = 0;
    for (std::size_t i = 0; i < faults.size(); ++i)
        misplaced += faults[i].line != static_cast<long>(i) + 4 || faults[i].column != 2;
    EXPECT_EQ(misplaced, 0u);
}

// Columns count characters, whatever the encoding: the same document in
// UTF-8, UTF-16 and ISO-8859-1, with characters beyond ASCII before the
// fault on its line, gives the same places.
TEST(LocatedFaults, ColumnsCountCharactersInEveryEncoding) {
    const std::string latin1Type = "\xDCnits\xE9";  // "Ünitsé"
    std::string utf8Type;
    for (char c : latin1Type) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) utf8Type += c;
        else utf8Type += static_cast<char>(0xC0 | (u >> 6)), utf8Type += static_cast<char>(0x80 | (u & 0x3F));
    }
    const auto text = [&](const std::string& encoding, const std::string& type) {
        return "<?xml version=\"1.0\" encoding=\"" + encoding +
               "\"?>\n<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\">\n"
               "<v:SystemToolGroup TypeOfGroup=\"T\"/><v:GlobalParameter><v:GlobalParameterGroup Id=\"1\" "
               "TypeOfGroup=\"" +
               type + "\"/><v:GlobalParameterGroup TypeOfGroup=\"" + type +
               "\"/></v:GlobalParameter><v:ProgramInformation/><v:SystemInformation/>\n" + kEmptyStructure +
               "</v:SystemTool>";
    };
    const std::string utf8 = text("UTF-8", utf8Type);
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    const std::string ascii16 = text("UTF-16", latin1Type);
    for (char c : ascii16) {
        utf16le += c, utf16le += '\0';
        utf16be += '\0', utf16be += c;
    }
    const std::vector<vantrelxml::Fault> expected = faultsOf(utf8);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(expected[0].line, 3);
    // In the ISO-8859-1 text a character is a byte: the second group's name
    // stands that many characters into its line.
    const std::string latin1 = text("ISO-8859-1", latin1Type);
    const std::size_t line3 = latin1.find("<v:SystemToolGroup");
    const std::size_t second = latin1.find("<v:GlobalParameterGroup TypeOfGroup");
    EXPECT_EQ(expected[0].column, static_cast<long>(second - line3) + 2)
        << "the two characters beyond ASCII before the fault count once each";
    for (const std::string& other : {text("ISO-8859-1", latin1Type), utf16le, utf16be}) {
        const std::vector<vantrelxml::Fault> faults = faultsOf(other);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].line, expected[0].line);
        EXPECT_EQ(faults[0].column, expected[0].column);
        EXPECT_EQ(faults[0].address, expected[0].address);
    }
}

// The places of a long line: a table of characters per block, so that a
// text of one line of 50 MB with characters beyond ASCII is placed right
// everywhere in it, without counting from the start of the line each time.
TEST(TextPlaces, OffsetsOn50MegabyteLineBeyondAscii) {
    std::string text = "\xEF\xBB\xBF";  // a byte order mark is no column
    const std::size_t size = std::size_t{50} * 1000 * 1000;
    text.reserve(size + 4);
    for (std::size_t i = 0; text.size() < size; ++i) text += i % 3 ? "a" : "\xC3\xA9";
    text += "\nx";
    const Vantrel::TextPlaces places(std::make_shared<const Vantrel::LoadedText>(text), Vantrel::SourceForm::Utf8);
    // Every 997th character start of the long line, its column counted here
    // in one pass.
    std::size_t wrong = 0, asked = 0;
    long column = 1;
    const std::size_t lineEnd = text.size() - 2;
    for (std::size_t i = 3; i <= lineEnd; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (column % 997 == 1 || i == lineEnd) {
            const Vantrel::TextPlace p = places.place(i);
            wrong += p.line != 1 || p.column != column;
            ++asked;
        }
        ++column;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_GT(asked, 30000u);
    struct Case {
        std::size_t offset;
        long line, column;
    };
    const Case cases[] = {
        {3, 1, 1}, {5, 1, 2}, {6, 1, 3}, {lineEnd + 1, 2, 1}, {lineEnd + 2, 2, 2}, {text.size() + 1, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const Vantrel::TextPlace p = places.place(c.offset);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
    }
}

// Records made after the load have no place; those loaded keep theirs.
TEST(LocatedFaults, RecordsAddedAfterTheLoadHaveNoPlace) {
    VantrelXML doc;
    const std::string text = document(
        "<v:SystemStructure Id=\"1\"><v:SystemBlock><v:SystemGroup Id=\"2\"/></v:SystemBlock>"
        "<v:ControlBlock/><v:ResultBlock/></v:SystemStructure>");
    ASSERT_EQ(doc.iLoad_XML_String(text), -10000);
    ASSERT_EQ(doc.iAdd_SystemGroup(1, "", 3), -10000);
    const std::vector<vantrelxml::Fault> faults = vantrelxml::faults(doc);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].line, 7);
    EXPECT_EQ(faults[1].address, "structure=1/system=?:3");
    EXPECT_EQ(faults[1].line, 0);
    EXPECT_EQ(faults[1].column, 0);
}

// Why a load failed: where and the reason, the namespace a foreign root is
// in, and code 0 again after a load that parses.
TEST(LoadFailure, GivesThePlaceAndTheReason) {
    struct Case {
        const char* text;
        int code;
        long line, column;
        const char* reason;
    };
    const Case cases[] = {
        {"<a>\n  <b></c>\n</a>", -10005, 2, 8, "Start-end tags mismatch"},  // at the end tag's name
        {"<v:SystemTool xmlns:v=\"urn:other\"/>", -10001, 1, 2,
         "root element 'v:SystemTool' is not a tool set-up document: namespace 'urn:other', expected "
         "'http://vantrel.org/Vantrel'"},
        {"\n<SystemTool/>", -10001, 2, 2,
         "root element 'SystemTool' is not a tool set-up document: no namespace, expected "
         "'http://vantrel.org/Vantrel'"},
        {"<Other/>", -10001, 1, 2, "root element 'Other' is not a tool set-up document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VantrelXML doc;
        ASSERT_EQ(doc.iLoad_XML_String(c.text), c.code);
        const vantrelxml::LoadFailure f = vantrelxml::lastLoadFailure(doc);
        EXPECT_EQ(f.code, c.code);
        EXPECT_EQ(f.line, c.line);
        EXPECT_EQ(f.column, c.column);
        EXPECT_EQ(f.reason, c.reason);
        // The offset is that line and column, in this ASCII text.
        const std::string text = c.text;
        std::size_t lineStart = 0;
        for (long l = 1; l < c.line; ++l) lineStart = text.find('\n', lineStart) + 1;
        EXPECT_EQ(f.offset, static_cast<long long>(lineStart) + c.column - 1);
        ASSERT_EQ(doc.iLoad_XML_String(document(kEmptyStructure)), 1);
        EXPECT_EQ(vantrelxml::lastLoadFailure(doc).code, 0);
        EXPECT_EQ(vantrelxml::lastLoadFailure(doc).reason, "");
        EXPECT_EQ(vantrelxml::lastLoadFailure(doc).offset, -1);
    }
    VantrelXML missing;
    ASSERT_EQ(missing.iLoad_XML_File("", "no-such-file.xml"), -1000);
    EXPECT_EQ(vantrelxml::lastLoadFailure(missing).code, -1000);
}

// Entries one by one, as the document holds them: a ";" in a value stays
// inside its entry, a namespace declaration is no attribute.
TEST(EntriesByPosition, ReadEachEntryApart) {
    const std::string text = document(
        "<v:SystemStructure Id=\"+4\"><v:Parameter Name=\"s\">x;y</v:Parameter><v:SystemBlock>"
        "<v:SystemGroup Id=\" 2 \" TypeOfGroup=\"P\"/><v:Component Id=\"9\" TypeOfComponent=\"V\">"
        "<v:ComponentGroup TypeOfGroup=\"G\"><v:Parameter B=\"2;3\" A=\"1\">&lt;v&gt;</v:Parameter>"
        "<v:Parameter A=\"x\"/></v:ComponentGroup><v:ComponentGroup TypeOfGroup=\"H\">"
        "<v:Parameter "
        "C=\"x,y=z\">v</v:Parameter></v:ComponentGroup></v:Component></v:SystemBlock><v:ControlBlock/><v:ResultBlock/>"
        "</v:SystemStructure>\n" +
        std::string(kEmptyStructure) + "\n");
    VantrelXML doc;
    ASSERT_EQ(doc.iLoad_XML_String(text), 1);
    using vantrelxml::GroupKind;
    struct Case {
        vantrelxml::GroupPosition where;
        std::size_t index;
        int result;
        const char* attributes;
        const char* value;
    };
    const Case cases[] = {
        {{GroupKind::Tool, 0, 0, 0}, 0, 1, "Name=a", "1"},
        {{GroupKind::Structure, 0, 0, 0}, 0, 1, "Name=s", "x;y"},
        {{GroupKind::Component, 0, 0, 0}, 0, 1, "B=2;3,A=1", "<v>"},
        {{GroupKind::Component, 0, 0, 1}, 0, 1, "C=x,y=z", "v"},
        {{GroupKind::Component, 0, 0, 0}, 1, 1, "A=x", ""},
        {{GroupKind::Component, 0, 0, 0}, 2, -10004, "", ""},
        {{GroupKind::System, 0, 0, 0}, 0, -10004, "", ""},
        {{GroupKind::System, 7, 0, 0}, 0, -10004, "", ""},
        {{GroupKind::Global, 0, 0, 0}, 0, -10004, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        vantrelxml::Entry e;
        EXPECT_EQ(vantrelxml::readEntry(doc, c.where, c.index, e), c.result);
        EXPECT_EQ(e.attributes, c.attributes);
        EXPECT_EQ(e.value, c.value);
    }
    // The pairs keep apart what the joined text runs together.
    vantrelxml::Entry pairs;
    ASSERT_EQ(vantrelxml::readEntry(doc, {GroupKind::Component, 0, 0, 1}, 0, pairs), 1);
    EXPECT_EQ(pairs.attributeList, (std::vector<std::pair<std::string, std::string>>{{"C", "x,y=z"}}));
    ASSERT_EQ(vantrelxml::readEntry(doc, {GroupKind::Component, 0, 0, 0}, 0, pairs), 1);
    EXPECT_EQ(pairs.attributeList, (std::vector<std::pair<std::string, std::string>>{{"B", "2;3"}, {"A", "1"}}));
    EXPECT_EQ(vantrelxml::entryCount(doc, {GroupKind::Component, 0, 0, 0}), 2);
    EXPECT_EQ(vantrelxml::entryCount(doc, {GroupKind::System, 0, 0, 0}), 0);
    EXPECT_EQ(vantrelxml::entryCount(doc, {GroupKind::Control, 1, 0, 0}), -10004);
    vantrelxml::Entry e;
    EXPECT_EQ(vantrelxml::readEntry(VantrelXML(), {GroupKind::Tool, 0, 0, 0}, 0, e), -10003);
    EXPECT_EQ(vantrelxml::entryCount(VantrelXML(), {GroupKind::Tool, 0, 0, 0}), -10003);
    // The stored texts, as a save writes the entries (the document's prefix
    // "v" is written as the library's own), and the same failures.
    std::string stored;
    ASSERT_EQ(vantrelxml::entryText(doc, {GroupKind::Component, 0, 0, 0}, 0, stored), 1);
    EXPECT_EQ(stored, "<Vantrel:Parameter B=\"2;3\" A=\"1\">&lt;v&gt;</Vantrel:Parameter>");
    ASSERT_EQ(vantrelxml::entryText(doc, {GroupKind::Component, 0, 0, 0}, 1, stored), 1);
    EXPECT_EQ(stored, "<Vantrel:Parameter A=\"x\"/>");
    EXPECT_EQ(vantrelxml::entryText(doc, {GroupKind::Component, 0, 0, 0}, 2, stored), -10004);
    EXPECT_EQ(vantrelxml::entryText(doc, {GroupKind::Control, 1, 0, 0}, 0, stored), -10004);
    EXPECT_EQ(vantrelxml::entryText(VantrelXML(), {GroupKind::Tool, 0, 0, 0}, 0, stored), -10003);

    // The records of each list, with the Ids the class's methods read.
    const std::vector<vantrelxml::Record> structures = vantrelxml::records(doc, vantrelxml::ListKind::Structures);
    ASSERT_EQ(structures.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        int id = 0;
        doc.iGetAttribute_SystemStructure(i, id);
        EXPECT_EQ(structures[static_cast<std::size_t>(i)].id, id);
    }
    const auto system = vantrelxml::records(doc, vantrelxml::ListKind::SystemGroups, 0);
    ASSERT_EQ(system.size(), 1u);
    std::string type;
    int id = 0;
    doc.iGetAttribute_SystemGroup(4, 0, type, id);
    EXPECT_EQ(system[0].type, type);
    EXPECT_EQ(system[0].id, id);
    const auto groups = vantrelxml::records(doc, vantrelxml::ListKind::ComponentGroups, 0, 0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].type, "G");
    EXPECT_EQ(groups[0].id, 0) << "a component group without Id reads as 0";
    EXPECT_EQ(groups[1].type, "H");
    EXPECT_TRUE(vantrelxml::records(doc, vantrelxml::ListKind::Components, 5).empty()) << "no such structure";
}

// Read as the class reads an Id: the same number for every text.
TEST(IdRule, ReadsIdsAsTheClassDoes) {
    struct Case {
        const char* text;
        int value;
        bool exact;
    };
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
        bool exact = !c.exact;
        EXPECT_EQ(vantrelxml::readId(c.text, &exact), c.value);
        EXPECT_EQ(exact, c.exact);
        VantrelXML doc;
        const std::string text = document("<v:SystemStructure Id=\"" + std::string(c.text) +
                                          "\"><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>");
        ASSERT_GE(doc.iLoad_XML_String(text), -10000);
        int id = 12345;
        doc.iGetAttribute_SystemStructure(0, id);
        EXPECT_EQ(id, c.value);
    }
}

TEST(NewDocumentText, LoadsValidWithTheTypeAsGiven) {
    for (const std::string type : {"ToolSetup", "a&b<c>\"d\"",
                                   "\xC3\x9C"
                                   "ber"}) {
        SCOPED_TRACE(type);
        VantrelXML doc;
        ASSERT_EQ(doc.iLoad_XML_String(vantrelxml::newDocumentText(type)), 1);
        EXPECT_EQ(vantrelxml::records(doc, vantrelxml::ListKind::Structures).size(), 1u);
        std::string got;
        ASSERT_EQ(doc.iGetAttribute_SystemToolGroup(got), 1);
        EXPECT_EQ(got, type);
    }
}

}  // namespace
