// SPDX-License-Identifier: MIT
// Loading and testing documents: results, error texts, the loaded flag, and
// that a failed load never disturbs the document already held.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "platform/os/FileSystem.h"

using testing_support::exampleDocument;
using testing_support::readFile;
using testing_support::savedText;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// This is attribute text with its quotes, ready to paste into a start tag. wrap() uses it, and so
// do the table rows that write their own root tag in order to add more attributes to it.
const std::string kNs = "xmlns:Vantrel=\"http://vantrel.org/Vantrel\"";

// The content goes in unescaped and no XML declaration is written, so the caller decides whether
// the result is well formed. A complete root can still be refused or reported as not valid for
// what it holds or lacks.
std::string wrap(const std::string& inner) {
    return "<Vantrel:SystemTool " + kNs + ">" + inner + "</Vantrel:SystemTool>";
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: find() would match at every position
// and the loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

// The bad input table binds two prefixes to this one address, which makes a:schemaLocation and
// b:schemaLocation the same attribute once the prefixes are resolved.
const std::string kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// A tool group holding one entry with the attribute text and content given.
std::string toolGroupEntry(const std::string& attributes, const std::string& content) {
    // Both arguments are inserted raw. That lets a row such as "ab&#0;cd" or a lone ampersand
    // reach the parser exactly as written; escaping here would turn the bad references into
    // harmless text.
    return "<Vantrel:SystemToolGroup TypeOfGroup=\"T\"><Vantrel:Parameter " + attributes + ">" + content +
           "</Vantrel:Parameter></Vantrel:SystemToolGroup>";
}

// The count must not be negative, because it is converted to an unsigned size for the reservation.
// For 100,000 copies of the 11 characters "<Vantrel:X>" the 1,100,000 bytes are reserved once
// instead of in growing steps.
std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(Loading, NewObjectIsEmptyAndReportsNoDocument) {
    VantrelXML x;
    EXPECT_EQ(x.sGetLastErrormsg(), "");
    EXPECT_EQ(x.isValid(), -10003);
    // The marker proves that the refused call leaves the caller's string alone: it is neither
    // cleared nor filled with an empty document.
    std::string text = "kept";
    EXPECT_EQ(x.iGet_XML_String(text), -10003);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(x.sGetLastErrormsg(), "NO_XML_STRUCTURE_AVAILABLE");
    EXPECT_EQ(x.sget_VantrelXML_Version(), "VantrelXML 1.45 depend on Vantrel.xsd xxx");
    EXPECT_EQ(x.sget_XSD_Version(), "xxx");
}

TEST(Loading, ValidDocumentLoadsAndSavesBackUnchanged) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    EXPECT_EQ(x.isValid(), 1);
    // The comparison is byte for byte, so it also requires exampleDocument() to be in the exact
    // layout, element order and quoting that saving produces. A change to either side shows up
    // here.
    EXPECT_EQ(savedText(x), exampleDocument());
}

TEST(Loading, OtherPrefixesAndDefaultNamespaceLoadTheSame) {
    VantrelXML reference;
    ASSERT_EQ(reference.iLoad_XML_String(exampleDocument()), 1);
    // Two passes are needed. The first rewrites the element prefixes, but the declaration reads
    // "xmlns:Vantrel=" with no colon after the name, so it survives that pass and has to be
    // renamed by the second.
    const std::string prefixed =
        replaceAll(replaceAll(exampleDocument(), "Vantrel:", "v:"), "xmlns:Vantrel=", "xmlns:v=");
    const std::string defaulted = replaceAll(replaceAll(exampleDocument(), "Vantrel:", ""), "xmlns:Vantrel=", "xmlns=");
    for (const std::string& doc : {prefixed, defaulted}) {
        SCOPED_TRACE(doc.substr(0, 120));
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(doc), 1) << x.sGetLastErrormsg();
        // Equality with the reference means the saved text carries the writer's own prefix,
        // whatever prefix the loaded text used.
        EXPECT_EQ(savedText(x), savedText(reference));
        std::string a, v;
        // The result 0 is the position of the matching entry, counted from zero. The selector
        // names one attribute, and the answer still lists all attributes of the entry found.
        EXPECT_EQ(x.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", a, v), 0);
        EXPECT_EQ(a, "Name=Max,Unit=bar");  // no namespace declaration reported
        EXPECT_EQ(v, "12.5");
    }
}

