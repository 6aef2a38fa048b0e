// SPDX-License-Identifier: MIT
// What a load reads is what the document says: texts in encodings the XML
// parser does not know are converted, references decode to the characters
// they name, many namespace declarations load, and the root's schema
// locations and xml: attributes come back after a save. (What is refused is
// in the bad-input table of document_loading_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

using testing_support::readFile;
using testing_support::savedText;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// No space stands at either end of this text, so whoever builds a start tag supplies the
// separators. The prefix bound here is the one document() puts on its elements.
const std::string kNs = "xmlns:Vantrel=\"http://vantrel.org/Vantrel\"";
// Only the URI is kept, without a prefix, because the root attribute tests bind it to xsi in some
// documents and to s in another.
const std::string kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// A valid document whose tool group holds one entry; `rootExtra` goes into
// the root's start tag.
std::string document(const std::string& entryAttributes, const std::string& entryContent,
                     const std::string& rootExtra = "") {
    // The arguments go in as raw text and nothing is escaped, so callers pass markup, references
    // and bytes exactly as the parser is to meet them. rootExtra follows the namespace declaration
    // directly and must therefore begin with a space unless it is empty. The group type T is what
    // the tests pass to find the entry again.
    return "<Vantrel:SystemTool " + kNs + rootExtra +
           "><Vantrel:SystemToolGroup TypeOfGroup=\"T\"><Vantrel:Parameter " + entryAttributes + ">" + entryContent +
           "</Vantrel:Parameter></Vantrel:SystemToolGroup><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
           "<Vantrel:SystemInformation/><Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/>"
           "<Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>";
}

std::string declared(const std::string& encoding, const std::string& body) {
    // Only the label is written. The body is not converted, so its bytes must already be in the
    // named encoding, and it must not carry a declaration of its own, because XML allows one only
    // at the very start of the text.
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + body;
}

struct EncodingCase {
    const char* what;
    std::string text;
    // Doubles as the search key handed to the read call, in the form Name=value without the quotes
    // of the markup. The key is UTF-8 even when the document is not: the letter sent as byte E9 in
    // windows-1252 is looked up as C3 A9.
    std::string attributes;  // of the entry, as read
    std::string value;       // of the entry, as read (UTF-8)
};

TEST(LoadingEncodings, EightBitEncodingsReadAsDeclared) {
    // The bytes are ones whose meaning depends on the encoding. The euro sign U+20AC is 80 in
    // windows-1252 and A4 in ISO-8859-15, and both must come out as E2 82 AC. Likewise 8A in
    // windows-1250 and A9 in ISO-8859-2 are both U+0160, expected as C5 A0. The form of the
    // expected value follows the character and not the source encoding: 81 in IBM850 is U+00FC,
    // which Latin-1 can hold, so the single byte FC is expected.
    const EncodingCase cases[] = {
        {"windows-1252", declared("windows-1252", document("Name=\"caf\xe9\"", "\x80 5")), "Name=caf\xc3\xa9",
         "\xe2\x82\xac 5"},
        {"ISO-8859-15", declared("ISO-8859-15", document("Name=\"a\"", "\xa4")), "Name=a", "\xe2\x82\xac"},
        {"lower-case name, single quotes", declared("windows-1252", document("Name=\"a\"", "\x93q\x94")), "Name=a",
         "\xe2\x80\x9cq\xe2\x80\x9d"},
        // Values that Latin-1 can hold are handed out in Latin-1.
        {"ISO-8859-1", declared("ISO-8859-1", document("Name=\"a\"", "\xe9")), "Name=a", "\xe9"},
        {"ISO8859-1 (a spelling the parser does not know)", declared("ISO8859-1", document("Name=\"a\"", "\xe9")),
         "Name=a", "\xe9"},
        {"UTF-8", declared("UTF-8", document("Name=\"a\"", "\xe2\x82\xac")), "Name=a", "\xe2\x82\xac"},
        {"utf8 (a spelling the parser does not know)", declared("utf8", document("Name=\"a\"", "\xe2\x82\xac")),
         "Name=a", "\xe2\x82\xac"},
        {"ISO_8859-15 spelling", declared("ISO_8859-15", document("Name=\"a\"", "\xa4")), "Name=a", "\xe2\x82\xac"},
        {"windows-1250", declared("windows-1250", document("Name=\"a\"", "\x8a")), "Name=a", "\xc5\xa0"},
        {"cp1251", declared("cp1251", document("Name=\"a\"", "\xc4\xe0")), "Name=a", "\xd0\x94\xd0\xb0"},
        {"KOI8-R", declared("KOI8-R", document("Name=\"a\"", "\xe4\xc1")), "Name=a", "\xd0\x94\xd0\xb0"},
        {"IBM850", declared("IBM850", document("Name=\"a\"", "\x81")), "Name=a", "\xfc"},
        {"ISO-8859-2", declared("ISO-8859-2", document("Name=\"a\"", "\xa9")), "Name=a", "\xc5\xa0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VantrelXML x;
        // A load reports success with 1, whereas the read below does so with 0. ASSERT leaves the
        // whole test function, so a case that fails here also keeps the later ones from running.
        ASSERT_EQ(x.iLoad_XML_String(c.text), 1) << x.sGetLastErrormsg();
        std::string attributes, value;
        ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("T", c.attributes, attributes, value), 0);
        EXPECT_EQ(value, c.value);
        // Saved as UTF-8, declared as UTF-8, and read back alike.
        const std::string saved = savedText(x);
        // rfind with position 0 can match only at the start of the text, which makes this a test
        // for a prefix: it gives 0 on a match and npos otherwise.
        EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
        // The second load takes the UTF-8 route whatever the first encoding was. Comparing the
        // whole saved texts covers the attributes and the other sections too, not just the one
        // value read above.
        VantrelXML back;
        ASSERT_EQ(back.iLoad_XML_String(saved), 1);
        EXPECT_EQ(savedText(back), saved);
    }
}

