// SPDX-License-Identifier: MIT
// A document that names its elements with another prefix, or with none (the
// default namespace), has its entries viewed as they stand, with that
// prefix. Nothing a caller does may tell: every read, change, copy and save
// of such a document must give exactly what the same document written with
// the stored names gives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "LoaderAgreement.h"
#include "TestSupport.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

namespace {

// One document in the names of prefix `p` ("" for the default namespace),
// with `quote` around its values: entries empty and with content, with
// references and with none, several on one line, in the groups of a
// structure and of the document.
std::string document(const std::string& p, char quote) {
    const std::string q(1, quote);
    const std::string pre = p.empty() ? "" : p + ":";
    const std::string declaration = p.empty() ? "xmlns=" : "xmlns:" + p + "=";
    auto el = [&](const std::string& name) { return pre + name; };
    auto entry = [&](const std::string& name, const std::string& content) {
        const std::string start = "<" + el("Parameter") + " Name=" + q + name + q + " Unit=" + q + "m/s" + q;
        return content.empty() ? start + "/>" : start + ">" + content + "</" + el("Parameter") + ">";
    };
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    t += "<" + el("SystemTool") + " " + declaration + q + "http://vantrel.org/Vantrel" + q + ">\n";
    t += "  <" + el("SystemToolGroup") + " TypeOfGroup=" + q + "T" + q + ">\n";
    t += "    " + entry("a", "1 &amp; 2") + "\n    " + entry("b", "") + "\n    " + entry("c", "x/") + "\n";
    t += "    <" + el("Parameter") + "/>\n";
    t += "  </" + el("SystemToolGroup") + ">\n";
    t += "  <" + el("GlobalParameter") + "><" + el("GlobalParameterGroup") + " Id=" + q + "1" + q +
         " TypeOfGroup=" + q + "G" + q + ">" + entry("g1", "7") + entry("g2", "") + "</" + el("GlobalParameterGroup") +
         "></" + el("GlobalParameter") + ">\n";
    t += "  <" + el("ProgramInformation") + "/><" + el("SystemInformation") + "/>\n";
    t += "  <" + el("SystemStructure") + " Id=" + q + "1" + q + ">\n";
    t += "    " + entry("s1", "1.5") + entry("s2", "") + "\n";
    t += "    <" + el("SystemBlock") + ">\n      <" + el("SystemGroup") + " Id=" + q + "1" + q + " TypeOfGroup=" + q +
         "S" + q + ">\n";
    t += "        " + entry("x", "10") + "\n        " + entry("y", "") + "\n        " + entry("z", "30") + "\n";
    t += "      </" + el("SystemGroup") + ">\n    </" + el("SystemBlock") + ">\n";
    t += "    <" + el("ControlBlock") + "/>\n    <" + el("ResultBlock") + "/>\n";
    t += "  </" + el("SystemStructure") + ">\n";
    t += "</" + el("SystemTool") + ">\n";
    return t;
}

struct Form {
    const char* name;
    const char* prefix;
    char quote;
};

const Form kForms[] = {
    {"default namespace", "", '"'},
    {"shorter prefix", "vt", '"'},
    {"longer prefix", "Vantrel_Setup_File", '"'},
    {"default namespace, apostrophes", "", '\''},
    {"shorter prefix, apostrophes", "v", '\''},
};

using testing_support::savedText;

// The same steps on a document; what each step gives, one line each, and
// the text after each change.
std::string steps(VantrelXML& doc) {
    std::ostringstream log;
    std::string attributes, value;
    const auto read = [&](int result) { log << result << ' ' << attributes << ' ' << value << '\n'; };
    read(doc.iRead_SystemToolGroup_Parameter("T", "Name=a", attributes, value));
    read(doc.iRead_SystemToolGroup_Parameter("T", "Name=c", attributes, value));
    read(doc.iRead_SystemGroup_Parameter(1, "S", 1, "Name=z", attributes, value));
    read(doc.iRead_SystemStructure_Parameter(1, "Name=s1", attributes, value));
    log << savedText(doc) << '\n';
    // A copy of the structure views the same entries; changes to either
    // stay their own.
    log << doc.iCopy_SystemStructure(1, 2) << '\n';
    log << doc.iEdit_SystemGroup_Parameter(1, "S", 1, "Name=y", "20") << '\n';
    log << doc.iDelete_SystemGroup_Parameter(2, "S", 1, "Name=x") << '\n';
    log << doc.iAdd_SystemGroup_Parameter(2, "S", 1, "Name=w", "40") << '\n';
    read(doc.iRead_SystemGroup_Parameter(2, "S", 1, "Name=y", attributes, value));
    read(doc.iRead_SystemGroup_Parameter(1, "S", 1, "Name=y", attributes, value));
    log << savedText(doc) << '\n';
    return log.str();
}

TEST(DocumentPrefixEntries, TheQuickReaderTakesEveryForm) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        const testing_support::LoaderAgreement agreement =
            testing_support::compareLoaders(document(form.prefix, form.quote));
        EXPECT_TRUE(agreement.quickLoaded);
        EXPECT_EQ(agreement.disagreement, "");
    }
}