TEST(Loading, ChildrenInAnotherOrderAreWrittenBackInModelOrder) {
    // The blocks stand in reverse and the tool group comes last, with the two entries scattered
    // between the blocks. Saving has to sort the kinds of children, yet keep entry a before entry
    // b, since their relative order carries over.
    const std::string shuffled = wrap(
        "<Vantrel:SystemStructure Id=\"1\"><Vantrel:ResultBlock/><Vantrel:Parameter Name=\"a\">1</Vantrel:Parameter>"
        "<Vantrel:ControlBlock/><Vantrel:SystemBlock/><Vantrel:Parameter Name=\"b\">2</Vantrel:Parameter>"
        "</Vantrel:SystemStructure><Vantrel:SystemInformation/><Vantrel:ProgramInformation/>"
        "<Vantrel:GlobalParameter/><Vantrel:SystemToolGroup TypeOfGroup=\"T\"/>");
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(shuffled), 1) << x.sGetLastErrormsg();
    const std::string text = savedText(x);
    const std::vector<std::string> order = {"SystemToolGroup",   "GlobalParameter", "ProgramInformation",
                                            "SystemInformation", "Name=\"a\"",      "Name=\"b\"",
                                            "SystemBlock",       "ControlBlock",    "ResultBlock"};
    // Each piece must start behind the one before it. The ASSERT inside the loop stops at a
    // missing piece; otherwise npos would become the new lower bound and the later pieces would
    // fail for no reason of their own.
    std::size_t last = 0;
    for (const auto& piece : order) {
        const std::size_t at = text.find(piece);
        ASSERT_NE(at, std::string::npos) << piece;
        EXPECT_GT(at, last) << piece;
        last = at;
    }
}

TEST(Loading, EntryValuesKeepBlanksLineEndsAndMarkupCharacters) {
    // Blanks at both ends, a line end, a tab, references and both kinds of quote are mixed, so
    // trimming, collapsing of blanks or a missing unescape would each change the value compared
    // below.
    const std::string value = "  two  blanks\n\tline &amp; &lt;tag&gt; \"q\" 'a'  ";
    const std::string doc = wrap("<Vantrel:SystemToolGroup TypeOfGroup=\"T\"><Vantrel:Parameter Name=\"v\">" + value +
                                 "</Vantrel:Parameter><Vantrel:Parameter Name=\"e\"></Vantrel:Parameter>"
                                 "<Vantrel:Parameter Name=\"c\"><![CDATA[<raw> & ]]>tail</Vantrel:Parameter>"
                                 "</Vantrel:SystemToolGroup><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
                                 "<Vantrel:SystemInformation/><Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/>"
                                 "<Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure>");
    // Round 0 loads the text written by hand. Round 1 loads what a first object saved from it, so
    // the same checks then also cover the escaping done on saving; the lambda runs in that round
    // alone.
    for (int round = 0; round < 2; ++round) {
        VantrelXML x;
        const std::string text = round == 0 ? doc : [&] {
            VantrelXML first;
            first.iLoad_XML_String(doc);
            return savedText(first);
        }();
        ASSERT_EQ(x.iLoad_XML_String(text), 1) << x.sGetLastErrormsg();
        std::string a, v;
        ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("T", "Name=v", a, v), 0);
        EXPECT_EQ(v, "  two  blanks\n\tline & <tag> \"q\" 'a'  ");
        a.clear();
        // The string v still holds the value of the previous entry here, so the empty result shows
        // that reading an empty entry overwrites it.
        ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("T", "Name=e", a, v), 1);
        EXPECT_EQ(v, "");
        a.clear();
        ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("T", "Name=c", a, v), 2);
        // The CDATA section and the plain text behind it are joined into one value, "<raw> & "
        // followed by "tail", with the markup characters taken literally.
        EXPECT_EQ(v, "<raw> & tail");
    }
}