TEST(LoadingEncodings, FileInWindows1252LoadsLikeItsText) {
    TempDir dir;
    // The same bytes as in the string cases now come from disk, so the conversion has to work on
    // the file route as well.
    writeFile(dir.file("w.xml"), declared("windows-1252", document("Name=\"a\"", "\x80")));
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_File(dir.path(), "w.xml"), 1) << x.sGetLastErrormsg();
    std::string attributes, value;
    ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("T", "Name=a", attributes, value), 0);
    EXPECT_EQ(value, "\xe2\x82\xac");
    // The validity check is given the file again by path and name, and must accept the encoding
    // just as the load did.
    EXPECT_EQ(x.iIsValid_XML_File(dir.path(), "w.xml"), 1);
}

TEST(LoadingReferences, CharacterReferencesDecodeToWhatTheyName) {
    struct Case {
        const char* what;
        std::string attributes, content;
        // The decoded name completes the search key, so finding the entry at all already shows
        // that the references in its attribute were decoded.
        std::string name, value;  // as read
    };
    // Hexadecimal 20AC is 2*4096 + 10*16 + 12 = 8364, so both spellings name the euro sign, and
    // 10FFFF is the highest code point, four bytes in UTF-8. The tab and the carriage return have
    // to be written as references: XML turns a literal tab in an attribute into a space and a
    // literal carriage return into a line feed. Inside CDATA an ampersand starts no reference, so
    // the undeclared name there does no harm.
    const Case cases[] = {
        {"euro sign, hexadecimal and decimal", "Name=\"&#x20AC;\"", "&#8364;", "\xe2\x82\xac", "\xe2\x82\xac"},
        {"last character", "Name=\"a\"", "&#x10FFFF;", "a", "\xf4\x8f\xbf\xbf"},
        {"leading zeros", "Name=\"a\"", "&#x0000000041;", "a", "A"},
        {"tab in an attribute stays a tab", "Name=\"a&#9;b\"", "v", "a\tb", "v"},
        {"predefined entities", "Name=\"&lt;&amp;&gt;&quot;&apos;\"", "&lt;&amp;&gt;", "<&>\"'", "<&>"},
        // The saver writes a carriage return as a reference; it loads back.
        {"carriage return", "Name=\"a\"", "x&#13;y", "a", "x\ry"},
        {"CDATA keeps an ampersand as text", "Name=\"a\"", "<![CDATA[&name;]]>", "a", "&name;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(document(c.attributes, c.content)), 1) << x.sGetLastErrormsg();
        std::string attributes, value;
        ASSERT_EQ(x.iRead_SystemToolGroup_Parameter("T", "Name=" + c.name, attributes, value), 0)
            << x.sGetLastErrormsg();
        EXPECT_EQ(value, c.value);
        VantrelXML back;
        // Saving has to escape again what the load decoded. A bare < or & written into the text
        // would make this load fail.
        ASSERT_EQ(back.iLoad_XML_String(savedText(x)), 1) << "what was saved loads again";
        // A fresh string is used, so a read that stored nothing could not pass on the value left
        // by the first read. The attributes are emptied for the same reason.
        std::string again;
        attributes.clear();
        ASSERT_EQ(back.iRead_SystemToolGroup_Parameter("T", "Name=" + c.name, attributes, again), 0);
        EXPECT_EQ(again, c.value);
    }
}

TEST(LoadingReferences, IdWithAReferenceReadsAsItsCharacters) {
    std::string doc = document("Name=\"a\"", "v");
    // The text Id="1" is six characters long, hence the 6, and it occurs once in this document, on
    // the system structure. Reference 49 is the digit 1, so the number must be parsed after
    // decoding.
    doc.replace(doc.find("Id=\"1\""), 6, "Id=\"&#49;\"");
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(doc), 1) << x.sGetLastErrormsg();
    // Starting from 0 makes sure that the 1 expected below was really stored by the call.
    int id = 0;
    ASSERT_EQ(x.iGetAttribute_SystemStructure(0, id), 1) << x.sGetLastErrormsg();
    EXPECT_EQ(id, 1);
}

