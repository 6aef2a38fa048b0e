// SPDX-License-Identifier: MIT
// Entries loaded from another form (another prefix, the default namespace,
// single quotes, blanks in the tags) are written into the loaded text in
// their stored form and viewed there. What a caller sees must not tell:
// the entries read and save as the general loader makes them, every fault
// keeps the line and column of its element in the text as given, a text
// the quick reader gives up on late reaches the general loader unchanged,
// and a caller's own text that is only viewed is never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoaderAgreement.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

namespace {

// A document of several lines whose entries are `entry` (with NAME for a
// distinct name each) in prefix `p` ("" for the default namespace), with
// `quote` around attribute values, and two system groups whose type is
// empty (faults) on lines of their own and after entries on one line.
std::string document(const std::string& p, char quote, const std::string& entryBlanks) {
    const std::string q(1, quote);
    const std::string pre = p.empty() ? "" : p + ":";
    const std::string declaration = p.empty() ? "xmlns=" : "xmlns:" + p + "=";
    auto entry = [&](const std::string& name, const std::string& content) {
        const std::string start = "<" + pre + "Parameter" + entryBlanks + "Name" + entryBlanks + "=" + entryBlanks + q +
                                  name + q + " Unit=" + q + "bar" + q;
        return content.empty() ? start + "/>" : start + ">" + content + "</" + pre + "Parameter >";
    };
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    t += "<" + pre + "SystemTool " + declaration + q + "http://vantrel.org/Vantrel" + q + ">\n";
    t += "  <" + pre + "SystemToolGroup TypeOfGroup=" + q + "T" + q + ">\n";
    for (int i = 0; i < 3; ++i) t += "    " + entry("tool" + std::to_string(i), i == 1 ? "x &amp; y" : "") + "\n";
    t += "  </" + pre + "SystemToolGroup>\n";
    t += "  <" + pre + "GlobalParameter/><" + pre + "ProgramInformation/><" + pre + "SystemInformation/>\n";
    t += "  <" + pre + "SystemStructure Id=" + q + "1" + q + ">\n";
    t += "    " + entry("s", "1.5") + entry("t", "") + "\n";
    t += "    <" + pre + "SystemBlock>\n";
    t += "      <" + pre + "SystemGroup Id=" + q + "1" + q + " TypeOfGroup=" + q + q + ">\n";
    t += "        " + entry("a", "") + entry("b", "2") + "</" + pre + "SystemGroup><" + pre + "SystemGroup Id=" + q +
         "2" + q + " TypeOfGroup=" + q + q + ">" + entry("c", "") + "\n";
    t += "      </" + pre + "SystemGroup>\n";
    t += "    </" + pre + "SystemBlock>\n";
    t += "    <" + pre + "ControlBlock/>\n    <" + pre + "ResultBlock/>\n";
    t += "  </" + pre + "SystemStructure>\n";
    t += "</" + pre + "SystemTool>\n";
    return t;
}

struct Place {
    long line;
    long column;
};

// Line and column (of the name, just after "<") of the `nth` element that
// starts with `start`, counted in the text as given (all ASCII here).
Place placeOf(const std::string& text, const std::string& start, int nth) {
    std::size_t at = text.find(start);
    for (int i = 0; i < nth; ++i) at = text.find(start, at + 1);
    const std::size_t lineStart = text.rfind('\n', at) + 1;
    Place p;
    p.line = 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    p.column = static_cast<long>(at - lineStart) + 2;
    return p;
}

struct Form {
    const char* name;
    const char* prefix;
    char quote;
    const char* entryBlanks;
};

const Form kForms[] = {
    {"other prefix", "vt", '"', " "},
    {"longer prefix", "Vantrel_Setup", '"', " "},
    {"default namespace", "", '"', " "},
    {"single quotes", "Vantrel", '\'', " "},
    {"blanks around the equals", "v", '\'', "  "},
    {"saved names, single quotes", "Vantrel", '\'', "\t"},
};

TEST(EntriesRewrittenInPlace, ReadAndSaveAsTheGeneralLoaderMakesThem) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        const testing_support::LoaderAgreement agreement =
            testing_support::compareLoaders(document(form.prefix, form.quote, form.entryBlanks));
        EXPECT_TRUE(agreement.quickLoaded);
        EXPECT_EQ(agreement.disagreement, "");
    }
}

