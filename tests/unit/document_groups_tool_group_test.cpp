// SPDX-License-Identifier: MIT
// The document's one system tool group: its type and its entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestSupport.h"
#include "VantrelXML.h"

namespace {

using testing_support::fixturePath;

// This prefix ends the message when an entry is missing. When the type is wrong, the caller's type
// follows it, so type "Tool" gives "NO_XML_STRUCTURE_ELEMENT:Tool".
constexpr const char* kNoElementText = "NO_XML_STRUCTURE_ELEMENT:";

// A result other than the expected one is reported with the fixture's name but does not stop the
// test, so the object is returned either way. Pass the expected code for a fixture whose load does
// not return 1.
std::unique_ptr<VantrelXML> load(const std::string& name, int expected = 1) {
    auto x = std::make_unique<VantrelXML>();
    EXPECT_EQ(x->iLoad_XML_File(fixturePath("document_groups"), name), expected) << name;
    return x;
}

// The return code is dropped here, so a call that leaves the string untouched yields an empty
// text. Tests compare two of these snapshots to show that a refused call changed nothing.
std::string text(VantrelXML& x) {
    std::string xml;
    x.iGet_XML_String(xml);
    return xml;
}

// Going through the XML text into a second object means that later checks see what a saved
// document carries, not just what the first object holds in memory.
std::unique_ptr<VantrelXML> reloaded(VantrelXML& x, int expected = 1) {
    auto copy = std::make_unique<VantrelXML>();
    EXPECT_EQ(copy->iLoad_XML_String(text(x)), expected);
    return copy;
}

// All entries of the group as "attributes|values", or "<result>".
std::string allEntries(VantrelXML& x, const std::string& type = "ToolSetup") {
    std::string attributes, values;
    // Zero and above count as success. A failure becomes for instance "<-10004>", which cannot be
    // mistaken for a list of entries.
    const int result = x.iRead_SystemToolGroup_Parameter(type, "*", attributes, values);
    return result < 0 ? "<" + std::to_string(result) + ">" : attributes + "|" + values;
}

// Both halves are joined with semicolons in the same order, so the second attribute text,
// Name=Owner, belongs to the second value, Works.
const std::string kFixtureEntries = "Name=Project;Name=Owner|Pump station retrofit;Works";

TEST(DocumentGroupsToolGroup, GetAttributeGivesTheGroupType) {
    auto x = load("groups.xml");
    std::string type = "old";
    EXPECT_EQ(x->iGetAttribute_SystemToolGroup(type), 1);
    EXPECT_EQ(type, "ToolSetup");
    EXPECT_EQ(x->iGetAttribute_SystemToolGroup(type), 1);  // assigned, not appended
    EXPECT_EQ(type, "ToolSetup");
}

TEST(DocumentGroupsToolGroup, CountAndReadWithTheExactType) {
    auto x = load("groups.xml");
    EXPECT_EQ(x->iNumberOf_SystemToolGroup_Parameter("ToolSetup"), 2);
    std::string attributes, value;
    // The result is the zero-based position of the matching entry: Owner comes second in the group
    // and gives 1.
    EXPECT_EQ(x->iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Owner", attributes, value), 1);
    EXPECT_EQ(attributes, "Name=Owner");
    EXPECT_EQ(value, "Works");
    EXPECT_EQ(allEntries(*x), kFixtureEntries);
    EXPECT_EQ(x->sGetLastErrormsg(), "");

    auto bare = load("empty-lists.xml");
    // An empty group with the right type counts as 0 and sets no error, unlike a wrong type, which
    // is refused.
    EXPECT_EQ(bare->iNumberOf_SystemToolGroup_Parameter("Bare"), 0);
    EXPECT_EQ(bare->sGetLastErrormsg(), "");
}

// A type that is not the group's exact type names the caller's type in the
// error text, and leaves the out texts alone.
TEST(DocumentGroupsToolGroup, CountAndReadRefuseAnyOtherType) {
    // These differ from ToolSetup by case, a trailing or leading blank, being cut short, or being
    // empty, so trimming, case folding or prefix matching would each make a case fail.
    for (const char* type : {"toolsetup", "ToolSetup ", " ToolSetup", "Tool", ""}) {
        SCOPED_TRACE(std::string("'") + type + "'");
        auto x = load("groups.xml");
        EXPECT_EQ(x->iNumberOf_SystemToolGroup_Parameter(type), -10004);
        EXPECT_EQ(x->sGetLastErrormsg(), std::string(kNoElementText) + type);
        std::string got;
        EXPECT_EQ(x->iGetAttribute_SystemToolGroup(got), 1);  // a success leaves the text
        EXPECT_EQ(x->sGetLastErrormsg(), std::string(kNoElementText) + type);

        // A fresh object starts without the error text left by the count above, so the text
        // checked below must come from the read itself.
        auto y = load("groups.xml");
        std::string attributes = "keep", value = "keep";
        EXPECT_EQ(y->iRead_SystemToolGroup_Parameter(type, "Name=Owner", attributes, value), -10004);
        EXPECT_EQ(y->sGetLastErrormsg(), std::string(kNoElementText) + type);
        EXPECT_EQ(attributes, "keep");
        EXPECT_EQ(value, "keep");
    }
}

TEST(DocumentGroupsToolGroup, MissingEntryReadFailsPlainly) {
    auto x = load("groups.xml");
    std::string attributes, value = "keep";
    // The type matches here, so the failure comes from the selector, and nothing is appended to
    // the error text.
    EXPECT_EQ(x->iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Missing", attributes, value), -10004);
    EXPECT_EQ(x->sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(value, "keep");
    auto bare = load("empty-lists.xml");
    // Reading everything from an empty group is a failure, although counting the same group
    // succeeds with 0.
    EXPECT_EQ(bare->iRead_SystemToolGroup_Parameter("Bare", "*", attributes, value), -10004);
    EXPECT_EQ(bare->sGetLastErrormsg(), kNoElementText);
}

// Edit, delete and add act on the one group whatever type text they get.
TEST(DocumentGroupsToolGroup, ChangingMethodsIgnoreTheTypeText) {
    for (const char* type : {"ToolSetup", "", "Other", "toolsetup"}) {
        SCOPED_TRACE(std::string("'") + type + "'");
        {
            auto x = load("groups.xml");
            EXPECT_EQ(x->iEdit_SystemToolGroup_Parameter(type, "Name=Owner", "City"), 1);
            EXPECT_EQ(allEntries(*reloaded(*x)), "Name=Project;Name=Owner|Pump station retrofit;City");
        }
        {
            auto x = load("groups.xml");
            // Delete returns the number of entries left: two become 1, then 0.
            EXPECT_EQ(x->iDelete_SystemToolGroup_Parameter(type, "Name=Project"), 1);
            EXPECT_EQ(x->iDelete_SystemToolGroup_Parameter(type, "Name=Owner"), 0);
            EXPECT_EQ(reloaded(*x)->iNumberOf_SystemToolGroup_Parameter("ToolSetup"), 0);
        }
        {
            auto x = load("groups.xml");
            // Add returns the new number of entries, so the third entry gives 3, while reading it
            // back below gives its position, 2.
            EXPECT_EQ(x->iAdd_SystemToolGroup_Parameter(type, "Name=Site,Unit=-", "Bergen"), 3);
            EXPECT_EQ(x->iAdd_SystemToolGroup_Parameter(type, "Name=Note", "gr\xFC\xDF"), 4);
            auto back = reloaded(*x);
            std::string attributes, value;
            // Naming one attribute is enough to find an entry that has two, and the read hands
            // back the full attribute list.
            EXPECT_EQ(back->iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Site", attributes, value), 2);
            EXPECT_EQ(attributes, "Name=Site,Unit=-");
            EXPECT_EQ(value, "Bergen");
            EXPECT_EQ(back->iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Note", attributes, value), 3);
            EXPECT_EQ(value, "gr\xFC\xDF");
            std::string type2;
            back->iGetAttribute_SystemToolGroup(type2);
            EXPECT_EQ(type2, "ToolSetup");  // the type is never changed
        }
    }
}

// A failed edit keeps the entry operation's text; a failed delete sets the
// plain text. Neither appends the type, and neither changes the document.
TEST(DocumentGroupsToolGroup, FailedEditAndDeleteChangeNothing) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer and
        // take the document as their argument.
        int (*call)(VantrelXML&);
    };
    // The last case shows that each attribute in the selector has to match: Name=Owner alone would
    // find an entry, but the added Unit=x rules it out.
    const Case cases[] = {
        {"edit, no such entry", [](VantrelXML& x) { return x.iEdit_SystemToolGroup_Parameter("T", "Name=No", "1"); }},
        {"edit, * is no wildcard", [](VantrelXML& x) { return x.iEdit_SystemToolGroup_Parameter("T", "*", "1"); }},
        {"edit, empty selector", [](VantrelXML& x) { return x.iEdit_SystemToolGroup_Parameter("T", "", "1"); }},
        {"delete, no such entry", [](VantrelXML& x) { return x.iDelete_SystemToolGroup_Parameter("T", "Name=No"); }},
        {"delete, value differs",
         [](VantrelXML& x) { return x.iDelete_SystemToolGroup_Parameter("T", "Name=Owner,Unit=x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto x = load("groups.xml");
        const std::string before = text(*x);
        std::string unused;
        // The wrong type leaves an error text ending in "marker". The comparison after the call
        // can then pass only if the failed edit or delete wrote its own text.
        x->iRead_SystemToolGroup_Parameter("marker", "*", unused, unused);  // a text to be replaced
        EXPECT_EQ(c.call(*x), -10004);
        EXPECT_EQ(x->sGetLastErrormsg(), kNoElementText);
        EXPECT_EQ(text(*x), before);
    }
}

// Edit and add hand on the entry operation's own text: an entry that a saved
// document could not carry is refused with "NOT_VALID:", and the group is
// left as it was.
TEST(DocumentGroupsToolGroup, RefusedEntryKeepsTheEntryOperationsText) {
    struct Case {
        const char* what;
        int (*call)(VantrelXML&);
    };
    const Case cases[] = {
        {"edit, control character in the value",
         [](VantrelXML& x) { return x.iEdit_SystemToolGroup_Parameter("T", "Name=Owner", "a\x01b"); }},
        {"add, attribute name with a blank",
         [](VantrelXML& x) { return x.iAdd_SystemToolGroup_Parameter("T", "Site name=x", "1"); }},
        {"add, control character in an attribute value",
         [](VantrelXML& x) { return x.iAdd_SystemToolGroup_Parameter("T", "Name=a\x02", "1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto x = load("groups.xml");
        const std::string before = text(*x);
        // The code differs from the -10004 of an entry that is not found, so callers can tell
        // refused content from a missing entry.
        EXPECT_EQ(c.call(*x), -10000);
        EXPECT_EQ(x->sGetLastErrormsg(), "NOT_VALID:");
        EXPECT_EQ(text(*x), before);
        EXPECT_EQ(allEntries(*reloaded(*x)), kFixtureEntries);
    }
}

TEST(DocumentGroupsToolGroup, WithoutDocumentNotLoaded) {
    VantrelXML none;
    std::string ignored;
    none.iGet_XML_String(ignored);
    // Whatever text the object holds at this point is the baseline; the six calls below must leave
    // it as it is.
    const std::string before = none.sGetLastErrormsg();
    std::string type = "keep", attributes = "keep", value = "keep";
    EXPECT_EQ(none.iGetAttribute_SystemToolGroup(type), -10003);
    // With no document loaded, -10003 takes precedence over the checks of type and entry, which
    // would give -10004.
    EXPECT_EQ(none.iNumberOf_SystemToolGroup_Parameter(""), -10003);
    EXPECT_EQ(none.iRead_SystemToolGroup_Parameter("", "*", attributes, value), -10003);
    EXPECT_EQ(none.iEdit_SystemToolGroup_Parameter("", "Name=Default", "1"), -10003);
    EXPECT_EQ(none.iDelete_SystemToolGroup_Parameter("", "Name=Default"), -10003);
    EXPECT_EQ(none.iAdd_SystemToolGroup_Parameter("", "Name=New", "1"), -10003);
    EXPECT_EQ(none.sGetLastErrormsg(), before);
    EXPECT_EQ(type, "keep");
    EXPECT_EQ(attributes, "keep");
    EXPECT_EQ(value, "keep");
}

// A document without a tool group: a failed edit or delete does not make
// an empty group appear in the saved document, while an added entry is
// kept and saved.
TEST(DocumentGroupsToolGroup, MissingGroupAppearsOnlyWithAnAddedEntry) {
    // The load returns -10000 for this fixture, yet the object can still be queried, changed and
    // saved afterwards.
    auto x = load("missing-holders.xml", -10000);
    std::string type = "keep";
    EXPECT_EQ(x->iGetAttribute_SystemToolGroup(type), 1);
    EXPECT_EQ(type, "");
    // The absent group reads as having an empty type, so an empty type text matches it and the
    // count is 0 instead of -10004.
    EXPECT_EQ(x->iNumberOf_SystemToolGroup_Parameter(""), 0);
    EXPECT_EQ(x->iEdit_SystemToolGroup_Parameter("", "Name=Project", "x"), -10004);
    EXPECT_EQ(x->iDelete_SystemToolGroup_Parameter("", "Name=Project"), -10004);
    // This has to come before the add, which makes the element appear for good.
    EXPECT_EQ(text(*x).find("SystemToolGroup"), std::string::npos);

    EXPECT_EQ(x->iAdd_SystemToolGroup_Parameter("", "Name=Project", "Rescue"), 1);
    auto back = reloaded(*x, -10000);  // the group still has no type
    EXPECT_NE(text(*back).find("SystemToolGroup"), std::string::npos);
    // The empty type must be passed explicitly, because the helper's default, ToolSetup, is not
    // the type of this group.
    EXPECT_EQ(allEntries(*back, ""), "Name=Project|Rescue");
}

}  // namespace
