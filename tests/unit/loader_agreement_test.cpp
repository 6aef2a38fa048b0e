// SPDX-License-Identifier: MIT
// The quick loader against the general one: on documents in the plain form
// it must build exactly what the general loader builds, and on every other
// form it must give up so that the general loader decides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LoaderAgreement.h"
#include "TestSupport.h"

namespace {

using testing_support::compareLoaders;

// The trailing line feed belongs to the constant. Cases for other encodings build a document with
// withEntries and drop this prefix with substr(kDeclaration.size()), which removes exactly 39
// characters, line feed included, before they put their own declaration in front. A document
// builder used that way must therefore begin with this string, or the cut would fall in the middle
// of a tag.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The prefix and the namespace are spelled here once, and the builders below write every element
// with the same prefix. inOtherPrefix searches for the text xmlns:Vantrel in this tag, so a
// document meant for it has to hold this declaration or one with the same spelling.
const std::string kRootStart = "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">";
// The line feed after the end tag means that whatever a case appends stands on a line of its own.
// TextAfterRoot, for example, puts its x after the root's end and a blank, so the fault there is
// text outside the root and not a broken end tag.
const std::string kRootEnd = "</Vantrel:SystemTool>\n";

// A small document whose first structure's entries are `entries`.
std::string withEntries(const std::string& entries) {
    // The entries go straight after the start tag of structure 1 and before its three empty
    // blocks, and the four groups that come before a structure are all present. A case can thus
    // vary the entries alone while the rest of the document stays in the plain form. The argument
    // is pasted in raw, without escaping, so that a case can also pass comments, references,
    // broken markup or bytes that are not UTF-8.
    return kDeclaration + kRootStart +
           "<Vantrel:SystemToolGroup TypeOfGroup=\"T\"/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
           "<Vantrel:SystemInformation/><Vantrel:SystemStructure Id=\"1\">" +
           entries + "<Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure>" +
           kRootEnd;
}

// A small document with `structure` as the inside of its one structure.
std::string withStructure(const std::string& structure) {
    // Only the tool group comes before the pasted text; the other groups that withEntries writes
    // are left out. The argument has to bring its own SystemStructure tags, since it stands
    // directly under the root, and that also lets a case put a misplaced element there, as
    // AttributesNotParted does with a Control.
    return kDeclaration + kRootStart + "<Vantrel:SystemToolGroup TypeOfGroup=\"T\"/>" + structure + kRootEnd;
}

// One document with the expected choice of loader. The same record feeds both parameterized tests
// below, so a new case is checked for agreement between the loaders and for agreement between the
// general loader's two ways of parsing.
struct Case {
    // In the suites that use PrintToStringParamName this becomes part of the test's name. Google
    // Test accepts only letters, digits and underscores there, and each name must be unique within
    // its instantiation, so no blanks or dashes may be used.
    std::string name;
    // A std::string keeps its own length, which the ZeroByte case needs: its text holds a zero
    // byte between a and b, and a plain C string would end there and drop the rest of the
    // document.
    std::string text;
    // This is compared for equality, so it binds both ways. A case marked false fails when the
    // quick loader starts to accept that form, even if the result is right, and one marked true
    // fails when the loader becomes stricter. Widening or narrowing the quick loader therefore
    // means changing flags here.
    bool quick;  // whether the quick loader must take it
};

// Google Test finds this operator through the argument's type, so it has to stay in the same
// namespace as Case. PrintToStringParamName builds the test names from what it prints, and failure
// messages show it as the parameter. Printing the text as well would put markup into the names,
// which Google Test refuses.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// The fixture holds no state; it only ties the parameter type to the tests. Each instantiation
// below runs all its cases through both Agree and InPlace.
class Loaders : public testing::TestWithParam<Case> {};

// Two things are checked apart from each other: which loader took the document, and whether the
// results match. Without the first, a quick loader that gave up on everything would pass, because
// there would be nothing of its own to differ from the general loader.
TEST_P(Loaders, Agree) {
    const Case& c = GetParam();
    const testing_support::LoaderAgreement agreement = compareLoaders(c.text);
    // EXPECT and not ASSERT, so that a wrong choice of loader does not hide a difference in the
    // results, which the next check reports in words.
    EXPECT_EQ(agreement.quickLoaded, c.quick);
    // The helper describes a difference as text, and an empty text means none was found. This must
    // hold for the cases marked false too, not only for those that the quick loader takes.
    EXPECT_EQ(agreement.disagreement, "");
}

// The general loader parses bytes of its own where they lie and writes the
// entries' stored forms there; on a caller's text it parses a copy. Both
// give every answer alike, on every case here.
TEST_P(Loaders, InPlace) { EXPECT_EQ(testing_support::compareGeneralPaths(GetParam().text), ""); }

// A structure with results only, used as it stands and again in the default namespace. Two groups
// share Id 1 and differ in TypeOfGroup, Header against Data, so a loader that told groups apart by
// Id alone would merge them. The third group has no entries and is closed in its own tag, and the
// header's entry has a name but no content. Every element is written with the long prefix so that
// inOtherPrefix can rename them all.
const std::string kTable =
    "<Vantrel:SystemStructure Id=\"2\"><Vantrel:ResultBlock><Vantrel:Result Id=\"1\" TypeOfResult=\"P\">"
    "<Vantrel:ResultGroup Id=\"1\" TypeOfGroup=\"Header\"><Vantrel:Parameter Name=\"t\"/></Vantrel:ResultGroup>"
    "<Vantrel:ResultGroup Id=\"1\" TypeOfGroup=\"Data\"><Vantrel:Parameter Row=\"1\" Column=\"1\">2.5"
    "</Vantrel:Parameter></Vantrel:ResultGroup><Vantrel:ResultGroup Id=\"3\" TypeOfGroup=\"Empty\"/>"
    "</Vantrel:Result></Vantrel:ResultBlock></Vantrel:SystemStructure>";

// Every case here is marked true, so giving up on any of them is a failure. The flag speaks of the
// form of the text and not of whether the document is valid: ChildrenOutOfOrderAndMissingParts has
// a structure without an Id, with its entry after a block, and the quick loader must still read it
// and build what the general loader builds. Blanks, line ends and single quotes vary here in the
// structural tags; the same freedom inside entry tags is covered by the Common cases.
INSTANTIATE_TEST_SUITE_P(
    Plain, Loaders,
    testing::Values(
        Case{"ExampleDocument", testing_support::exampleDocument(), true},
        Case{"NoDeclaration", kRootStart + "<Vantrel:SystemStructure Id=\"1\"/>" + kRootEnd, true},
        Case{"ByteOrderMarkAndLowerCaseEncoding",
             "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone='yes' ?>" + kRootStart + kRootEnd, true},
        Case{"EmptyRoot", kDeclaration + "<Vantrel:SystemTool xmlns:Vantrel='http://vantrel.org/Vantrel'/>", true},
        Case{"SpacingAndSingleQuotesInStructuralTags",
             withStructure("<Vantrel:SystemStructure\n\tId = '7' >\r\n<Vantrel:SystemBlock >"
                           "<Vantrel:Component TypeOfComponent='V' Id='3'><Vantrel:ComponentGroup TypeOfGroup='C'/>"
                           "</Vantrel:Component ></Vantrel:SystemBlock></Vantrel:SystemStructure\n>"),
             true},
        Case{"ReferencesInEntriesAsTheWriterWritesThem",
             withEntries("<Vantrel:Parameter Name=\"a&amp;b&lt;&gt;&quot;&#9;&#10;&#13;'\">x &amp; y &lt; z&#13;"
                         "\"q\" 'a'\ttab\nline</Vantrel:Parameter>"),
             true},
        Case{"NonAsciiAndUnusualBytes",
             withEntries("<Vantrel:Parameter Name=\"\xC3\xA9t\xC3\xA9\">\xC3\xBF\xEF\xBF\xBD \x7F</Vantrel:Parameter>"),
             true},
        Case{"RepeatedEntryAttributeAndEmptyEntries",
             withEntries("<Vantrel:Parameter A=\"1\" A=\"2\"/><Vantrel:Parameter/><Vantrel:Parameter>  "
                         "</Vantrel:Parameter>"),
             true},
        Case{"ChildrenOutOfOrderAndMissingParts",
             kRootStart +
                 "<Vantrel:SystemStructure><Vantrel:ResultBlock/><Vantrel:Parameter Name=\"late\">1"
                 "</Vantrel:Parameter></Vantrel:SystemStructure><Vantrel:SystemInformation>"
                 "<Vantrel:SystemInformationGroup Id=\" 0x1\"/></Vantrel:SystemInformation>" +
                 kRootEnd,
             true},
        Case{"ResultTablesAndEmptyGroups", withStructure(kTable), true},
        Case{
            "ControlsAndStructuralValuesWithMarkup",
            withStructure("<Vantrel:SystemStructure Id=\"1\"><Vantrel:ControlBlock><Vantrel:Control Id=\"1\" "
                          "TypeOfControl=\"a>b\"><Vantrel:ControlGroup TypeOfGroup='\"'><Vantrel:Parameter/>"
                          "</Vantrel:ControlGroup></Vantrel:Control></Vantrel:ControlBlock></Vantrel:SystemStructure>"),
            true}),
    testing::PrintToStringParamName());

// Comments and processing instructions in every place, and the ones the
// quick loader leaves to the general one.
INSTANTIATE_TEST_SUITE_P(
    Comments, Loaders,
    testing::Values(
        Case{"CommentBeforeAnEntry", withEntries("<!-- note --><Vantrel:Parameter/>"), true},
        Case{"InstructionWhereEntriesStand", withEntries("<?pi x?>"), true},
        Case{"BetweenAndAfterEntries",
             withEntries("<Vantrel:Parameter Name=\"a\"/><!--1--><?p  two  words ?>\n<!--2-->"
                         "<Vantrel:Parameter Name=\"b\"/><!--3-->"),
             true},
        Case{"AroundTheRootAndTheDeclaration",
             kDeclaration + "<!--top--><?xml-stylesheet href='s'?>\n" + kRootStart + "<!--in-->" + kRootEnd +
                 "<!--after--><?end?>\n",
             true},
        Case{"InEveryStructuralPlace",
             kRootStart +
                 "<!--a--><Vantrel:SystemToolGroup TypeOfGroup=\"T\"><!--b--></Vantrel:SystemToolGroup>"
                 "<!--c--><Vantrel:GlobalParameter><!--d--><Vantrel:GlobalParameterGroup Id=\"1\" TypeOfGroup=\"U\">"
                 "<!--e--></Vantrel:GlobalParameterGroup><!--f--></Vantrel:GlobalParameter><!--g-->"
                 "<Vantrel:SystemStructure Id=\"1\"><!--h--><Vantrel:SystemBlock><!--i--><Vantrel:Component Id=\"1\" "
                 "TypeOfComponent=\"V\"><!--j--><Vantrel:ComponentGroup TypeOfGroup=\"C\"/><!--k-->"
                 "</Vantrel:Component></Vantrel:SystemBlock><Vantrel:ControlBlock><!--l--><Vantrel:Control Id=\"1\" "
                 "TypeOfControl=\"P\"><?m?><Vantrel:ControlGroup TypeOfGroup=\"G\"><!--n--></Vantrel:ControlGroup>"
                 "</Vantrel:Control></Vantrel:ControlBlock><Vantrel:ResultBlock><!--o--><Vantrel:Result Id=\"1\" "
                 "TypeOfResult=\"R\"><!--p--><Vantrel:ResultGroup Id=\"1\" TypeOfGroup=\"D\"><!--q-->"
                 "</Vantrel:ResultGroup></Vantrel:Result><!--r--></Vantrel:ResultBlock><!--s-->"
                 "</Vantrel:SystemStructure><!--t-->" +
                 kRootEnd,
             true},
        Case{"NonAsciiInComments", withEntries("<!-- \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 --><?p \xC3\xA9?>"), true},
        Case{"MarkupLikeTextInAComment", withEntries("<!-- <Vantrel:Parameter/> & - ? > -->"), true},
        Case{"CarriageReturnInAComment", withEntries("<!-- a\r\nb -->"), false},
        Case{"InvalidUtf8InAComment", withEntries("<!-- \xC3 -->"), false},
        Case{"SurrogateInAComment", withEntries("<!-- \xED\xA0\x80 -->"), false},
        Case{"OverlongFormInAComment", withEntries("<!-- \xC0\xAF -->"), false},
        Case{"NonCharacterInAComment", withEntries("<!-- \xEF\xBF\xBE -->"), false},
        Case{"ControlCharacterInAComment", withEntries("<!-- \x01 -->"), false},
        Case{"DoubleDashInAComment", withEntries("<!-- a -- b -->"), false},
        Case{"DashBeforeTheCommentEnd", withEntries("<!-- a --->"), false},
        Case{"UnendedComment", withEntries("<!-- a"), false},
        Case{"ReservedInstructionTarget", withEntries("<?XML x?>"), false},
        Case{"ColonInInstructionTarget", withEntries("<?a:b x?>"), false},
        Case{"InstructionWithoutBlankAfterTarget", withEntries("<?a\"x\"?>"), false},
        Case{"CommentInsideAnEntry", withEntries("<Vantrel:Parameter>a<!--c-->b</Vantrel:Parameter>"), false}),
    testing::PrintToStringParamName());

// The forms people and other tools leave documents in: the quick loader
// reads them too, and writes each entry in its stored form.
// `text` with its elements in `prefix` ("vt:"), or in the default
// namespace for "".
std::string inOtherPrefix(const std::string& text, const std::string& prefix) {
    // The work is done on a copy, as the replacements change the length of the text and the
    // callers pass documents built from shared constants.
    std::string out = text;
    // The first match is taken to be the root's declaration, and only that one is rewritten. The
    // text must contain it: with no match, find gives npos and the replace below throws
    // std::out_of_range.
    const std::size_t declaration = out.find("xmlns:Vantrel");
    // The 13 characters are the length of xmlns:Vantrel. The prefix is passed with its colon,
    // which a declaration does not have, so the last character is cut off: "vt:" gives xmlns:vt.
    // An empty prefix must become plain xmlns, and it is tested first because size() - 1 would
    // wrap around for it.
    out.replace(declaration, 13, prefix.empty() ? "xmlns" : "xmlns:" + prefix.substr(0, prefix.size() - 1));
    // Replaces each 8-character "Vantrel:" and goes on behind the inserted prefix. With "vt:",
    // <Vantrel:Result> becomes <vt:Result>; with "" it becomes <Result>, and the search resumes at
    // the R. The namespace address keeps its last word because a quote follows it and not a colon.
    // Text is not told apart from tags, so the same eight characters inside a value or content
    // would be replaced as well.
    for (std::size_t at = out.find("Vantrel:"); at != std::string::npos; at = out.find("Vantrel:", at + prefix.size()))
        out.replace(at, 8, prefix);
    return out;
}

// The cases marked true differ from the plain form in ways that XML treats as equal, so both
// loaders must arrive at the same entries: &#x41; has to read as A, and single quotes as double
// ones. The one-byte encodings replace the declaration and keep the rest of withEntries, with
// bytes such as 0x80, the euro sign in windows-1252. The closing cases, marked false, mark the
// border: 0x81 has no character in windows-1252, a byte order mark contradicts a Latin-1
// declaration, and two prefixes for one namespace are not followed.
INSTANTIATE_TEST_SUITE_P(
    Common, Loaders,
    testing::Values(
        Case{"OtherPrefix", "<V:SystemTool xmlns:V=\"http://vantrel.org/Vantrel\"></V:SystemTool>", true},
        Case{"DefaultNamespace", "<SystemTool xmlns=\"http://vantrel.org/Vantrel\"></SystemTool>", true},
        Case{"SingleQuotedEntryAttribute", withEntries("<Vantrel:Parameter Name='a'/>"), true},
        Case{"BlankBeforeEmptyEntryEnd", withEntries("<Vantrel:Parameter Name=\"a\" />"), true},
        Case{"TwoBlanksBetweenEntryAttributes", withEntries("<Vantrel:Parameter A=\"1\"  B=\"2\"/>"), true},
        Case{"EntryWithEndTagButNoContent", withEntries("<Vantrel:Parameter></Vantrel:Parameter>"), true},
        Case{"ApostropheReference", withEntries("<Vantrel:Parameter A=\"&apos;\"/>"), true},
        Case{"QuoteReferenceInContent", withEntries("<Vantrel:Parameter>&quot;</Vantrel:Parameter>"), true},
        Case{"TabReferenceInContent", withEntries("<Vantrel:Parameter>&#9;</Vantrel:Parameter>"), true},
        Case{"HexReference", withEntries("<Vantrel:Parameter>&#xD;</Vantrel:Parameter>"), true},
        Case{"LeadingZeroReference", withEntries("<Vantrel:Parameter>&#013;</Vantrel:Parameter>"), true},
        Case{"RawGreaterThanInContent", withEntries("<Vantrel:Parameter>a>b</Vantrel:Parameter>"), true},
        Case{"RawTabInEntryAttribute", withEntries("<Vantrel:Parameter A=\"a\tb\"/>"), true},
        Case{"BlankInEntryEndTag", withEntries("<Vantrel:Parameter>a</Vantrel:Parameter >"), true},
        Case{"ReferenceInStructuralAttribute", withStructure("<Vantrel:SystemStructure Id=\"&#49;\"/>"), true},
        Case{"LineEndInStructuralAttribute", withStructure("<Vantrel:SystemStructure Id=\"1\n\"/>"), true},
        Case{"ExampleWithAnotherPrefix", inOtherPrefix(testing_support::exampleDocument(), "vt:"), true},
        Case{"ExampleInTheDefaultNamespace", inOtherPrefix(testing_support::exampleDocument(), ""), true},
        Case{"ResultTablesInTheDefaultNamespace", inOtherPrefix(withStructure(kTable), ""), true},
        Case{"EntryFormsMixed",
             withEntries("<Vantrel:Parameter Name=\"a\"/><Vantrel:Parameter Name = 'b' Unit='m'></Vantrel:Parameter >"
                         "<Vantrel:Parameter Name=\"c\">1</Vantrel:Parameter><Vantrel:Parameter\n\tName='d&amp;&#x41;'"
                         "\n/><Vantrel:Parameter Name=\"e\">&#65;&lt;&gt;&apos;&quot;\ta>b</Vantrel:Parameter>"),
             true},
        Case{"ReferencesInEveryPlace",
             kRootStart +
                 "<Vantrel:SystemToolGroup TypeOfGroup=\"&#84;&amp;\"><Vantrel:Parameter N=\"&#x9;&#10;&#13;\">"
                 "&#13;&#9;&#10;&amp;</Vantrel:Parameter></Vantrel:SystemToolGroup><Vantrel:SystemStructure "
                 "Id=\"&#49;\">"
                 "<Vantrel:SystemBlock><Vantrel:Component Id='2' TypeOfComponent='&lt;V&gt;'/></Vantrel:SystemBlock>"
                 "</Vantrel:SystemStructure>" +
                 kRootEnd,
             true},
        Case{"LineEndsAndTabsInValues",
             withEntries("<Vantrel:Parameter A=\"a\tb\nc\" B='&#9;'>x\ty\nz</Vantrel:Parameter>"), true},
        Case{"OtherPrefixWithCommentsAndSingleQuotes",
             "<?xml version='1.0'?>\n<!--c--><vt:SystemTool xmlns:vt='http://vantrel.org/Vantrel'><!--d-->"
             "<vt:SystemToolGroup TypeOfGroup='T'><vt:Parameter Name='a'>1</vt:Parameter><?p?></vt:SystemToolGroup>"
             "</vt:SystemTool>",
             true},
        Case{"Latin1Declaration", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kRootStart + kRootEnd, true},
        Case{"Latin1LettersInValuesNamesAndComments",
             "<?xml version='1.0' encoding='iso-8859-1'?><!-- \xE9 -->" +
                 withEntries("<Vantrel:Parameter Name=\"\xE9t\xE9\" Unit='\xB5m'>\xC4\xD6\xDC \xFF</Vantrel:Parameter>")
                     .substr(kDeclaration.size()),
             true},
        Case{"Windows1252Letters",
             "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
                 withEntries("<Vantrel:Parameter Name=\"\x80\">\x93q\x94 \xE9</Vantrel:Parameter>")
                     .substr(kDeclaration.size()),
             true},
        Case{"Iso885915Letters",
             "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" +
                 withEntries("<Vantrel:Parameter Name=\"\xA4\"/>").substr(kDeclaration.size()),
             true},
        Case{"UsAsciiDeclaration",
             "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>" +
                 withEntries("<Vantrel:Parameter/>").substr(kDeclaration.size()),
             true},
        Case{"ByteNotInWindows1252",
             "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
                 withEntries("<Vantrel:Parameter Name=\"\x81\"/>").substr(kDeclaration.size()),
             false},
        Case{"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"x-unknown\"?>" + kRootStart + kRootEnd, false},
        Case{"ByteOrderMarkAndLatin1Declaration",
             "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kRootStart + kRootEnd, false},
        Case{"PrefixedElementInTheDefaultNamespace",
             "<SystemTool xmlns=\"http://vantrel.org/Vantrel\"><Vantrel:SystemToolGroup/></SystemTool>", false},
        Case{"TwoPrefixesForTheNamespace",
             "<vt:SystemTool xmlns:vt=\"http://vantrel.org/Vantrel\" xmlns:Vantrel=\"http://vantrel.org/Vantrel\">"
             "</vt:SystemTool>",
             false},
        Case{"EntryEndTagWithAnotherPrefix", withEntries("<Vantrel:Parameter>1</V:Parameter>"), false},
        Case{"CdataEndInContent", withEntries("<Vantrel:Parameter>a]]>b</Vantrel:Parameter>"), false},
        Case{"ControlCharacterReferenceInAValue", withEntries("<Vantrel:Parameter A='&#1;'/>"), false},
        Case{"CarriageReturnInAValue", withEntries("<Vantrel:Parameter A='a\r\nb'/>"), false},
        Case{"LessThanInAValue", withEntries("<Vantrel:Parameter A='<'/>"), false},
        Case{"QuotesNotMatched", withEntries("<Vantrel:Parameter A='a\"/>"), false}),
    testing::PrintToStringParamName());

// Every case is marked false, yet the list mixes correct XML that the quick loader does not
// handle, such as CDATA or a document type, with text that is not well-formed. The quick loader
// need not tell the two apart; it only has to give up on both. CutOff keeps 200 characters: the
// declaration, the root tag and the next three elements take 39 + 63 + 42 + 26 + 29 = 199, so the
// text ends on the single '<' that would open SystemInformation.
INSTANTIATE_TEST_SUITE_P(
    Other, Loaders,
    testing::Values(
        Case{"Cdata", withEntries("<Vantrel:Parameter><![CDATA[x]]></Vantrel:Parameter>"), false},
        Case{"Doctype", "<!DOCTYPE x>" + kRootStart + kRootEnd, false},
        Case{"OtherVersion", "<?xml version=\"1.1\"?>" + kRootStart + kRootEnd, false},
        Case{"BlankBeforeDeclaration", " " + kDeclaration + kRootStart + kRootEnd, false},
        Case{"OtherNamespaceUri", "<Vantrel:SystemTool xmlns:Vantrel=\"urn:other\"></Vantrel:SystemTool>", false},
        Case{"SchemaLocationOnRoot",
             "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"a b\">" +
                 kRootEnd,
             false},
        Case{"FurtherDeclarationOnAChild",
             withStructure("<Vantrel:SystemStructure Id=\"1\" xmlns:Vantrel=\"http://vantrel.org/Vantrel\"/>"), false},
        Case{"DeclarationOnAnEntry", withEntries("<Vantrel:Parameter xmlns=\"urn:x\"/>"), false},
        // Bytes that are not UTF-8 where a document may hold them go the
        // general way, which alone tells those places from the others.
        Case{"Latin1BytesInEntryAttributeAndTypeText",
             withStructure("<Vantrel:SystemStructure Id=\"1\"><Vantrel:ControlBlock><Vantrel:Control Id=\"1\" "
                           "TypeOfControl=\"\xE9\"><Vantrel:ControlGroup TypeOfGroup=\"G\"><Vantrel:Parameter "
                           "Name=\"\xE9t\xE9\"/></Vantrel:ControlGroup></Vantrel:Control></Vantrel:ControlBlock>"
                           "</Vantrel:SystemStructure>"),
             false},
        Case{"NonAsciiEntryAttributeName", withEntries("<Vantrel:Parameter N\xC3\xA4me=\"1\"/>"), false},
        Case{"PrefixedEntryAttribute", withEntries("<Vantrel:Parameter xml:lang=\"en\"/>"), false},
        Case{"ControlCharacterReference", withEntries("<Vantrel:Parameter>&#1;</Vantrel:Parameter>"), false},
        Case{"ZeroReference", withEntries("<Vantrel:Parameter>&#0;</Vantrel:Parameter>"), false},
        Case{"UnknownEntity", withEntries("<Vantrel:Parameter>&nbsp;</Vantrel:Parameter>"), false},
        Case{"RawCarriageReturnInContent", withEntries("<Vantrel:Parameter>a\r\nb</Vantrel:Parameter>"), false},
        Case{"RawControlCharacter", withEntries("<Vantrel:Parameter>\x01</Vantrel:Parameter>"), false},
        Case{"ZeroByte", withEntries(std::string("<Vantrel:Parameter>a") + '\0' + "b</Vantrel:Parameter>"), false},
        Case{"ChildElementInEntry", withEntries("<Vantrel:Parameter><Vantrel:Parameter/></Vantrel:Parameter>"), false},
        Case{"UnknownElement",
             withStructure("<Vantrel:SystemStructure Id=\"1\"><Vantrel:Other/>"
                           "</Vantrel:SystemStructure>"),
             false},
        Case{"UnknownAttribute", withStructure("<Vantrel:SystemStructure Id=\"1\" Kind=\"x\"/>"), false},
        Case{"AttributeTwice", withStructure("<Vantrel:SystemStructure Id=\"1\" Id=\"2\"/>"), false},
        Case{"BlockTwice",
             withStructure("<Vantrel:SystemStructure><Vantrel:SystemBlock/><Vantrel:SystemBlock/>"
                           "</Vantrel:SystemStructure>"),
             false},
        Case{"TextInStructure", withStructure("<Vantrel:SystemStructure>x</Vantrel:SystemStructure>"), false},
        Case{"AttributesNotParted", withStructure("<Vantrel:Control Id=\"1\"TypeOfControl=\"a\"/>"), false},
        Case{"MismatchedEndTag", withStructure("<Vantrel:SystemStructure></Vantrel:SystemBlock>"), false},
        Case{"TextAfterRoot", kRootStart + kRootEnd + "x", false},
        Case{"SecondRoot", kRootStart + kRootEnd + kRootStart + kRootEnd, false},
        Case{"CutOff", withEntries("<Vantrel:Parameter A=\"1\">x").substr(0, 200), false},
        Case{"OtherRoot", "<Vantrel:SystemStructure xmlns:Vantrel=\"http://vantrel.org/Vantrel\"/>", false}),
    testing::PrintToStringParamName());

// What the general loader alone reads, and the forms it rewrites where it
// parsed them: references, line ends inside values, blank content, blanks
// beside comments, instructions and CDATA sections inside entries (which
// only a parse that keeps every blank run sees), text where structures
// stand, a document type declaration. Faults after names and values that
// ended a line must be placed as in the text as given.
INSTANTIATE_TEST_SUITE_P(
    General, Loaders,
    testing::Values(
        Case{"ReferencesResizeTheEntry",
             withEntries("<Vantrel:Parameter A='&#x41;&#233;&#x20AC;'>&#65;&#x10000;&lt;&#38;</Vantrel:Parameter>"
                         "<Vantrel:Parameter B=\"&quot;&apos;\">\"'</Vantrel:Parameter><Vantrel:Parameter/>"),
             true},
        Case{"CrlfInValuesWithCdata",
             withEntries(
                 "<Vantrel:Parameter A='a\r\nb\r\n\r\nc' B=\"\r\"><![CDATA[x\r\ny]]>\r\nz\r\r</Vantrel:Parameter>"
                 "\r\n<Vantrel:Parameter C='1'/>"),
             false},
        Case{"CrlfAndNonAsciiWithCdata",
             withEntries("<Vantrel:Parameter A='\xC3\xA9\r\n\xC3\xA9\r\n\r\n\xC3\xA9'><![CDATA[\xE2\x82\xAC\r\n]]>"
                         "</Vantrel:Parameter>\r\n<Vantrel:Parameter C='\xC3\xA9'/>") +
                 "<Vantrel:Bad/>",
             false},
        Case{"BlankOnlyContent",
             withEntries("<Vantrel:Parameter> </Vantrel:Parameter><Vantrel:Parameter>\n\t \n</Vantrel:Parameter>"
                         "<Vantrel:Parameter A='1'>  </Vantrel:Parameter>"),
             true},
        Case{"BlankOnlyContentBesideCdata",
             withEntries("<Vantrel:Parameter> <![CDATA[]]> </Vantrel:Parameter><Vantrel:Parameter><![CDATA[a]]>\n"
                         "</Vantrel:Parameter><Vantrel:Parameter>\t<![CDATA[b]]></Vantrel:Parameter>"),
             false},
        Case{"BlanksBesideMarkupInAnEntry",
             withEntries("<Vantrel:Parameter A='1'>  <!--c-->  <?p x?>\n<![CDATA[ y ]]>\r\n</Vantrel:Parameter>"
                         "<Vantrel:Parameter> x <!--c--> y </Vantrel:Parameter>"),
             false},
        Case{"BlanksBesideMarkupAfterText",
             withEntries("<Vantrel:Parameter>a> <!--c--></Vantrel:Parameter><Vantrel:Parameter>&amp; <?p?> b "
                         "<![CDATA[c]]>\t</Vantrel:Parameter>"),
             false},
        Case{"BlanksBesideMarkupAfterTags",
             withEntries("<Vantrel:Parameter A=\">\" B='/'> <!--c--> </Vantrel:Parameter><Vantrel:Parameter A='/'/> "
                         "<!--d--> <Vantrel:Parameter>\r\n<![CDATA[<Vantrel:Parameter>]]> <!--e-->\r\r\n"
                         "</Vantrel:Parameter>"),
             false},
        Case{"BlanksBetweenMarkupInAnEntry",
             withEntries("<Vantrel:Parameter><!--a--> <?p?>\n<![CDATA[ ]]>  <!--b--></Vantrel:Parameter>"), false},
        Case{"BlanksBesideMarkupInAnotherPrefix",
             inOtherPrefix(withEntries("<Vantrel:Parameter N='1'> <!--c--> x <![CDATA[y]]> </Vantrel:Parameter>"),
                           "vt:"),
             false},
        Case{"BlanksBesideMarkupInStructures",
             withStructure("<Vantrel:SystemStructure Id='1'> <!--c--> <Vantrel:Parameter/> <?p?> <Vantrel:SystemBlock>"
                           " <!--d--> </Vantrel:SystemBlock></Vantrel:SystemStructure>"),
             true},
        Case{"BlanksBesideMarkupBetweenEntries",
             withEntries(
                 "<Vantrel:Parameter A='1'/>\n  <!-- c -->\n  <Vantrel:Parameter>a<![CDATA[b]]></Vantrel:Parameter>"
                 "\n<?p?>\n"),
             false},
        Case{"CdataInSeveralPlaces",
             withStructure(
                 "<Vantrel:SystemStructure Id=\"1\"><![CDATA[  ]]><Vantrel:Parameter><![CDATA[a]]>b<![CDATA[c]]>"
                 "</Vantrel:Parameter><Vantrel:SystemBlock><![CDATA[\n]]></Vantrel:SystemBlock>"
                 "</Vantrel:SystemStructure>"),
             false},
        Case{"CdataInAStructuralPlace",
             withStructure("<Vantrel:SystemStructure Id=\"1\">\n <![CDATA[x]]></Vantrel:SystemStructure>"), false},
        Case{"TextAfterLineEndedNames",
             withStructure("<Vantrel:SystemStructure\nId\n=\n\"1\"\n><Vantrel:Parameter\nA='\n'\n/>\n"
                           "<Vantrel:SystemBlock\n>\n text \n</Vantrel:SystemBlock></Vantrel:SystemStructure>"),
             false},
        Case{"UnknownElementAfterCrlfValues",
             withStructure("<Vantrel:SystemStructure Id='1\r\n\r\n'>\r\n<Vantrel:Parameter A='\r\n\r\nx'/>\r\n"
                           "\r\n  <Vantrel:Unknown/></Vantrel:SystemStructure>"),
             false},
        Case{"BadReferenceOnALaterLine", withEntries("<Vantrel:Parameter\nA='1'\n/>\r\n<Vantrel:Parameter B='&bad;'/>"),
             false},
        Case{"DoctypeAfterComments", "<!--a-->\n<!DOCTYPE x [\n<!ENTITY e 'v'>\n]>\n" + kRootStart + kRootEnd, false},
        Case{"DoctypeWithCdataLater",
             "<!DOCTYPE x>\n" + withEntries("<Vantrel:Parameter><![CDATA[x]]></Vantrel:Parameter>"), false},
        Case{"BrokenAfterLineEndedNames",
             withStructure("<Vantrel:SystemStructure\nId='1'\n>\n<Vantrel:Parameter\nA='1'\n/>\n<a b='1'\n c>"), false},
        Case{"EndsInALessThanAfterBlanks",
             kDeclaration + kRootStart +
                 "\n  <Vantrel:SystemToolGroup TypeOfGroup=\"T\">\n    <Vantrel:Parameter/>\n  <",
             false},
        Case{"EndsInALessThanAfterAnEntry",
             kRootStart + "<Vantrel:SystemToolGroup TypeOfGroup=\"T\"><Vantrel:Parameter/><", false},
        Case{"EndsInALessThanAtTheTop", kRootStart + kRootEnd + "\n<", false},
        Case{"EntryLongerThanItsPlace",
             withEntries("<Vantrel:Parameter A='a&amp;b'>&#60;&gt;</Vantrel:Parameter><Vantrel:Parameter B='\"'/>"
                         "<Vantrel:Parameter C=\"x\"/>"),
             true}),
    testing::PrintToStringParamName());

// Every place where the quick loader lets bytes above ASCII through, each
// with characters of one to four bytes (taken) and with bytes that are not
// UTF-8 of XML characters (left to the general loader): a cut sequence, an
// overlong form, a surrogate, a non-character, a code point past U+10FFFF.
std::vector<Case> bytesAboveAsciiCases() {
    // A position in a document where the tested bytes can stand, given as a function that builds
    // the whole document around them.
    struct Place {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing. One that
        // captured a local variable would not convert to it.
        std::string (*make)(const std::string& bytes);
    };
    // Entries appear both with double quotes and with single quotes, since the quick loader may
    // keep the first as they stand but has to rewrite the second into the stored form. Values and
    // content are listed apart, and so is content after a reference, so that a check on the bytes
    // left out in one of these places shows up under that place's name. In nearly all of them an
    // ASCII letter or a reference comes first, so the bytes are met in the middle of a run.
    static const Place places[] = {
        {"StoredEntryValue",
         [](const std::string& b) { return withEntries("<Vantrel:Parameter Name=\"a" + b + "\"/>"); }},
        {"StoredEntryContent",
         [](const std::string& b) { return withEntries("<Vantrel:Parameter>a" + b + "</Vantrel:Parameter>"); }},
        {"RebuiltEntryValue",
         [](const std::string& b) { return withEntries("<Vantrel:Parameter Name='a" + b + "'/>"); }},
        {"RebuiltEntryContent",
         [](const std::string& b) {
             // The single quotes around v are what matters here: the bytes stand in the content,
             // but the entry as a whole is no longer in the stored form.
             return withEntries("<Vantrel:Parameter Name='v'>a" + b + "</Vantrel:Parameter>");
         }},
        {"ContentWithReference",
         [](const std::string& b) { return withEntries("<Vantrel:Parameter>&amp;" + b + "</Vantrel:Parameter>"); }},
        {"StructureAttribute",
         [](const std::string& b) { return withStructure("<Vantrel:SystemStructure Id=\"a" + b + "\"/>"); }},
        {"OtherPrefixEntry",
         [](const std::string& b) {
             // This document is written out in full because withEntries uses the long prefix only.
             // It has no declaration, so XML takes it as UTF-8, and the bytes occur twice, once in
             // the attribute and once in the content.
             return "<p:SystemTool xmlns:p=\"http://vantrel.org/Vantrel\"><p:SystemStructure Id=\"1\">"
                    "<p:Parameter N=\"a" +
                    b + "\">a" + b + "</p:Parameter></p:SystemStructure></p:SystemTool>";
         }},
    };
    // One sequence each of two, three and four bytes, and a second one of three: EF BF BD is
    // U+FFFD, the last character that XML 1.0 allows before U+FFFE and U+FFFF. Together with
    // NonCharacter below, which is U+FFFE, it tests the limit from both sides. One-byte characters
    // are already present as the letters around the bytes.
    const std::pair<const char*, std::string> good[] = {{"Latin", "\xC3\xA9"},
                                                        {"Euro", "\xE2\x82\xAC"},
                                                        {"Astral", "\xF0\x9F\x98\x80"},
                                                        {"LastBeforeNonCharacters", "\xEF\xBF\xBD"}};
    // Each entry breaks a different rule, so a check that looks only at lead bytes or only at
    // lengths lets some of them through. C0 AF and E0 80 AF are '/' written too long, ED A0 80
    // would be the surrogate U+D800, and F4 90 80 80 would be U+110000, one past the last code
    // point. CutSequence relies on what follows it: the quote or '<' after C3 is not a
    // continuation byte. In Latin1Byte, E9 opens a sequence of three bytes but is followed by the
    // letter t.
    const std::pair<const char*, std::string> bad[] = {{"CutSequence", "\xC3"},
                                                       {"LoneContinuation", "\x80"},
                                                       {"Overlong", "\xC0\xAF"},
                                                       {"OverlongThreeBytes", "\xE0\x80\xAF"},
                                                       {"Surrogate", "\xED\xA0\x80"},
                                                       {"NonCharacter", "\xEF\xBF\xBE"},
                                                       {"PastLastCodePoint", "\xF4\x90\x80\x80"},
                                                       {"Latin1Byte", "\xE9t"}};
    std::vector<Case> cases;
    // Seven places with four good and eight bad sequences make 84 cases, and the two for the
    // root's prefix bring them to 86. As both parameterized tests run on each, a new place adds 24
    // tests.
    for (const Place& place : places) {
        for (const auto& [kind, bytes] : good) {
            // Place and kind are joined into one name, for example StoredEntryValueEuro, which
            // tells in a failure message where the bytes stood and which they were.
            cases.push_back(Case{std::string(place.name) + kind, place.make(bytes), true});
        }
        for (const auto& [kind, bytes] : bad) {
            // False asks only that the quick loader gives up. Whether the general loader then
            // accepts or refuses the document is not stated here; the tests require just that the
            // comparisons find no difference.
            cases.push_back(Case{std::string(place.name) + kind, place.make(bytes), false});
        }
    }
    // The root's prefix is a name: only letters that names may hold.
    cases.push_back(Case{"RootPrefixLatin",
                         "<p\xC3\xA9:SystemTool xmlns:p\xC3\xA9=\"http://vantrel.org/Vantrel\"></p\xC3\xA9:SystemTool>",
                         true});
    // The lead byte C3 is followed by the colon, or by the equals sign in the declaration, so it
    // never becomes a character. The name is spelled alike in all three places, which leaves the
    // bad byte as the only reason to give up.
    cases.push_back(Case{"RootPrefixCutSequence",
                         "<p\xC3:SystemTool xmlns:p\xC3=\"http://vantrel.org/Vantrel\"></p\xC3:SystemTool>", false});
    return cases;
}

// No name generator is given, so Google Test numbers these tests from 0 in the order of the
// vector, and a case inserted in the middle shifts the numbers after it. The case's name still
// appears in failure messages through the stream operator.
INSTANTIATE_TEST_SUITE_P(BytesAboveAscii, Loaders, testing::ValuesIn(bytesAboveAsciiCases()));

// The library's own output is the plain form: whatever it saves, the quick
// loader takes, so saved files always load the quick way.
TEST(LoaderAgreement, QuickTakesAllTheLibrarySaves) {
    // The fixtures cover structures, results, tables, controls, the document groups and unusual Id
    // texts, so that the different parts of what the library writes are compared. A new kind of
    // content in the saved form needs a fixture here to be covered.
    for (const char* fixture : {"structures/tool.xml", "blocks/results.xml", "blocks/tables.xml", "blocks/controls.xml",
                                "document_groups/groups.xml", "structures/id-texts.xml"}) {
        VantrelXML x;
        x.iLoad_XML_File("", testing_support::fixturePath(fixture));
        std::string saved;
        // The comparison runs on the text the library writes and not on the fixture file, whose
        // own form may be one that the quick loader leaves to the general one.
        x.iGet_XML_String(saved);
        const testing_support::LoaderAgreement agreement = compareLoaders(saved);
        // The fixture is added to the message because all files run in one test and the loop goes
        // on after a failure, so several of them can be reported in a single run.
        EXPECT_TRUE(agreement.quickLoaded) << fixture;
        EXPECT_EQ(agreement.disagreement, "") << fixture;
    }
}

}  // namespace