// Every kind of bad input gets its result code and text; none crashes,
// hangs or throws.
TEST(Loading, BadInputTable) {
    // The text is a std::string because some rows contain zero bytes, which a plain C string would
    // cut off. The error pointer also chooses the check made in the loop: an exact text, or the
    // start of the validity report.
    struct Case {
        const char* what;
        std::string text;
        int result;
        const char* error;  // nullptr: the validity report
    };
    // The opening and closing tags balance, so this text is well formed and the depth alone is the
    // strain. A reader that recursed once per level would need 100,000 stack frames.
    const std::string deep = repeat("<Vantrel:X>", 100000) + repeat("</Vantrel:X>", 100000);
    std::string manyDeclarations;
    // The prefixes p0 to p99999 differ although they share one address, so nothing is repeated
    // until the table row adds p7 again. Comparing every pair would take about five billion steps,
    // which makes a slow duplicate search noticeable.
    for (int i = 0; i < 100000; ++i) manyDeclarations += " xmlns:p" + std::to_string(i) + "=\"urn:p\"";
    const std::string huge(std::size_t{50} * 1000 * 1000, 'a');
    // Rows with -10005 fail as XML text: bad characters, references, encodings, duplicates or
    // structure. Rows with -10001 are well-formed XML that does not fit the document model. The
    // strings with embedded zero bytes need their explicit lengths, for example 8 for "<a>", one
    // zero byte and "</a>".
    const Case cases[] = {
        {"empty text", "", -10005, nullptr},
        {"truncated", exampleDocument().substr(0, 500), -10005, nullptr},
        {"binary garbage", std::string("\x01\xff\xfe\x00garbage\x7f", 12), -10005, nullptr},
        {"zero byte inside", std::string("<a>\0</a>", 8), -10005, nullptr},
        {"two roots", "<a/><b/>", -10005, nullptr},
        {"text outside the root", wrap("") + "trailing", -10005, nullptr},
        {"duplicate structural attribute", wrap("<Vantrel:SystemStructure Id=\"1\" Id=\"2\"/>"), -10005, nullptr},
        {"duplicate among 100,000 namespace declarations",
         "<Vantrel:SystemTool " + kNs + manyDeclarations + " xmlns:p7=\"urn:again\"/>", -10005, nullptr},
        {"reference to zero in an entry value", wrap(toolGroupEntry("Name=\"a\"", "ab&#0;cd")), -10005, nullptr},
        {"reference to zero in an Id", wrap("<Vantrel:SystemStructure Id=\"1&#0;junk\"/>"), -10005, nullptr},
        {"reference to a surrogate", wrap(toolGroupEntry("Name=\"a\"", "&#xD800;")), -10005, nullptr},
        {"reference past the last character", wrap(toolGroupEntry("Name=\"&#x110000;\"", "v")), -10005, nullptr},
        {"reference to U+FFFF", wrap(toolGroupEntry("Name=\"a\"", "&#65535;")), -10005, nullptr},
        {"undeclared entity", wrap(toolGroupEntry("Name=\"a\"", "&name;")), -10005, nullptr},
        {"undeclared entity in an attribute", wrap(toolGroupEntry("Name=\"&copy;\"", "v")), -10005, nullptr},
        {"ampersand that starts no reference", wrap(toolGroupEntry("Name=\"a\"", "salt & pepper")), -10005, nullptr},
        {"reference without its semicolon", wrap(toolGroupEntry("Name=\"a\"", "&#65 and more")), -10005, nullptr},
        {"document type with an entity",
         "<!DOCTYPE Vantrel:SystemTool [<!ENTITY name \"expanded\">]>" + wrap(toolGroupEntry("Name=\"a\"", "&name;")),
         -10005, nullptr},
        {"document type naming an external file", "<!DOCTYPE x SYSTEM \"/etc/passwd\">" + wrap(""), -10005, nullptr},
        {"encoding the converter does not know", "<?xml version=\"1.0\" encoding=\"x-no-such-charset\"?>" + wrap(""),
         -10005, nullptr},
        {"byte that is no character of the declared encoding",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + wrap(toolGroupEntry("Name=\"a\"", "\x81")), -10005,
         nullptr},
        // Refused alike where the system's converter would hand on a stand-in.
        {"byte without a character in windows-1253",
         "<?xml version=\"1.0\" encoding=\"windows-1253\"?>" + wrap(toolGroupEntry("Name=\"a\"", "\xaa")), -10005,
         nullptr},
        {"byte without a character in windows-1250",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?>" + wrap(toolGroupEntry("Name=\"a\"", "\x83")), -10005,
         nullptr},
        // Only the listed 8-bit sets are converted, the same on every system:
        // a multi-byte set some converter knows is refused everywhere.
        {"encoding outside the accepted list", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>" + wrap(""), -10005,
         nullptr},
        {"one root attribute under two prefixes",
         "<Vantrel:SystemTool " + kNs + " xmlns:a=\"" + kXsi + "\" xmlns:b=\"" + kXsi +
             "\" a:schemaLocation=\"u v\" b:schemaLocation=\"u w\"/>",
         -10005, nullptr},
        {"wrong root", "<other/>", -10001, "VORK_EXCEPTION"},
        {"wrong namespace", "<Vantrel:SystemTool xmlns:Vantrel=\"urn:x\"/>", -10001, "VORK_EXCEPTION"},
        {"unknown element", wrap("<Vantrel:Gadget/>"), -10001, "VORK_EXCEPTION"},
        {"unknown attribute", wrap("<Vantrel:GlobalParameter Colour=\"red\"/>"), -10001, "VORK_EXCEPTION"},
        {"text in a structural element", wrap("<Vantrel:GlobalParameter>words</Vantrel:GlobalParameter>"), -10001,
         "VORK_EXCEPTION"},
        {"element inside an entry",
         wrap("<Vantrel:SystemToolGroup TypeOfGroup=\"T\"><Vantrel:Parameter><Vantrel:Parameter/></Vantrel:Parameter>"
              "</Vantrel:SystemToolGroup>"),
         -10001, "VORK_EXCEPTION"},
        {"100,000 levels of nesting", wrap(deep), -10001, "VORK_EXCEPTION"},
        {"50 MB attribute value", wrap("<Vantrel:GlobalParameter X=\"" + huge + "\"/>"), -10001, "VORK_EXCEPTION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object per row keeps the error text and the loaded flag of one row from satisfying
        // the checks of the next.
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_String(c.text), c.result);
        if (c.error) {
            EXPECT_EQ(x.sGetLastErrormsg(), c.error);
        } else {
            // a parse error on an empty object: the report of the empty root replaces the parse text
            EXPECT_EQ(x.sGetLastErrormsg().rfind("\nSystemTool: NOT VALID !!!\n\n", 0), 0u);
        }
        EXPECT_EQ(x.isValid(), -10003) << "the loaded flag must stay 0";
    }
}

