// SPDX-License-Identifier: MIT
// Round trips of documents changed at random through the public methods:
// saved as text (and as a file) and loaded again, a document answers every
// read method as before and saves to the same text.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "DocumentTranscript.h"
#include "RandomDocument.h"
#include "TestSupport.h"
#include "VantrelXML.h"

using testing_support::exampleDocument;
using testing_support::fixturePath;
using testing_support::RandomDocument;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::transcriptOf;
using testing_support::TranscriptOptions;

namespace {

struct RoundTripCase {
    const char* name;
    std::string start;  // the document the changes start from
    std::uint32_t seed;
    int operations;   // in all
    int checkpoints;  // round trips along the way
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name << " (seed " << c.seed << ", " << c.operations << " operations)";
}

// A valid document with one empty structure: everything grows from the
// changes.
std::string bareDocument() {
    return R"(<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">
  <Vantrel:SystemToolGroup TypeOfGroup="Tool"/>
  <Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>
  <Vantrel:SystemStructure Id="1"><Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure>
</Vantrel:SystemTool>)";
}

TranscriptOptions folded(const std::string& tableDirectory) {
    TranscriptOptions options;
    options.foldEmptySequences = true;
    options.tableDirectory = tableDirectory;
    return options;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    // Saves `x` as text, loads the text into a new object and compares.
    // Returns the saved text.
    std::string saveAndCompare(VantrelXML& x) {
        const std::string before = transcriptOf(x, folded(m_dir.path()));
        std::string saved;
        const int verdict = x.iGet_XML_String(saved);
        EXPECT_TRUE(verdict == 1 || verdict == -10000) << verdict;

        VantrelXML reloaded;
        EXPECT_EQ(reloaded.iLoad_XML_String(saved), verdict) << saved;
        EXPECT_EQ(transcriptOf(reloaded, folded(m_dir.path())), before) << saved;
        std::string savedAgain;
        EXPECT_EQ(reloaded.iGet_XML_String(savedAgain), verdict);
        EXPECT_EQ(savedAgain, saved);

        // A document that came from a text holds no empty sequence record,
        // so its next round trip must agree without folding anything.
        const std::string strict = transcriptOf(reloaded);
        VantrelXML third;
        third.iLoad_XML_String(savedAgain);
        EXPECT_EQ(transcriptOf(third), strict);
        return saved;
    }

    TempDir m_dir;
};

TEST_P(RoundTrip, ReadsAlikeAfterReload) {
    const RoundTripCase& c = GetParam();
    VantrelXML x;
    const int loaded = x.iLoad_XML_String(c.start);
    ASSERT_TRUE(loaded == 1 || loaded == -10000) << loaded;

    RandomDocument changes(c.seed);
    std::string everything;  // every saved text, to see what the changes reached
    for (int i = 0; i < c.checkpoints; ++i) {
        changes.run(x, c.operations / c.checkpoints);
        everything += saveAndCompare(x);
        if (HasFailure()) return;
    }
    EXPECT_GT(changes.succeeded(), changes.tried() / 3) << changes.succeeded() << " of " << changes.tried();
    // Most changes took effect, and they reached every kind of element (a generator that did
    // nothing would pass the comparisons above trivially).
    for (const char* kind :
         {"SystemGroup ", "ComponentGroup ", "ControlGroup ", "ResultGroup ", "Row=", "SystemInformationGroup ",
          "ProgramInformationGroup ", "GlobalParameterGroup ", "SystemStructure Id=\"-"})
        EXPECT_NE(everything.find(kind), std::string::npos) << kind;
}

TEST_P(RoundTrip, SavedFileLoadsBackAlike) {
    const RoundTripCase& c = GetParam();
    VantrelXML x;
    x.iLoad_XML_String(c.start);
    RandomDocument(c.seed + 1).run(x, c.operations / 4);

    std::string text;
    const int verdict = x.iGet_XML_String(text);
    ASSERT_EQ(x.iSave_XML_File(m_dir.path(), "doc.xml"), verdict);
    EXPECT_EQ(readFile(m_dir.file("doc.xml")), text);
    VantrelXML fromFile;
    EXPECT_EQ(fromFile.iLoad_XML_File(m_dir.path(), "doc.xml"), verdict);
    EXPECT_EQ(transcriptOf(fromFile, folded(m_dir.path())), transcriptOf(x, folded(m_dir.path())));
}

