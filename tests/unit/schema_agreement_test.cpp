// SPDX-License-Identifier: MIT
// The library and a standard schema validator agree on every fixture
// document: valid ones load as valid, documents that break a validity rule
// load as not valid, and documents the model cannot hold do not load; the
// validator accepts exactly the first group.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TestSupport.h"
#include "VantrelXML.h"

namespace fs = std::filesystem;

namespace {

const std::string kSchema = std::string(VANTRELXML_SOURCE_DIR) + "/schema/Vantrel.xsd";

// xmllint's verdict: true when the document is valid against the schema.
bool schemaAccepts(const std::string& file) {
    const std::string command = "xmllint --noout --nonet --schema '" + kSchema + "' '" + file + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::vector<std::string> fixturesIn(const std::string& group) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(std::string(VANTRELXML_FIXTURES) + "/schema/" + group))
        if (e.path().extension() == ".xml") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(SchemaAgreement, LibraryAndXmllintGiveTheSameVerdict) {
    ASSERT_EQ(std::system("xmllint --version >/dev/null 2>&1"), 0) << "xmllint (libxml2-utils) is needed";
    struct Group {
        const char* name;
        bool schemaValid;
        bool libraryLoads;
        int libraryResult;  // for documents that load
    };
    for (const Group g :
         {Group{"valid", true, true, 1}, Group{"invalid", false, true, -10000}, Group{"unloadable", false, false, 0}}) {
        const auto files = fixturesIn(g.name);
        ASSERT_FALSE(files.empty()) << g.name;
        for (const auto& file : files) {
            SCOPED_TRACE(file);
            EXPECT_EQ(schemaAccepts(file), g.schemaValid);
            VantrelXML x;
            const int result = x.iLoad_XML_File("", file);
            if (g.libraryLoads) {
                EXPECT_EQ(result, g.libraryResult) << x.sGetLastErrormsg();
            } else {
                EXPECT_TRUE(result == -10001 || result == -10005) << result << " " << x.sGetLastErrormsg();
            }
        }
    }
}

TEST(SchemaAgreement, TheExampleDocumentIsValidForBoth) {
    const std::string example = std::string(VANTRELXML_SOURCE_DIR) + "/examples/pump-station.xml";
    EXPECT_TRUE(schemaAccepts(example));
    VantrelXML x;
    EXPECT_EQ(x.iLoad_XML_File("", example), 1) << x.sGetLastErrormsg();
}

// The root's xml: attributes and schema location survive a save, and the
// saved document still passes the schema.
TEST(SchemaAgreement, SavedRootAttributesStayAndPassTheSchema) {
    const std::string fixture = std::string(VANTRELXML_FIXTURES) + "/schema/valid/root-xml-and-xsi-attributes.xml";
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_File("", fixture), 1) << x.sGetLastErrormsg();
    testing_support::TempDir dir;
    ASSERT_EQ(x.iSave_XML_File(dir.path(), "saved.xml"), 1);
    const std::string saved = testing_support::readFile(dir.file("saved.xml"));
    for (const char* kept :
         {"xsi:schemaLocation=", "xml:lang=", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in\n" << saved.substr(0, 400);
    EXPECT_TRUE(schemaAccepts(dir.file("saved.xml")));
}

// The schema is the generator's output from the model's one table
// (src/model/Vocabulary.def), which the loaders and the writer are
// built from: a change of the table that was not carried into schema/ fails
// here, so the fixtures above are always judged by the table's own schema.
TEST(SchemaAgreement, SchemaIsGeneratedFromTheModelTable) {
    ASSERT_EQ(std::system("python3 --version >/dev/null 2>&1"), 0) << "python3 is needed";
    const std::string command =
        "python3 '" + std::string(VANTRELXML_SOURCE_DIR) + "/scripts/gen-schema.py' --check '" + kSchema + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
