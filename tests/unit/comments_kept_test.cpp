// SPDX-License-Identifier: MIT
// Comments and processing instructions survive a load and every save, stay
// with the record or entry that follows them through edits, deletes and
// copies, and never show in an entry's text.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "model/Trivia.h"

namespace {

using testing_support::savedText;

// Laid out as the library saves, so that a load and a save give it back
// byte for byte.
const std::string kCommented = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- before the root -->
<?xml-stylesheet href="s.css" type="text/css"?>
<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">
  <!-- before the tool group -->
  <Vantrel:SystemToolGroup TypeOfGroup="ToolSetup">
    <!-- before A -->
    <Vantrel:Parameter Name="A">1</Vantrel:Parameter>
    <!-- before B -->
    <?note about B?>
    <Vantrel:Parameter Name="B">2</Vantrel:Parameter>
    <!--before C, with <markup> & "quotes" - and dashes-->
    <Vantrel:Parameter Name="C">3</Vantrel:Parameter>
    <!-- end of the tool group -->
  </Vantrel:SystemToolGroup>
  <Vantrel:GlobalParameter>
    <!-- the global list is empty -->
  </Vantrel:GlobalParameter>
  <Vantrel:ProgramInformation/>
  <Vantrel:SystemInformation/>
  <!-- before structure 1 -->
  <Vantrel:SystemStructure Id="1">
    <Vantrel:Parameter Name="Label">Pump</Vantrel:Parameter>
    <Vantrel:SystemBlock>
      <!-- before the system group -->
      <Vantrel:SystemGroup Id="1" TypeOfGroup="G"/>
      <!-- before the valve -->
      <Vantrel:Component Id="3" TypeOfComponent="Valve">
        <!-- before the curve -->
        <Vantrel:ComponentGroup Id="1" TypeOfGroup="Curve"/>
      </Vantrel:Component>
    </Vantrel:SystemBlock>
    <!-- before the control block -->
    <Vantrel:ControlBlock>
      <Vantrel:Control Id="1" TypeOfControl="PID">
        <!-- before the gains -->
        <Vantrel:ControlGroup TypeOfGroup="Gains"/>
      </Vantrel:Control>
    </Vantrel:ControlBlock>
    <Vantrel:ResultBlock>
      <!-- before the result -->
      <Vantrel:Result Id="1" TypeOfResult="P">
        <!-- before the data -->
        <Vantrel:ResultGroup Id="1" TypeOfGroup="Data">
          <!-- before the cell -->
          <Vantrel:Parameter Row="1" Column="1">2.5</Vantrel:Parameter>
        </Vantrel:ResultGroup>
      </Vantrel:Result>
    </Vantrel:ResultBlock>
    <!-- end of structure 1 -->
  </Vantrel:SystemStructure>
  <!-- end of the root -->
</Vantrel:SystemTool>
<!-- after the root -->
<?after the root?>
)";

// Splits at each newline and drops it. A final newline yields no extra empty line, so text that
// ends in one comes back unchanged from joined(linesOf(text)).
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Ends every line with a newline, the last one too, as the saved text has it. The helpers that
// filter by line rely on this to stay comparable byte for byte.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// `text` without the lines that hold any of `parts`.
std::string withoutLinesHolding(const std::string& text, const std::vector<std::string>& parts) {
    // Matching is by plain, case-sensitive substring on whole lines, so a part must be chosen to
    // hit nothing else in the document. An empty part would drop every line.
    std::vector<std::string> kept;
    for (const std::string& line : linesOf(text)) {
        bool drop = false;
        for (const std::string& part : parts) drop = drop || line.find(part) != std::string::npos;
        if (!drop) kept.push_back(line);
    }
    return joined(kept);
}

// Changes the first occurrence only. When `from` is absent the test is marked failed and the text
// comes back unchanged, so a stale pattern shows up by name and not just as a text mismatch.
// EXPECT is used because ASSERT cannot return from a function with a result.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The document's text with every blank between markup taken out: one line.
std::string squeezed(const std::string& text) {
    // Strips only the leading blanks of each line and the line breaks. Blanks inside comments,
    // tags and values stay, since they are content that a save must give back. A line of blanks
    // alone adds nothing.
    std::string out;
    for (const std::string& line : linesOf(text)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) out += line.substr(first);
    }
    return out;
}

TEST(CommentsKept, ADocumentWithCommentsEverywhereSavesToItself) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kCommented), 1);
    EXPECT_EQ(savedText(x), kCommented);

    // The save to a file must give the same bytes as the text taken from the object.
    testing_support::TempDir dir;
    ASSERT_EQ(x.iSave_XML_File("", dir.file("saved.xml")), 1);
    EXPECT_EQ(testing_support::readFile(dir.file("saved.xml")), kCommented);
}

TEST(CommentsKept, CommentsWithoutLineBreaksAreLaidOutOnLinesOfTheirOwn) {
    const std::string oneLine = squeezed(kCommented);
    // With no line break in the input, every break and indent in the saved text below has to come
    // from the save itself.
    ASSERT_EQ(oneLine.find('\n'), std::string::npos);
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(oneLine), 1);
    EXPECT_EQ(savedText(x), kCommented);
}

