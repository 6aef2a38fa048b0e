// SPDX-License-Identifier: MIT
// Memory that runs out anywhere in a load: the load fails with -10002 and
// "UNEXPECTED_ERROR", and the object keeps the document it had. Each case
// makes every allocation of the load fail in turn, the first, the second,
// and so on until the load no longer reaches the failing one.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "AllocationFailure.h"
#include "TestSupport.h"
#include "VantrelXML.h"

namespace {

using testing_support::savedText;

const std::string kPrevious =
    "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"><Vantrel:SystemToolGroup TypeOfGroup=\"Old\"/>"
    "<Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
    "<Vantrel:SystemStructure Id=\"9\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/>"
    "</Vantrel:SystemStructure></Vantrel:SystemTool>";

// The example document with the namespace as the default one, and a
// comment.
std::string inDefaultNamespace() {
    std::string text = testing_support::exampleDocument();
    for (std::size_t at = text.find("Vantrel:"); at != std::string::npos; at = text.find("Vantrel:", at))
        text.erase(at, 8);
    const std::size_t declaration = text.find("xmlns:Vantrel");
    if (declaration != std::string::npos) text.replace(declaration, 13, "xmlns");
    return text.replace(text.find("<SystemToolGroup"), 0, "<!-- a note -->");
}

// The example document with another prefix and apostrophes around its
// values: the quick loader writes its entries into the text in their
// stored form, once it has read it all.
std::string inAnotherForm() {
    std::string text = testing_support::exampleDocument();
    for (std::size_t at = text.find("Vantrel:"); at != std::string::npos; at = text.find("Vantrel:", at))
        text.replace(at, 8, "vt:");
    text.replace(text.find("xmlns:Vantrel="), 14, "xmlns:vt=");
    bool inTag = false;
    for (char& c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (inTag && c == '"') c = '\'';
    }
    return text;
}

// A CDATA section in the last entry: the quick loader gives up there, and
// the general loader reads the whole text.
std::string withCdataAtTheEnd() {
    std::string text = testing_support::exampleDocument();
    return text.insert(text.rfind("</Vantrel:Parameter>"), "<![CDATA[x]]>");
}

// The general loader's other ways with its own bytes: a text declared
// Latin-1 (converted, then parsed where the converted text lies), and
// blanks beside a CDATA section inside an entry (every blank run a node)
// with entries whose stored form does not fit where they stood (held as
// owned texts).
std::string latin1WithCdata() {
    std::string text = withCdataAtTheEnd();
    text.replace(text.find("UTF-8"), 5, "ISO-8859-1");
    return text.insert(text.find("</Vantrel:Parameter>"), "\xE9");
}
std::string blanksBesideCdataAndLongerEntries() {
    std::string text = withCdataAtTheEnd();
    text.insert(text.rfind("<![CDATA["), " ");
    for (std::size_t at = text.find("<Vantrel:Parameter "); at != std::string::npos;
         at = text.find("<Vantrel:Parameter ", at + 1))
        text.insert(at + 19, "Q='\"' ");
    return text;
}

struct Case {
    const char* name;
    std::function<std::string()> text;
    bool fromFile;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class OutOfMemory : public testing::TestWithParam<Case> {};

TEST_P(OutOfMemory, KeepsTheDocument) {
    const Case& c = GetParam();
    const std::string text = c.text();
    testing_support::TempDir dir;
    const std::string file = dir.file("doc.xml");
    testing_support::writeFile(file, text);

    VantrelXML reference;
    ASSERT_EQ(reference.iLoad_XML_String(text), 1);
    const std::string loaded = savedText(reference);

    constexpr std::size_t kEnough = 1000000;  // far more than a load of this size makes
    std::size_t which = 0;
    for (; which < kEnough; ++which) {
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(kPrevious), 1);
        const std::string before = savedText(x);
        std::string input = text;
        int code = 0;
        bool failed = false;
        bool escaped = false;
        {
            testing_support::OneAllocationFails failure(which);
            try {
                code = c.fromFile ? x.iLoad_XML_File("", file) : x.iLoad_XML_String(std::move(input));
            } catch (const std::bad_alloc&) {
                escaped = true;
            }
            failed = failure.happened();
        }
        if (!failed) {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(savedText(x), loaded);
            break;
        }
        if (escaped) {
            // Only the path of a file (before the read) and the validity walk
            // (after the new document is in place) let an exception through:
            // the object holds one document or the other, whole.
            const std::string now = savedText(x);
            EXPECT_TRUE(now == before || now == loaded) << "allocation " << which << ":\n" << now;
            continue;
        }
        EXPECT_EQ(code, -10002) << "allocation " << which;
        EXPECT_EQ(x.sGetLastErrormsg(), "UNEXPECTED_ERROR") << "allocation " << which;
        EXPECT_EQ(savedText(x), before) << "allocation " << which;
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_LT(which, kEnough);
    EXPECT_GT(which, 0u) << "a load that allocates nothing tests nothing";
}

INSTANTIATE_TEST_SUITE_P(Loads, OutOfMemory,
                         testing::Values(Case{"SavedFormFromAString", testing_support::exampleDocument, false},
                                         Case{"SavedFormFromAFile", testing_support::exampleDocument, true},
                                         Case{"GeneralFormFromAString", inDefaultNamespace, false},
                                         Case{"GeneralFormFromAFile", inDefaultNamespace, true},
                                         Case{"RewrittenInPlaceFromAFile", inAnotherForm, true},
                                         Case{"RewrittenInPlaceFromAString", inAnotherForm, false},
                                         Case{"GivenUpLateFromAFile", withCdataAtTheEnd, true},
                                         Case{"GivenUpLateFromAString", withCdataAtTheEnd, false},
                                         Case{"GeneralConvertedFromAFile", latin1WithCdata, true},
                                         Case{"EveryBlankAndOwnedEntries", blanksBesideCdataAndLongerEntries, false}),
                         testing::PrintToStringParamName());

}  // namespace
