// SPDX-License-Identifier: MIT
// Well-formed in, well-formed out: every fault an XML 1.0 and namespaces
// reader must report makes a load fail with -10005, wherever in the
// document it sits and whatever the root, and the tool's diagnosis names
// the line and column where the fault is; the documents that are sound
// still load; and what loads saves to text other XML tools read.
//
// Faults are planted into the saved form of examples/pump-station.xml, so
// that the quick loader meets them as well as the general one (this file
// runs against both builds).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"
#include "model/PlainFormReader.h"
#include "model/Records.h"
#include "platform/rwsf/TextEncoding.h"

using testing_support::readFile;
using testing_support::savedText;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// The example document as the library saves it: the quick loader's form.
const std::string& savedExample() {
    static const std::string text = [] {
        VantrelXML x;
        x.iLoad_XML_String(readFile(std::string(VANTRELXML_SOURCE_DIR) + "/examples/pump-station.xml"));
        return savedText(x);
    }();
    return text;
}

// Where a fault is planted: after the first occurrence of `anchor` in the
// saved example (or at the end, for an empty anchor), wrapped in `wrapper`,
// whose "%" the fault replaces.
struct Place {
    const char* what;
    const char* anchor;
    const char* wrapper;
    bool mayHoldRawBytes;  // an entry attribute or a type text: bytes 0x80 and up are kept as given
};

const Place kEntryValue{"entry value", ">Pump ", "%", false};
const Place kEntryAttribute{"entry attribute", "Name=\"Rev", "%", true};
const Place kStructuralAttribute{"structural attribute", "<Vantrel:SystemStructure Id=\"1", "%", false};
const Place kTypeText{"type text", "TypeOfGroup=\"Tool", "%", true};
const Place kComment{"comment", "</Vantrel:SystemToolGroup>", "<!-- %-->", false};
const Place kProcessingInstruction{"processing instruction", "</Vantrel:SystemToolGroup>", "<?note %?>", false};
const Place kCdata{"CDATA section", "Name=\"Author\">", "<![CDATA[%]]>", false};
const Place kBeforeRoot{"comment before the root", "?>\n", "<!-- %-->\n", false};
const Place kAfterRoot{"comment after the root", "", "<!-- %-->", false};
// Raw markup: in element content, in the prolog, after the root, in start tags.
const Place kContent{"element content", "</Vantrel:SystemToolGroup>", "%", false};
const Place kProlog{"prolog", "?>\n", "%", false};
const Place kEpilog{"after the root", "", "%", false};
const Place kRootTag{"root start tag", "<Vantrel:SystemTool", " %", false};
const Place kEntryTag{"entry start tag", "Name=\"Revision\"", "%", false};

struct Planted {
    std::string text;
    std::size_t faultAt;
};

// Plants `fault`, whose "|" marks where the fault begins (and is removed).
Planted plant(const Place& place, const std::string& fault) {
    std::string text = savedExample();
    std::size_t at = text.size();
    if (*place.anchor) {
        at = text.find(place.anchor);
        if (at == std::string::npos) ADD_FAILURE() << "anchor missing: " << place.anchor;
        at += std::string(place.anchor).size();
    }
    std::string inserted = place.wrapper;
    inserted.replace(inserted.find('%'), 1, fault);
    const std::size_t marker = inserted.find('|');
    if (marker == std::string::npos) ADD_FAILURE() << "fault without its marker: " << fault;
    inserted.erase(marker, 1);
    text.insert(at, inserted);
    return {text, at + marker};
}

// The declaration of the saved example replaced by `declaration`.
Planted withDeclaration(const std::string& declaration) {
    std::string text = savedExample();
    const std::size_t end = text.find("?>") + 2;
    std::string replaced = declaration;
    const std::size_t marker = replaced.find('|');
    if (marker == std::string::npos) ADD_FAILURE() << "declaration without its marker: " << declaration;
    replaced.erase(marker, 1);
    text.replace(0, end, replaced);
    return {text, marker};
}