// The tool group holds four comments and a processing instruction beside its three parameters. The
// count must still be 3, and Name=B must be found although both kinds of markup stand right before
// it.
TEST(CommentsKept, ReadsDoNotSeeThem) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kCommented), 1);
    std::string attributes, value;
    EXPECT_EQ(x.iRead_SystemToolGroup_Parameter("ToolSetup", "Name=B", attributes, value), 1);
    EXPECT_EQ(value, "2");
    EXPECT_EQ(x.iNumberOf_SystemToolGroup_Parameter("ToolSetup"), 3);
    EXPECT_EQ(x.iNumberOf_Component(1), 1);
}

// One case: an edit to run on the loaded document, and the same edit done on the text by string
// replacement. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct Change {
    const char* name;
    std::function<int(VantrelXML&)> change;
    std::function<std::string(const std::string&)> expected;  // of kCommented
};

// PrintToStringParamName builds test names through this operator. Without it GoogleTest would
// print the struct's bytes, which do not make a valid name.
std::ostream& operator<<(std::ostream& out, const Change& c) { return out << c.name; }

class CommentsThroughChanges : public testing::TestWithParam<Change> {};

// Each case loads the document afresh, so the cases do not depend on each other or on their order.
TEST_P(CommentsThroughChanges, StayPut) {
    const Change& c = GetParam();
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kCommented), 1);
    // Deletes answer with the number of elements left, so 0 is a success: deleting the only
    // Component leaves none. Negative answers are errors.
    EXPECT_GE(c.change(x), 0);
    EXPECT_EQ(savedText(x), c.expected(kCommented));
}

// The comment line ahead of the structure marks its start, because that comment belongs to the
// structure and must move with it.
const std::string kStructureStart = "  <!-- before structure 1 -->\n";
const std::string kStructureEnd = "  </Vantrel:SystemStructure>\n";

// Returns the first structure with its leading comment, through the newline after its closing tag,
// so the result can be cut out or repeated as whole lines. Both marks must be in the text.
std::string structureOf(const std::string& text) {
    const std::size_t start = text.find(kStructureStart);
    const std::size_t end = text.find(kStructureEnd) + kStructureEnd.size();
    return text.substr(start, end - start);
}

// Two rules run through the cases: markup goes with the element that follows it, and markup with
// nothing after it stays at the end of its parent.
INSTANTIATE_TEST_SUITE_P(
    Changes, CommentsThroughChanges,
    testing::Values(Change{"EditKeepsCommentsBefore",
                           [](VantrelXML& x) { return x.iEdit_SystemToolGroup_Parameter("ToolSetup", "Name=B", "22"); },
                           [](const std::string& t) { return replacedOnce(t, "\"B\">2<", "\"B\">22<"); }},
                    Change{"EntryDeleteTakesThem",
                           [](VantrelXML& x) { return x.iDelete_SystemToolGroup_Parameter("ToolSetup", "Name=B"); },
                           [](const std::string& t) {
                               // Both the comment and the processing instruction ahead of B go
                               // with it. The quotes in the last part matter: a bare B would also
                               // match lines such as those of SystemBlock.
                               return withoutLinesHolding(t, {"before B", "note about B", "\"B\""});
                           }},
                    Change{"FirstDeleteKeepsOthers",
                           [](VantrelXML& x) { return x.iDelete_SystemToolGroup_Parameter("ToolSetup", "Name=A"); },
                           [](const std::string& t) {
                               // Only A's own comment goes. The next one belongs to B and is now
                               // the first line in the group.
                               return withoutLinesHolding(t, {"before A", "\"A\""});
                           }},
                    Change{"EntryAddedBeforeEnd",
                           [](VantrelXML& x) { return x.iAdd_SystemToolGroup_Parameter("ToolSetup", "Name=D", "4"); },
                           [](const std::string& t) {
                               // The new entry lands after C but ahead of the closing comment,
                               // which belongs to the group and not to any entry.
                               return replacedOnce(t, "    <!-- end of the tool group -->",
                                                   "    <Vantrel:Parameter Name=\"D\">4</Vantrel:Parameter>\n"
                                                   "    <!-- end of the tool group -->");
                           }},
                    Change{"RecordDeleteTakesThem", [](VantrelXML& x) { return x.iDelete_Component(1, "Valve", 3); },
                           [](const std::string& t) {
                               // Five lines go: the valve's comment, its opening and closing tags,
                               // and the nested group with its comment. "Component" alone matches
                               // three of them, as it is also part of ComponentGroup.
                               return withoutLinesHolding(t, {"before the valve", "Component", "before the curve"});
                           }},
                    Change{"StructureDeleteKeepsEnd",
                           [](VantrelXML& x) {
                               // The added structure gives the closing comment of the root
                               // something to follow once structure 1 is gone. A failed add would
                               // show in the text comparison.
                               x.iAdd_SystemStructure(2);
                               return x.iDelete_SystemStructure(1);
                           },
                           [](const std::string& t) {
                               // A new structure saves with its three blocks empty and no
                               // parameters. It takes the place of structure 1, whose comments,
                               // the one at its end included, are gone, while the root's closing
                               // comment stays after it.
                               const std::string two =
                                   "  <Vantrel:SystemStructure Id=\"2\">\n    <Vantrel:SystemBlock/>\n"
                                   "    <Vantrel:ControlBlock/>\n    <Vantrel:ResultBlock/>\n" +
                                   kStructureEnd;
                               return replacedOnce(t, structureOf(t), two);
                           }},
                    Change{"CopiedStructureTakesThem", [](VantrelXML& x) { return x.iCopy_SystemStructure(1, 2); },
                           [](const std::string& t) {
                               const std::string one = structureOf(t);
                               // The copy follows its source directly, with every comment repeated
                               // word for word, so its leading comment still says structure 1.
                               // Only the structure's own Id changes; the pattern runs on into the
                               // Label line to pin it to that tag, and inner Ids such as the
                               // Control's 1 stay.
                               return replacedOnce(
                                   t, one,
                                   one + replacedOnce(one, "Id=\"1\">\n    <Vantrel:Parameter Name=\"Label\"",
                                                      "Id=\"2\">\n    <Vantrel:Parameter Name=\"Label\""));
                           }},
                    Change{"GroupAddedBeforeEnd", [](VantrelXML& x) { return x.iAdd_GlobalParameterGroup("Units", 1); },
                           [](const std::string& t) {
                               // A comment in an otherwise empty list counts as the list's end, so
                               // the first group goes ahead of it. The new group brings a Default
                               // parameter of 0 with it.
                               return replacedOnce(t, "    <!-- the global list is empty -->",
                                                   "    <Vantrel:GlobalParameterGroup Id=\"1\" TypeOfGroup=\"Units\">\n"
                                                   "      <Vantrel:Parameter Name=\"Default\">0</Vantrel:Parameter>\n"
                                                   "    </Vantrel:GlobalParameterGroup>\n"
                                                   "    <!-- the global list is empty -->");
                           }}),
    testing::PrintToStringParamName());