TEST(LoadingNamespaces, HundredThousandDeclarationsLoad) {
    std::string declarations;
    // Each prefix carries its own number because declaring one prefix twice on an element is not
    // well-formed. The r prefixes further down may share a URI, since only the prefix has to be
    // unique.
    for (int i = 0; i < 100000; ++i)
        declarations += " xmlns:p" + std::to_string(i) + "=\"urn:p" + std::to_string(i) + "\"";
    // Declared before and after the prefix the document uses.
    std::string after;
    for (int i = 0; i < 1000; ++i) after += " xmlns:r" + std::to_string(i) + "=\"urn:r\"";
    // The root start tag is built by hand here, so the part document() writes up to and including
    // its namespace declaration is cut off: 20 characters for the tag name with its space, plus
    // the length of kNs. What remains begins with the closing > of the root tag. Keeping that part
    // would declare the Vantrel prefix twice.
    const std::string doc = "<Vantrel:SystemTool" + declarations + " " + kNs + after +
                            document("Name=\"a\"", "v").substr(std::string("<Vantrel:SystemTool ").size() + kNs.size());
    VantrelXML x;
    // The message is cut to 200 characters so that a failure cannot flood the log with text from
    // this very large document.
    ASSERT_EQ(x.iLoad_XML_String(doc), 1) << x.sGetLastErrormsg().substr(0, 200);
    std::string attributes, value;
    EXPECT_EQ(x.iRead_SystemToolGroup_Parameter("T", "Name=a", attributes, value), 0);
}

TEST(LoadingNamespaces, InnerDeclarationHidesOuter) {
    // The prefix V is bound elsewhere on the root and to the model's
    // namespace only inside the tool group; the document then uses Vantrel.
    std::string declarations;
    // With these twenty, the root holds 22 declarations, and the lookup has to pick the binding of
    // V out of them.
    for (int i = 0; i < 20; ++i) declarations += " xmlns:q" + std::to_string(i) + "=\"urn:q\"";
    const std::string doc =
        "<Vantrel:SystemTool " + kNs + declarations +
        " xmlns:V=\"urn:other\"><V:SystemToolGroup xmlns:V=\"http://vantrel.org/Vantrel\" TypeOfGroup=\"T\"/>"
        "<V:GlobalParameter/></Vantrel:SystemTool>";
    VantrelXML x;
    // The inner binding of V ends with the tool group, so on the next element V means urn:other
    // again.
    EXPECT_EQ(x.iLoad_XML_String(doc), -10001) << "V:GlobalParameter is outside the model's namespace";
    const std::string good = "<Vantrel:SystemTool " + kNs + declarations +
                             " xmlns:V=\"urn:other\"><V:SystemToolGroup xmlns:V=\"http://vantrel.org/Vantrel\" "
                             "TypeOfGroup=\"T\"/></Vantrel:SystemTool>";
    // The same object is loaded again after a refusal. This document holds only the tool group and
    // none of the other sections that document() writes, so the result is not 1. What counts is
    // that it differs from -10001: the V prefix on the tool group was resolved to the inner
    // binding.
    EXPECT_EQ(x.iLoad_XML_String(good), -10000) << x.sGetLastErrormsg();
}