// Entries to write far apart (more than the 256 KiB one record of the
// bookkeeping spans) and an element longer than one may be (4 KiB, held as
// a text of its own instead): the far entries land where they stood.
TEST(EntriesRewrittenInPlace, FarApartAndLongEntries) {
    std::string between;
    for (int i = 0; i < 12000; ++i)
        between += "<Vantrel:Parameter Name=\"n" + std::to_string(i) + "\">v</Vantrel:Parameter>";
    const std::string text =
        "<?xml version=\"1.0\"?>\n<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">"
        "<Vantrel:SystemToolGroup TypeOfGroup='T'>"
        "<Vantrel:Parameter Name='first'/>" +
        between + "<Vantrel:Parameter Name='far'>x</Vantrel:Parameter>" + between +
        "<Vantrel:Parameter Name='long' Note='" + std::string(5000, 'L') +
        "'/><Vantrel:Parameter Name='last'/></Vantrel:SystemToolGroup>"
        "<Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
        "<Vantrel:SystemStructure Id='1'><Vantrel:SystemBlock/><Vantrel:ControlBlock/>"
        "<Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>\n";
    ASSERT_GT(between.size(), 300000u);
    const testing_support::LoaderAgreement agreement = testing_support::compareLoaders(text);
    EXPECT_TRUE(agreement.quickLoaded);
    EXPECT_EQ(agreement.disagreement, "");
    VantrelXML doc;
    ASSERT_EQ(doc.iLoad_XML_String(text), 1);
    std::string attributes, value;
    EXPECT_EQ(doc.iRead_SystemToolGroup_Parameter("T", "Name=far", attributes, value), 12001);
    EXPECT_EQ(value, "x");
    EXPECT_EQ(doc.iRead_SystemToolGroup_Parameter("T", "Name=last", attributes, value), 24003);
}

TEST(EntriesRewrittenInPlace, FaultsKeepTheirPlacesInTheTextAsGiven) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        const std::string text = document(form.prefix, form.quote, form.entryBlanks);
        VantrelXML doc;
        ASSERT_EQ(doc.iLoad_XML_String(text), -10000);
        const std::vector<vantrelxml::Fault> faults = vantrelxml::faults(doc);
        ASSERT_EQ(faults.size(), 2u);
        const std::string group = std::string("<") + form.prefix + (*form.prefix ? ":" : "") + "SystemGroup ";
        for (int i = 0; i < 2; ++i) {
            const Place expected = placeOf(text, group, i);
            EXPECT_EQ(faults[static_cast<std::size_t>(i)].line, expected.line) << i;
            EXPECT_EQ(faults[static_cast<std::size_t>(i)].column, expected.column) << i;
        }
        // The entries themselves read in their stored form.
        std::string attributes, value;
        EXPECT_EQ(doc.iRead_SystemGroup_Parameter(1, "", 1, "Name=b", attributes, value), 1);
        EXPECT_EQ(value, "2");
    }
}

// Entries the quick reader took in another form, then a CDATA section (or an
// error) it does not take: the general loader must read the text as given.
TEST(EntriesRewrittenInPlace, ALateGiveUpLeavesTheTextAsItCame) {
    const std::string sq = document("vt", '\'', " ");
    const std::size_t last = sq.rfind("</vt:SystemGroup>");
    std::string withCdata = sq;
    withCdata.insert(last, "<vt:Parameter Name='late'><![CDATA[a<b]]></vt:Parameter>");
    VantrelXML doc;
    ASSERT_EQ(doc.iLoad_XML_String(withCdata), -10000);  // the two faults above
    std::string attributes, value;
    EXPECT_EQ(doc.iRead_SystemGroup_Parameter(1, "", 2, "Name=late", attributes, value), 1);
    EXPECT_EQ(value, "a<b");
    EXPECT_EQ(doc.iRead_SystemGroup_Parameter(1, "", 1, "Name=b", attributes, value), 1);
    EXPECT_EQ(value, "2");
    EXPECT_EQ(doc.iRead_SystemToolGroup_Parameter("T", "Name=tool1", attributes, value), 1);
    EXPECT_EQ(value, "x & y");

    std::string broken = sq;
    broken.insert(last, "<vt:Parameter Name='late'>");  // never closed
    VantrelXML refused;
    ASSERT_EQ(refused.iLoad_XML_String(broken), -10005);
    const vantrelxml::LoadFailure failure = vantrelxml::lastLoadFailure(refused);
    // The general loader's place of the fault, in the text as it came: the
    // end tag of the group, which does not close the open entry.
    const Place expected = placeOf(broken, "</vt:SystemGroup>", 1);
    EXPECT_EQ(failure.line, expected.line);
}

TEST(EntriesRewrittenInPlace, ACallersTextIsOnlyRead) {
    const std::string text = document("vt", '\'', " ");
    const std::string copy(text.data(), text.size());
    VantrelXML doc;
    EXPECT_EQ(doc.iIsValid_XML_String(text), -10000);
    EXPECT_EQ(text, copy);
}

}  // namespace