TEST(CommentsKept, CommentInEntryGoesBeforeIt) {
    // The comment splits the value into two pieces of text, 2 and 3, which must be read as the one
    // value 23.
    const std::string text = replacedOnce(kCommented, "\"B\">2<", "\"B\">2<!--inside-->3<");
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(text), 1);
    std::string attributes, value;
    EXPECT_EQ(x.iRead_SystemToolGroup_Parameter("ToolSetup", "Name=B", attributes, value), 1);
    EXPECT_EQ(value, "23");
    // The comment moves out of the value to a line of its own, after the markup already ahead of
    // B, so document order is kept.
    EXPECT_EQ(savedText(x), replacedOnce(replacedOnce(kCommented, "\"B\">2<", "\"B\">23<"), "    <?note about B?>\n",
                                         "    <?note about B?>\n    <!--inside-->\n"));
}

// Markup a reader would refuse or read back otherwise: the document is not
// well-formed, and the object keeps the document it had.
TEST(CommentsKept, IllFormedCommentsRefused) {
    // XML forbids two dashes in a row inside a comment, which also rules out a dash right before
    // the closing mark, and it forbids most control characters. Namespace rules forbid a colon in
    // a processing instruction's target.
    for (const std::string bad : {"<!-- a -- b -->", "<!-- ends in a dash --->", "<?a:b colon in the target?>",
                                  "<!-- a\x01 control character -->"}) {
        VantrelXML x;
        // A good document is loaded first so that the refused load has something to leave in
        // place.
        ASSERT_EQ(x.iLoad_XML_String(kCommented), 1);
        EXPECT_EQ(x.iLoad_XML_String(replacedOnce(kCommented, "<!-- before B -->", bad)), -10005) << bad;
        EXPECT_EQ(savedText(x), kCommented) << bad;
    }
}

TEST(CommentsKept, WritableMarkup) {
    struct Item {
        const char* markup;
        bool writable;
    };
    // The shortest comment has four dashes; in the refused five-character one the opening and
    // closing marks overlap. The target xml is reserved in any letter case, but only as the whole
    // name, so xml-stylesheet passes. A target must start right after the question mark and not
    // with a digit, and the first closing mark must be the last. The backslash in one item keeps
    // its characters from being read as a trigraph.
    for (const Item& item :
         {Item{"<!---->", true}, Item{"<!-- a - b -->", true}, Item{"<!--\xC3\xA9-->", true}, Item{"<?t?>", true},
          Item{"<?t data ?>", true}, Item{"<?xml-stylesheet a?>", true}, Item{"<!--a--b-->", false},
          Item{"<!--a--->", false}, Item{"<!--a-", false}, Item{"<!-->", false}, Item{"<?xml v?>", false},
          Item{"<?XmL?>", false}, Item{"<?\?>", false}, Item{"<? t?>", false}, Item{"<?t a?>b?>", false},
          Item{"<?1t?>", false}, Item{"<?t\x02?>", false}, Item{"text", false}})
        EXPECT_EQ(Vantrel::isWritableTrivia(item.markup), item.writable) << item.markup;
}

}  // namespace