TEST(DocumentPrefixEntries, ReadChangeCopySaveAsStored) {
    VantrelXML stored;
    ASSERT_EQ(stored.iLoad_XML_String(document("Vantrel", '"')), 1);
    const std::string expected = steps(stored);
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        VantrelXML doc;
        ASSERT_EQ(doc.iLoad_XML_String(document(form.prefix, form.quote)), 1);
        EXPECT_EQ(steps(doc), expected);
    }
}

// A file is the loader's own text (the other forms are written into it);
// the saved file must load back as the same document.
TEST(DocumentPrefixEntries, AFileSavesAndLoadsBackStored) {
    VantrelXML stored;
    ASSERT_EQ(stored.iLoad_XML_String(document("Vantrel", '"')), 1);
    const std::string expected = savedText(stored);
    const testing_support::TempDir directory;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        const std::string name = "document.xml";
        {
            std::ofstream out(directory.file(name), std::ios::binary);
            out << document(form.prefix, form.quote);
        }
        VantrelXML doc;
        ASSERT_EQ(doc.iLoad_XML_File(directory.path(), name), 1);
        EXPECT_EQ(savedText(doc), expected);
        ASSERT_EQ(doc.iSave_XML_File(directory.path(), name), 1);
        VantrelXML again;
        ASSERT_EQ(again.iLoad_XML_File(directory.path(), name), 1);
        EXPECT_EQ(savedText(again), expected);
    }
}

// entryText and readEntry hand out the entry as the stored names give it.
TEST(DocumentPrefixEntries, EntryTextIsTheStoredForm) {
    VantrelXML stored;
    ASSERT_EQ(stored.iLoad_XML_String(document("Vantrel", '"')), 1);
    vantrelxml::GroupPosition tool;
    tool.kind = vantrelxml::GroupKind::Tool;
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        VantrelXML doc;
        ASSERT_EQ(doc.iLoad_XML_String(document(form.prefix, form.quote)), 1);
        for (std::size_t i = 0; i < 4; ++i) {
            std::string expected, text;
            ASSERT_EQ(vantrelxml::entryText(stored, tool, i, expected), 1);
            ASSERT_EQ(vantrelxml::entryText(doc, tool, i, text), 1);
            EXPECT_EQ(text, expected);
            vantrelxml::Entry fromStored, entry;
            ASSERT_EQ(vantrelxml::readEntry(stored, tool, i, fromStored), 1);
            ASSERT_EQ(vantrelxml::readEntry(doc, tool, i, entry), 1);
            EXPECT_EQ(entry.attributes, fromStored.attributes);
            EXPECT_EQ(entry.value, fromStored.value);
        }
    }
}

}  // namespace