TEST(RootAttributes, SchemaLocationsAndXmlAttributesComeBackAfterASave) {
    struct Case {
        const char* what;
        std::string rootExtra;
        std::string expectedRoot;  // the saved root start tag
    };
    // The second case shows that attributes are recognised by namespace and not by prefix: s goes
    // in and xsi comes out. Its ampersand must be escaped again on saving. The third needs no
    // extra declaration, as the xml prefix is bound by definition. Each expected tag ends with its
    // >, so an additional attribute at the end would not match.
    const Case cases[] = {
        {"schema location and language",
         " xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"http://vantrel.org/Vantrel Vantrel.xsd\" xml:lang=\"de\"",
         "<Vantrel:SystemTool " + kNs + " xmlns:xsi=\"" + kXsi +
             "\" xsi:schemaLocation=\"http://vantrel.org/Vantrel Vantrel.xsd\" xml:lang=\"de\">"},
        {"another prefix for the schema instance namespace",
         " xmlns:s=\"" + kXsi + "\" s:noNamespaceSchemaLocation=\"a&amp;b.xsd\"",
         "<Vantrel:SystemTool " + kNs + " xmlns:xsi=\"" + kXsi + "\" xsi:noNamespaceSchemaLocation=\"a&amp;b.xsd\">"},
        {"xml attributes only", " xml:space=\"preserve\" xml:base=\"http://example.org/\"",
         "<Vantrel:SystemTool " + kNs + " xml:space=\"preserve\" xml:base=\"http://example.org/\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(document("Name=\"a\"", "v", c.rootExtra)), 1) << x.sGetLastErrormsg();
        // An edit does not lose them either.
        ASSERT_GT(x.iAdd_SystemToolGroup_Parameter("T", "Name=b", "w"), 0);
        TempDir dir;
        ASSERT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), 1);
        const std::string saved = readFile(dir.file("doc.xml"));
        EXPECT_NE(saved.find(c.expectedRoot), std::string::npos) << saved.substr(0, 300);
        VantrelXML back;
        ASSERT_EQ(back.iLoad_XML_File(dir.path(), "doc.xml"), 1);
        // The file written by the first object is compared byte for byte with what the second one
        // saves, so nothing may be reordered, dropped or added on the way.
        EXPECT_EQ(savedText(back), saved) << "kept the same through a second load and save";
    }
}

TEST(RootAttributes, DocumentWithoutThemSavesNone) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(document("Name=\"a\"", "v", " xmlns:xsi=\"" + kXsi + "\"")), 1);
    const std::string saved = savedText(x);
    // The search covers the whole text, which works because neither the names nor the values in
    // this document contain these three letters.
    EXPECT_EQ(saved.find("xsi"), std::string::npos) << "an unused declaration is not kept";
}

}  // namespace

namespace {

// The refusal of a document type names where it starts, for the tool's
// FILE:LINE:COL diagnosis.
TEST(LoadingRefusals, DocumentTypeIsReportedWhereItStarts) {
    const std::string text = "<?xml version=\"1.0\"?>\n  <!DOCTYPE x [<!ENTITY a \"b\">]>\n<x/>";
    VantrelXML doc;
    ASSERT_EQ(doc.iLoad_XML_String(text), -10005);
    // The details are taken from the object after the failed load, so the load has to come first
    // and nothing may be loaded into the object in between.
    const vantrelxml::LoadFailure failure = vantrelxml::lastLoadFailure(doc);
    EXPECT_EQ(failure.code, -10005);
    EXPECT_EQ(failure.line, 2);
    EXPECT_EQ(failure.column, 3);
    EXPECT_EQ(failure.reason, "a document type declaration is not accepted");
    // The offset counts from 0, unlike line and column: 21 characters of XML declaration, a line
    // feed and two blanks put it at 24. The cast turns the unsigned result of find into the signed
    // type it is compared with.
    EXPECT_EQ(failure.offset, static_cast<long long>(text.find("<!DOCTYPE")));
}

}  // namespace