// What the tool prints for a text that does not load: the position the
// loader found, then its reason.
std::string describeLoadFailure(const std::string& text) {
    VantrelXML x;
    x.iLoad_XML_String(text);
    const vantrelxml::LoadFailure f = vantrelxml::lastLoadFailure(x);
    return "line " + std::to_string(f.line) + ", column " + std::to_string(f.column) + ": " + f.reason;
}

std::string position(const std::string& text, std::size_t offset) {
    long line = 0, column = 0;
    rwsf::lineAndColumn(text, offset, line, column);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

// The load gives -10005 and the diagnosis the tool prints starts with the
// fault's position.
void expectRefusedAt(const Planted& p) {
    VantrelXML x;
    EXPECT_EQ(x.iLoad_XML_String(p.text), -10005);
    VantrelXML tester;
    EXPECT_EQ(tester.iIsValid_XML_String(p.text), -10005);
    const std::string why = describeLoadFailure(p.text);
    const std::string where = position(p.text, p.faultAt);
    EXPECT_EQ(why.substr(0, where.size()), where) << why;
}

struct CharacterFault {
    const char* what;
    const char* bytes;  // "|" before the fault
    bool highBytes;     // bytes 0x80 and up that are not UTF-8 of a character XML can hold
};

const CharacterFault kCharacterFaults[] = {
    {"control character U+0001", "a|\x01z", false},
    {"control character U+001F", "|\x1Fz", false},
    {"escape character", "a|\x1B", false},
    {"raw U+FFFE", "a|\xEF\xBF\xBEz", true},
    {"raw U+FFFF", "|\xEF\xBF\xBF", true},
    {"UTF-8-encoded surrogate", "a|\xED\xA0\x80z", true},
    {"four-byte form past U+10FFFF", "a|\xF4\x90\x80\x80z", true},
    {"stray continuation byte", "a|\x80z", true},
    {"byte 0xFF", "|\xFFz", true},
    {"overlong form of '/'", "a|\xC0\xAFz", true},
    {"three-byte form cut short", "a|\xE2\x82z", true},
    {"byte 0xE9 in a UTF-8 text", "caf|\xE9", true},
};

TEST(WellFormedIn, CharacterFaultsAreRefusedWhereverTheyStand) {
    const Place places[] = {kEntryValue, kEntryAttribute, kStructuralAttribute,
                            kTypeText,   kComment,        kProcessingInstruction,
                            kCdata,      kBeforeRoot,     kAfterRoot};
    for (const Place& place : places) {
        for (const CharacterFault& fault : kCharacterFaults) {
            SCOPED_TRACE(std::string(fault.what) + " in a " + place.what);
            const Planted p = plant(place, fault.bytes);
            if (fault.highBytes && place.mayHoldRawBytes) {
                // The one exception: kept as given, as the interface stores them.
                VantrelXML x;
                EXPECT_EQ(x.iLoad_XML_String(p.text), 1) << x.sGetLastErrormsg();
                const std::string saved = savedText(x);
                std::string planted = fault.bytes;
                planted.erase(planted.find('|'), 1);
                EXPECT_NE(saved.find(planted), std::string::npos) << "the bytes are saved as they were";
            } else {
                expectRefusedAt(p);
            }
        }
    }
}

TEST(WellFormedIn, ReferencesToCharactersXmlCannotHoldAreRefused) {
    const char* const references[] = {"|&#1;", "a|&#x1F;", "|&#31;b", "|&#x0B;", "|&#xFFFE;", "|&#xDFFF;"};
    const Place places[] = {kEntryValue, kEntryAttribute, kStructuralAttribute, kTypeText};
    for (const Place& place : places) {
        for (const char* reference : references) {
            SCOPED_TRACE(std::string(reference) + " in a " + place.what);
            expectRefusedAt(plant(place, reference));
        }
    }
    // In comments, processing instructions and CDATA a reference is text.
    for (const Place& place : {kComment, kProcessingInstruction, kCdata}) {
        SCOPED_TRACE(place.what);
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_String(plant(place, "|&#1;").text), 1) << x.sGetLastErrormsg();
    }
}