TEST(Loading, FailedLoadLeavesThePreviousDocumentExactlyAsItWas) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    const std::string before = savedText(x);
    // fails late: the structure before the unknown element would already be read
    const std::string late = wrap(
        "<Vantrel:SystemStructure Id=\"9\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/>"
        "<Vantrel:ResultBlock/></Vantrel:SystemStructure><Vantrel:Gadget/>");
    for (const std::string& bad : {late, std::string("<Vantrel:SystemTool")}) {
        // The two texts fail for different reasons, one in the model and one in the parser, so the
        // check asks for a negative result and not for one particular code.
        EXPECT_LT(x.iLoad_XML_String(bad), 0);
        EXPECT_EQ(savedText(x), before);
        EXPECT_EQ(x.isValid(), 1);
    }
    // the walk after a parse error ran over the valid document: the parse text stays
    EXPECT_EQ(x.sGetLastErrormsg(), "PARSE_EXCEPTIONssssss");
}

TEST(Loading, InvalidDocumentLoadsWithItsReport) {
    VantrelXML x;
    std::string doc = exampleDocument();
    // The 23 characters are exactly TypeOfComponent="Valve": 15 for the name, 1 for the equals
    // sign and 7 for the quoted value. The attribute stays present but becomes empty, so the text
    // still fits the model and fails validation instead.
    doc.replace(doc.find("TypeOfComponent=\"Valve\""), 23, "TypeOfComponent=\"\"");
    // The code -10000 means that the document was read and is held but breaks the rules. That
    // differs from -10001 and -10005, after which nothing new is held.
    EXPECT_EQ(x.iLoad_XML_String(doc), -10000);
    EXPECT_EQ(x.isValid(), -10000) << "loaded all the same";
    // The component is reported as type, colon, Id. Its type is empty now, so the line starts
    // directly with the colon before Id 3.
    EXPECT_NE(x.sGetLastErrormsg().find("SystemBlock:NOT VALID\n:3:NOT VALID\n"), std::string::npos)
        << x.sGetLastErrormsg();
    EXPECT_EQ(x.iNumberOf_Component(1), 1) << "tree operations work on the invalid document";
}