INSTANTIATE_TEST_SUITE_P(
    RandomChanges, RoundTrip,
    ::testing::Values(RoundTripCase{"FromTheExample", exampleDocument(), 1, 3000, 6},
                      RoundTripCase{"FromABareDocument", bareDocument(), 2, 3000, 6},
                      RoundTripCase{"WithoutHolders", readFile(fixturePath("document_groups/missing-holders.xml")), 5,
                                    2000, 4},
                      RoundTripCase{"LongRun", exampleDocument(), 4, 6000, 3}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// The one thing a round trip does not keep: an empty sequence record (here
// the entry list of a new result group, and a result whose last group was
// deleted) is written as nothing, so after loading the part is absent.
TEST(RoundTripEmptyRecords, EmptyResultListsReadAsAbsentAfterReloading) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    ASSERT_EQ(x.iAdd_Result(1, "Flow", 5), 1);
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Flow", 5, "Data", 1), 1);
    ASSERT_EQ(x.iAdd_Result(1, "Flow", 6), 1);
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Flow", 6, "Data", 1), 1);
    ASSERT_EQ(x.iDelete_ResultGroup(1, "Flow", 6, "Data", 1), 0);
    EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Flow", 5, "Data", 1), 0);
    EXPECT_EQ(x.iNumberOf_ResultGroup(1, "Flow", 6), 0);

    std::string saved;
    ASSERT_EQ(x.iGet_XML_String(saved), 1);
    VantrelXML reloaded;
    ASSERT_EQ(reloaded.iLoad_XML_String(saved), 1);
    EXPECT_EQ(reloaded.iNumberOf_ResultGroup_Parameter(1, "Flow", 5, "Data", 1), -10004);
    EXPECT_EQ(reloaded.iNumberOf_ResultGroup(1, "Flow", 6), -10004);
    // Adding works on the absent part as on the empty one, and what is
    // added then survives.
    EXPECT_EQ(reloaded.iAdd_ResultGroup_Parameter(1, "Flow", 5, "Data", 1, "Row=1,Column=1", "4"), 1);
    EXPECT_EQ(reloaded.iAdd_ResultGroup(1, "Flow", 6, "Header", 1), 1);
    std::string savedAgain;
    reloaded.iGet_XML_String(savedAgain);
    VantrelXML third;
    ASSERT_EQ(third.iLoad_XML_String(savedAgain), 1);
    EXPECT_EQ(third.iNumberOf_ResultGroup_Parameter(1, "Flow", 5, "Data", 1), 1);
    EXPECT_EQ(third.iNumberOf_ResultGroup(1, "Flow", 6), 1);
}

}  // namespace

namespace {

// An attribute named xmlns would be written as a namespace declaration,
// which reading never reports, so the entry would not read back as it was
// made: such an add is refused and the list stays as it was.
TEST(RoundTripEntries, AttributeNamedXmlnsIsRefused) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    const int before = x.iNumberOf_SystemToolGroup_Parameter("ToolSetup");
    for (const char* attributes : {"xmlns=urn:x", "xmlns", "Name=a,xmlns=", "Name=a,Unit=kg,xmlns=y"}) {
        SCOPED_TRACE(attributes);
        EXPECT_EQ(x.iAdd_SystemToolGroup_Parameter("ToolSetup", attributes, "1"), -10000);
        EXPECT_EQ(x.sGetLastErrormsg(), "NOT_VALID:");
        EXPECT_EQ(x.iNumberOf_SystemToolGroup_Parameter("ToolSetup"), before);
    }
    // Names that only begin with xmlns are ordinary attributes.
    EXPECT_EQ(x.iAdd_SystemToolGroup_Parameter("ToolSetup", "xmlnsx=1", "2"), before + 1);
    std::string attributes, value;
    EXPECT_EQ(x.iRead_SystemToolGroup_Parameter("ToolSetup", "xmlnsx=1", attributes, value), before);
    EXPECT_EQ(attributes, "xmlnsx=1");
}

}  // namespace