struct MarkupFault {
    const char* what;
    const Place* place;
    const char* markup;  // "|" where the fault is reported
};

const MarkupFault kMarkupFaults[] = {
    {"'--' inside a comment", &kContent, "<!-- a |-- b -->"},
    {"comment ending in '--->'", &kContent, "<!-- a |--->"},
    {"'--' inside a comment before the root", &kProlog, "<!--|--x-->"},
    {"'--' inside a comment after the root", &kEpilog, "<!-- x |-- -->"},
    {"no space after a processing instruction target", &kContent, "<?note|\"x\"?>"},
    {"colon in a processing instruction target", &kContent, "|<?a:b x?>"},
    {"processing instruction target beginning with a byte that is not UTF-8", &kProlog,
     "<?|\xFF"
     "pi x?>"},
    {"element name beginning with a byte that is not UTF-8", &kContent, "<|\xFF/>"},
    {"attribute without a value", &kEntryTag, " Unit|>"},
    {"attribute value without quotes", &kEntryTag, " Unit=|m"},
    {"declaration between elements", &kContent, "|<?xml version=\"1.0\"?>"},
    {"declaration after the root", &kEpilog, "|<?xml version=\"1.0\"?>"},
    {"declaration inside an entry", &kEntryValue, "|<?xml version=\"1.0\"?>"},
    {"<?XML ...?>", &kContent, "|<?XML version=\"1.0\"?>"},
    {"<?xMl ...?>", &kProlog, "|<?xMl x?>"},
    {"']]>' in an entry value", &kEntryValue, "a|]]>b"},
    {"']]>' between elements", &kContent, "|]]>"},
    {"CDATA section before the root", &kProlog, "|<![CDATA[x]]>"},
    {"'<' in an entry attribute", &kEntryAttribute, "a|<b"},
    {"'<' in a structural attribute", &kStructuralAttribute, "|<"},
    {"entry attribute name beginning with a combining mark", &kEntryTag,
     " |\xCC\x80"
     "a=\"x\""},
    {"entry attribute name holding a byte that is not UTF-8", &kEntryTag, " N|\xE4me=\"x\""},
    {"no white space between attributes", &kEntryTag, "|Unit=\"x\""},
    {"qualified name with two colons", &kEntryTag, " |a:b:c=\"x\""},
    {"undeclared prefix on an entry attribute", &kEntryTag, " |q:a=\"x\""},
    {"prefix bound to an empty name", &kRootTag, "|xmlns:q=\"\""},
    {"xml bound to another namespace", &kRootTag, "|xmlns:xml=\"urn:other\""},
    {"another prefix bound to the xml namespace", &kRootTag, "|xmlns:p=\"http://www.w3.org/XML/1998/namespace\""},
    {"xmlns declared as a prefix", &kRootTag, "|xmlns:xmlns=\"urn:x\""},
    {"a prefix bound to the xmlns namespace", &kRootTag, "|xmlns:p=\"http://www.w3.org/2000/xmlns/\""},
    {"the default namespace bound to the xml namespace", &kRootTag, "|xmlns=\"http://www.w3.org/XML/1998/namespace\""},
    {"a reference in the prolog", &kProlog, "|&nbsp;"},
    {"text before the root", &kProlog, "|words"},
    {"element after the root", &kEpilog, "|<Vantrel:Parameter/>"},
};

TEST(WellFormedIn, MarkupFaultsAreRefusedAtTheirPlace) {
    for (const MarkupFault& fault : kMarkupFaults) {
        SCOPED_TRACE(fault.what);
        expectRefusedAt(plant(*fault.place, fault.markup));
    }
}