TEST(Loading, FilesJoinDirectoryAndNameAndCutAtTheFirstZeroByte) {
    TempDir dir;
    writeFile(dir.file("doc.xml"), exampleDocument());
    // The length 8 counts the zero byte and the seven letters behind it. Without it the
    // constructor would stop at the zero and append nothing.
    writeFile(dir.file("zero.xml"), exampleDocument() + std::string("\0garbage", 8));

    VantrelXML x;
    EXPECT_EQ(x.iLoad_XML_File(dir.path(), "doc.xml"), 1);
    EXPECT_EQ(x.iLoad_XML_File("", dir.file("doc.xml")), 1);
    EXPECT_EQ(x.iLoad_XML_File(dir.path() + vx::kPathSeparator, "doc.xml"), 1) << "two separators still name the file";
    EXPECT_EQ(x.iLoad_XML_File(dir.path(), "zero.xml"), 1) << "the text before the zero byte is loaded";

    VantrelXML tester;
    // Loading this same file returned 1 a few lines above. Loading and testing treat the zero byte
    // differently, and a shared reading routine would have to keep both results.
    EXPECT_EQ(tester.iIsValid_XML_File(dir.path(), "zero.xml"), -10005) << "the test reads the whole file";
}

TEST(Loading, MissingFilesAndDirectoriesAsFiles) {
    TempDir dir;
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    EXPECT_EQ(x.iLoad_XML_File(dir.path(), "missing.xml"), -1000);
    // Loading puts a colon between the text and the path, while the test method further down joins
    // them without one. Both spellings are compared exactly.
    EXPECT_EQ(x.sGetLastErrormsg(), "FILE_NOT_EXIST:" + dir.file("missing.xml"));
    EXPECT_EQ(x.iIsValid_XML_File(dir.path(), "missing.xml"), -1000);
    EXPECT_EQ(x.sGetLastErrormsg(), "FILE_NOT_EXIST" + dir.file("missing.xml"));
    // The path exists, so the check that yields -1000 passes and the failure comes later, while
    // reading. That is why the code is -10001.
    EXPECT_EQ(x.iLoad_XML_File("", dir.path()), -10001) << "a directory exists but cannot be read as a file";
    EXPECT_EQ(x.sGetLastErrormsg(), "VORK_EXCEPTION");
    EXPECT_EQ(x.isValid(), 1) << "the document is still there";
}