TEST(WellFormedIn, DeclarationFaultsAreRefusedAtTheirPlace) {
    const struct {
        const char* what;
        const char* declaration;  // replaces the saved one; "|" where the fault is reported
    } cases[] = {
        {"space before the declaration", " |<?xml version=\"1.0\"?>"},
        {"newline before the declaration", "\n|<?xml version=\"1.0\"?>"},
        {"comment before the declaration", "<!-- c -->|<?xml version=\"1.0\"?>"},
        {"no version", "<?xml| encoding=\"UTF-8\"?>"},
        {"nothing at all", "<?xml|?>"},
        {"VERSION in capitals", "<?xml| VERSION=\"1.0\"?>"},
        {"mismatched quotes", "<?xml version=\"1.0'|?>"},
        {"unknown pseudo-attribute", "<?xml version=\"1.0\" |format=\"x\"?>"},
        {"encoding after standalone", "<?xml version=\"1.0\" standalone=\"yes\" |encoding=\"UTF-8\"?>"},
        {"standalone=\"YES\"", "<?xml version=\"1.0\" standalone=\"YES\"|?>"},
        {"version 2.0", "<?xml version=\"2.0\"|?>"},
        {"version 1.", "<?xml version=\"1.\"|?>"},
        {"no space before encoding", "<?xml version=\"1.0\"|encoding=\"UTF-8\"?>"},
        {"written twice", "<?xml version=\"1.0\"?>|<?xml version=\"1.0\"?>"},
        {"encoding name with a blank", "<?xml version=\"1.0\" encoding=\"UTF 8\"|?>"},
        {"empty encoding name", "<?xml version=\"1.0\" encoding=\"\"|?>"},
        {"UTF-16 declared on UTF-8 bytes", "|<?xml version=\"1.0\" encoding=\"UTF-16\"?>"},
        {"UTF-32 declared on UTF-8 bytes", "|<?xml version=\"1.0\" encoding=\"UTF-32\"?>"},
        {"ISO-8859-1 declared after a UTF-8 byte order mark",
         "|\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefusedAt(withDeclaration(c.declaration));
    }
}

// UTF-16 little-endian code units of an ASCII text, with `extra` code units
// (such as surrogates) where the text holds '|'.
std::string utf16le(const std::string& ascii, const std::vector<unsigned> extra = {}, bool bom = true) {
    std::string out = bom ? "\xFF\xFE" : "";
    for (char c : ascii) {
        if (c == '|') {
            for (unsigned u : extra) {
                out += static_cast<char>(u & 0xFF);
                out += static_cast<char>(u >> 8);
            }
            continue;
        }
        out += c;
        out += '\0';
    }
    return out;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

std::string withEncoding(const std::string& encoding) {
    std::string text = savedExample();
    text.replace(text.find("UTF-8"), 5, encoding);
    return text;
}

TEST(WellFormedIn, EncodingsThatContradictTheBytesAreRefused) {
    // Positions in a 16-bit text are those of its characters.
    std::string unpaired = withEncoding("UTF-16");
    unpaired.insert(unpaired.find(">Pump ") + 6, "|");
    std::string ascii = plant(kEntryValue, "caf|\xE9").text;
    ascii.replace(ascii.find("UTF-8"), 5, "US-ASCII");
    const std::string body = savedExample().substr(savedExample().find('<', 1));
    const struct {
        const char* what;
        std::string text;
        long line;
    } cases[] = {
        {"an unpaired high surrogate in UTF-16", utf16le(unpaired, {0xD800}), 4},
        {"an unpaired low surrogate in UTF-16", utf16le(unpaired, {0xDC00, 0x41}), 4},
        {"two high surrogates in UTF-16", utf16le(unpaired, {0xD800, 0xD800, 0xDC00}), 4},
        {"a UTF-16 byte order mark with UTF-8 declared", utf16le(savedExample()), 1},
        {"a UTF-16 byte order mark with ISO-8859-1 declared", utf16le(withEncoding("ISO-8859-1")), 1},
        {"UTF-16 without byte order mark or declaration", utf16le(body, {}, false), 1},
        {"byte 0xE9 in a text declared US-ASCII", ascii, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_String(c.text), -10005);
        const std::string why = describeLoadFailure(c.text);
        const std::string where = "line " + std::to_string(c.line) + ", ";
        EXPECT_EQ(why.substr(0, where.size()), where) << why;
    }
}

TEST(WellFormedIn, FaultsAreParseErrorsWhateverTheRoot) {
    std::string manyDeclarations;
    for (int i = 0; i < 20; ++i)
        manyDeclarations += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    const struct {
        const char* what;
        std::string text;
        int result;
    } cases[] = {
        {"reference to U+0001", "<other>&#1;</other>", -10005},
        {"raw control character", "<other>\x01</other>", -10005},
        {"bytes that are not UTF-8", "<other>\xFF</other>", -10005},
        {"repeated attribute", "<other a=\"1\" a=\"2\"/>", -10005},
        {"one attribute under two prefixes", "<other xmlns:a=\"urn:x\" xmlns:b=\"urn:x\" a:k=\"1\" b:k=\"2\"/>",
         -10005},
        {"undeclared prefix", "<p:other/>", -10005},
        {"undeclared prefix on a child", "<other><q:child/></other>", -10005},
        {"'--' in a comment", "<other><!-- -- --></other>", -10005},
        {"misplaced declaration", "<other/><?xml version=\"1.0\"?>", -10005},
        {"undeclared entity", "<other>&nbsp;</other>", -10005},
        // Past a few declarations the prefixes are looked up by an index.
        {"a prefix used after its declaration ended, among many",
         "<other" + manyDeclarations + "><a xmlns:q=\"urn:q\"/><q:b/></other>", -10005},
        {"an inner declaration ends and the outer one stands",
         "<other" + manyDeclarations + " xmlns:q=\"urn:q\"><a xmlns:q=\"urn:inner\"/><q:b/></other>", -10001},
        {"entry-like element repeating an attribute in another namespace",
         "<other xmlns:a=\"urn:x\"><a:Parameter k=\"1\" k=\"2\"/></other>", -10001},
        {"well-formed, but not a tool set-up", "<?xml version=\"1.0\"?><other a=\"&#9;\"><!-- - --></other>", -10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_String(c.text), c.result);
    }
}

// Sound documents that look like faults, and the exception; each loads
// valid. `kept` marks those the exception lets in, whose saved text keeps
// what other XML tools refuse: bytes that are not UTF-8 in entry attributes
// and type texts, an entry attribute given twice.
struct Sound {
    const char* what;
    std::string text;
    bool kept;
};

std::vector<Sound> soundDocuments() {
    std::string latin1 = withEncoding("ISO-8859-1");
    latin1.insert(latin1.find(">Pump ") + 6, "caf\xE9 ");
    std::string utf16 = utf16le(withEncoding("UTF-16"));
    std::string utf16Pair = withEncoding("UTF-16");
    utf16Pair.insert(utf16Pair.find(">Pump ") + 6, "|");
    std::string singleQuoted = savedExample();
    singleQuoted.replace(0, singleQuoted.find("?>") + 2, "<?xml version='1.0' encoding='utf-8' standalone='no'?>");
    return {
        {"UTF-16 with a byte order mark", utf16, false},
        {"UTF-16 with a surrogate pair", utf16le(utf16Pair, {0xD83D, 0xDE00}), false},
        {"ISO-8859-1 declared with 0xE9", latin1, false},
        {"single-quoted declaration", singleQuoted, false},
        {"version 1.1 read as 1.0", withDeclaration("<?xml version=\"1.1\"?>|").text, false},
        {"']]>' inside an attribute value", plant(kEntryAttribute, "|]]>").text, false},
        {"']]' and '>' apart in content", plant(kEntryValue, "|]] >").text, false},
        {"references to tab, line feed, carriage return and U+10000",
         plant(kEntryValue, "|&#9;&#xA;&#13;&#x10000;").text, false},
        {"a single dash in a comment", plant(kComment, "|a - b").text, false},
        {"a processing instruction named like a declaration", plant(kProlog, "|<?xml-stylesheet href=\"a\"?>").text,
         false},
        {"non-ASCII attribute name", plant(kEntryTag, "| \xC3\xA9t\xC3\xA9\xCC\x80=\"1\"").text, false},
        {"non-ASCII prefix",
         replaceAll(replaceAll(savedExample(), "Vantrel:", "\xC3\xBC:"), "xmlns:Vantrel", "xmlns:\xC3\xBC"), false},
        {"U+FFFD and U+10FFFF raw", plant(kEntryValue, "|\xEF\xBF\xBD\xF4\x8F\xBF\xBF").text, false},
        {"entry repeating an attribute", plant(kEntryTag, "| Name=\"again\"").text, true},
        {"Latin-1 bytes in an entry attribute", plant(kEntryAttribute, "|\xE9t\xE9").text, true},
        {"Latin-1 bytes in a type text", plant(kTypeText, "|\xE9").text, true},
        {"the example file", readFile(std::string(VANTRELXML_SOURCE_DIR) + "/examples/pump-station.xml"), false},
    };
}

TEST(WellFormedIn, SoundDocumentsStillLoad) {
    for (const Sound& s : soundDocuments()) {
        SCOPED_TRACE(s.what);
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_String(s.text), 1) << x.sGetLastErrormsg();
    }
}

TEST(WellFormedIn, TheSavedExampleTakesTheQuickWay) {
    // Otherwise the tables above would not reach the quick loader at all.
    Vantrel::SystemTool tree;
    EXPECT_TRUE(Vantrel::readPlainForm(std::make_shared<const Vantrel::LoadedText>(savedExample()), tree));
}

bool haveXmllint() {
#ifdef _WIN32
    return false;
#else
    return std::system(nullptr) != 0 && std::system("xmllint --version >/dev/null 2>&1") == 0;
#endif
}

TEST(WellFormedOut, EverySoundDocumentSavesToTextXmllintReads) {
    if (!haveXmllint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    TempDir dir;
    int index = 0;
    for (const Sound& s : soundDocuments()) {
        SCOPED_TRACE(s.what);
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(s.text), 1);
        const std::string saved = savedText(x);
        VantrelXML back;
        EXPECT_EQ(back.iLoad_XML_String(saved), 1) << "what was saved loads again";
        if (s.kept) continue;
        const std::string file = dir.file("saved" + std::to_string(index++) + ".xml");
        writeFile(file, saved);
        // xmllint reports namespace errors without a failing status: its
        // output must be empty too.
        const std::string report = file + ".report";
        std::string command = "xmllint --noout --nonet \"";
        command += file;
        command += "\" >\"";
        command += report;
        command += "\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(readFile(report), "") << saved;
    }
}

TEST(WellFormedOut, ValuesXmlCannotHoldRefused) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(savedExample()), 1);
    const std::string before = savedText(x);
    const struct {
        const char* what;
        std::string attributes;
        std::string value;
    } cases[] = {
        {"control character in the value", "Name=n", "a\x01"},
        {"control character in an attribute value", "Name=n\x1F", "v"},
        {"attribute name with a byte that is not UTF-8", "N\xE4me=n", "v"},
        {"attribute name beginning with a combining mark", "\xCC\x80n=n", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(x.iAdd_SystemToolGroup_Parameter("ToolSetup", c.attributes, c.value), -10000);
        EXPECT_EQ(savedText(x), before);
    }
}

}  // namespace