TEST(Loading, Utf16AndLatin1FilesLoad) {
    TempDir dir;
    // UTF-16 LE with byte order mark, holding a non-ASCII value
    std::string doc = exampleDocument();
    // The declared encoding has to agree with the bytes produced below, so it is changed before
    // the text is converted.
    doc.replace(doc.find("encoding=\"UTF-8\""), 16, "encoding=\"UTF-16\"");
    doc.replace(doc.find("Pump station retrofit"), 21, "Pump station \xC3\xA9");
    // The byte order mark FF FE announces the low byte first, which is the order in which the loop
    // appends the two halves.
    std::string utf16 = "\xFF\xFE";
    for (std::size_t i = 0; i < doc.size(); ++i) {
        unsigned cp = static_cast<unsigned char>(doc[i]);
        // The two UTF-8 bytes C3 A9 become one code point: A9 & 3F is 29, and C0 | 29 gives E9.
        // The increment consumes the second byte, so it is not converted again. All other
        // characters are ASCII and pass through unchanged.
        if (cp == 0xC3) cp = 0xC0 | (static_cast<unsigned char>(doc[++i]) & 0x3F);  // only é occurs
        utf16 += static_cast<char>(cp & 0xFF);
        // Each code point here is below 0x100, so the high byte is zero.
        utf16 += '\0';
    }
    writeFile(dir.file("utf16.xml"), utf16);
    std::string latin1 = exampleDocument();
    latin1.replace(latin1.find("encoding=\"UTF-8\""), 16, "encoding=\"ISO-8859-1\"");
    latin1.replace(latin1.find("Pump station retrofit"), 21, "Pump station \xE9");
    writeFile(dir.file("latin1.xml"), latin1);

    for (const char* name : {"utf16.xml", "latin1.xml"}) {
        SCOPED_TRACE(name);
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_File(dir.path(), name), 1) << x.sGetLastErrormsg();
        std::string a, v;
        ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Project", a, v), 0);
        // Both files give the same single byte E9, so the encoding of the source file does not
        // show in what the caller reads.
        EXPECT_EQ(v, "Pump station \xE9");  // handed out in Latin-1
        EXPECT_NE(savedText(x).find("Pump station \xC3\xA9"), std::string::npos) << "saved as UTF-8";
    }
}

TEST(Testing, StringTestUsesASeparateDocument) {
    VantrelXML x;
    EXPECT_EQ(x.iIsValid_XML_String(exampleDocument()), 1);
    // The test found a valid document, yet the object still answers as if nothing had been loaded.
    EXPECT_EQ(x.isValid(), -10003) << "flag untouched";
    EXPECT_EQ(x.iNumberOf_SystemStructure(), -10003);

    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    const std::string before = savedText(x);
    EXPECT_EQ(x.iIsValid_XML_String(wrap("")), -10000);
    EXPECT_EQ(x.sGetLastErrormsg().rfind("\nSystemTool: NOT VALID !!!\n\n", 0), 0u);
    EXPECT_EQ(x.iIsValid_XML_String("<broken"), -10005);
    // Testing a string leaves this parse text in place, unlike a failed load into an empty object,
    // where the validity report takes over.
    EXPECT_EQ(x.sGetLastErrormsg(), "PARSE_EXCEPTION");
    EXPECT_EQ(savedText(x), before);
}

TEST(Testing, FileTestReplacesTheDocumentButNotTheFlag) {
    TempDir dir;
    std::string other = exampleDocument();
    // The 22 characters cover SystemStructure Id="1". Changing the Id to 7 tells the tested file
    // apart from the document loaded before, while the document stays valid.
    other.replace(other.find("SystemStructure Id=\"1\""), 22, "SystemStructure Id=\"7\"");
    writeFile(dir.file("other.xml"), other);

    VantrelXML fresh;
    EXPECT_EQ(fresh.iIsValid_XML_File(dir.path(), "other.xml"), 1);
    // Here the held document and the loaded flag disagree: counting asks the flag and refuses,
    // while saving just below writes the tested document without asking it.
    EXPECT_EQ(fresh.iNumberOf_SystemStructure(), -10003) << "still no document loaded";
    EXPECT_EQ(fresh.iSave_XML_File(dir.path(), "saved.xml"), 1) << "saving writes the tested document";
    EXPECT_EQ(readFile(dir.file("saved.xml")), other);

    VantrelXML loaded;
    ASSERT_EQ(loaded.iLoad_XML_String(exampleDocument()), 1);
    EXPECT_EQ(loaded.iIsValid_XML_File(dir.path(), "other.xml"), 1);
    int id = 0;
    // The flag was set by the earlier string load, so reading is allowed and returns Id 7 from the
    // file that was only tested. Code that tests a file on a loaded object loses the document it
    // had.
    EXPECT_EQ(loaded.iGetAttribute_SystemStructure(0, id), 1);
    EXPECT_EQ(id, 7);
}
