// SPDX-License-Identifier: MIT
// The three document-level group lists: system information, program
// information and global parameter groups.
//
// The cases where the three kinds behave alike run against all three through
// a table of their public methods; the differences (Id 0, the text of a failed
// add, delete-all against delete-first, the overloads without an Id) have
// tests of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"

namespace {

using testing_support::fixturePath;

// The text ends at the colon, since the group methods tested here put nothing after it.
// iRead_SystemToolGroup_Parameter does append the type it was asked for, as in
// "NO_XML_STRUCTURE_ELEMENT:marker", and that difference lets later tests tell which call set the
// text.
constexpr const char* kNoElementText = "NO_XML_STRUCTURE_ELEMENT:";

// The nine public methods of one kind of group list.
struct GroupKind {
    // Also the suffix of the generated test names, so it must be unique among the kinds and hold
    // only letters and digits.
    const char* name;     // for test names
    // Held without a prefix; the tests that search a saved text put "<Vantrel:" in front.
    const char* element;  // the XML element of one group
    const char* holder;   // the XML element holding the list
    int (VantrelXML::*numberOf)();
    // Takes an index from 0 and returns 1. On failure the type passed in stays as it was.
    int (VantrelXML::*getAttribute)(int, std::string&, int&);
    // Returns 1 or -10000, not a count. After -10000 the new group is nevertheless in the list.
    int (VantrelXML::*add)(std::string, int);
    // Returns the number of groups left, so 0 can be a success. What happens to several matches,
    // or to none, depends on the kind.
    int (VantrelXML::*remove)(std::string, int);
    int (VantrelXML::*numberOfEntries)(std::string, int);
    // For a selector such as "Name=Mass" the result is the position of the entry in its group,
    // from 0; for "*" it is the number of entries read. Success is therefore result >= 0, not
    // result == 1.
    int (VantrelXML::*readEntry)(std::string, int, std::string, std::string&, std::string&);
    // Returns the position of the edited entry, from 0.
    int (VantrelXML::*editEntry)(std::string, int, std::string, std::string);
    // Returns the number of entries left in the group.
    int (VantrelXML::*deleteEntry)(std::string, int, std::string);
    // Returns the number of entries in the group after the add.
    int (VantrelXML::*addEntry)(std::string, int, std::string, std::string);
};

// Names the kind in test listings instead of dumping its bytes.
void PrintTo(const GroupKind& kind, std::ostream* out) { *out << kind.name; }

// The initializers go by position. add, remove and numberOfEntries have the same pointer type, as
// have editEntry and addEntry, so two of them swapped would still compile and the tests would call
// the wrong method.
const GroupKind kSystemInformation{
    "SystemInformation",
    "SystemInformationGroup",
    "SystemInformation",
    &VantrelXML::iNumberOf_SystemInformationGroup,
    &VantrelXML::iGetAttribute_SystemInformationGroup,
    &VantrelXML::iAdd_SystemInformationGroup,
    &VantrelXML::iDelete_SystemInformationGroup,
    &VantrelXML::iNumberOf_SystemInformationGroup_Parameter,
    &VantrelXML::iRead_SystemInformationGroup_Parameter,
    &VantrelXML::iEdit_SystemInformationGroup_Parameter,
    &VantrelXML::iDelete_SystemInformationGroup_Parameter,
    &VantrelXML::iAdd_SystemInformationGroup_Parameter,
};

const GroupKind kProgramInformation{
    "ProgramInformation",
    "ProgramInformationGroup",
    "ProgramInformation",
    &VantrelXML::iNumberOf_ProgramInformationGroup,
    &VantrelXML::iGetAttribute_ProgramInformationGroup,
    &VantrelXML::iAdd_ProgramInformationGroup,
    &VantrelXML::iDelete_ProgramInformationGroup,
    &VantrelXML::iNumberOf_ProgramInformationGroup_Parameter,
    &VantrelXML::iRead_ProgramInformationGroup_Parameter,
    &VantrelXML::iEdit_ProgramInformationGroup_Parameter,
    &VantrelXML::iDelete_ProgramInformationGroup_Parameter,
    &VantrelXML::iAdd_ProgramInformationGroup_Parameter,
};

// The entry methods of this kind are overloaded with and without an Id. The casts name the form
// with an Id, which has the same signature as in the other two kinds; the forms without an Id are
// called directly in the DocumentGroupsGlobalOverloads tests.
const GroupKind kGlobalParameter{
    "GlobalParameter",
    "GlobalParameterGroup",
    "GlobalParameter",
    &VantrelXML::iNumberOf_GlobalParameterGroup,
    &VantrelXML::iGetAttribute_GlobalParameterGroup,
    &VantrelXML::iAdd_GlobalParameterGroup,
    &VantrelXML::iDelete_GlobalParameterGroup,
    static_cast<int (VantrelXML::*)(std::string, int)>(&VantrelXML::iNumberOf_GlobalParameterGroup_Parameter),
    static_cast<int (VantrelXML::*)(std::string, int, std::string, std::string&, std::string&)>(
        &VantrelXML::iRead_GlobalParameterGroup_Parameter),
    static_cast<int (VantrelXML::*)(std::string, int, std::string, std::string)>(
        &VantrelXML::iEdit_GlobalParameterGroup_Parameter),
    static_cast<int (VantrelXML::*)(std::string, int, std::string)>(
        &VantrelXML::iDelete_GlobalParameterGroup_Parameter),
    static_cast<int (VantrelXML::*)(std::string, int, std::string, std::string)>(
        &VantrelXML::iAdd_GlobalParameterGroup_Parameter),
};

// The two kinds that share the rules for Id 0, for deletes and for the text of a failed add. Tests
// of those rules loop over this array and treat kGlobalParameter apart.
const GroupKind kInformationKinds[] = {kSystemInformation, kProgramInformation};

// One object's view through one kind's methods.
struct Groups {
    // Both members are references, so a Groups owns nothing and must not outlive the object or the
    // kind. Several views of one object see the same document.
    VantrelXML& x;
    const GroupKind& kind;

    // The parentheses around x.*kind.numberOf are required, because the call operator binds
    // tighter than .* does.
    int count() { return (x.*kind.numberOf)(); }
    int attributes(int index, std::string& type, int& id) { return (x.*kind.getAttribute)(index, type, id); }
    int add(const std::string& type, int id) { return (x.*kind.add)(type, id); }
    int remove(const std::string& type, int id) { return (x.*kind.remove)(type, id); }
    int countEntries(const std::string& type, int id) { return (x.*kind.numberOfEntries)(type, id); }
    // The output strings go straight through to the class, so a test can see whether a call
    // replaced them, appended to them or left them alone.
    int read(const std::string& type, int id, const std::string& parameter, std::string& attributes,
             std::string& value) {
        return (x.*kind.readEntry)(type, id, parameter, attributes, value);
    }
    int edit(const std::string& type, int id, const std::string& parameter, const std::string& value) {
        return (x.*kind.editEntry)(type, id, parameter, value);
    }
    int deleteEntry(const std::string& type, int id, const std::string& parameter) {
        return (x.*kind.deleteEntry)(type, id, parameter);
    }
    int addEntry(const std::string& type, int id, const std::string& attributes, const std::string& value) {
        return (x.*kind.addEntry)(type, id, attributes, value);
    }

    // The value of one entry, or "<result>" when the read fails.
    std::string value(const std::string& type, int id, const std::string& parameter) {
        std::string attributes, value;
        const int result = read(type, id, parameter, attributes, value);
        // A failed read gives for example "<-10004>", which no fixture value looks like, so a
        // comparison fails with the code in its message. 0 counts as success because it is the
        // position of the first entry.
        return result < 0 ? "<" + std::to_string(result) + ">" : value;
    }
    std::string attributeText(const std::string& type, int id, const std::string& parameter) {
        std::string attributes, value;
        const int result = read(type, id, parameter, attributes, value);
        return result < 0 ? "<" + std::to_string(result) + ">" : attributes;
    }
    // "type/id" of every group in list order.
    std::vector<std::string> listing() {
        std::vector<std::string> out;
        // Without a document the count is negative, the loop does not run and the listing is
        // empty, the same as for an empty list; tests that need the difference check count()
        // itself.
        const int n = count();
        for (int i = 0; i < n; ++i) {
            std::string type;
            int id = 0;
            // One group that cannot be read replaces the whole listing by this single item, so no
            // expected listing can match by accident.
            if ((x.*kind.getAttribute)(i, type, id) != 1) return {"<GetAttribute failed>"};
            out.push_back(type + "/" + std::to_string(id));
        }
        return out;
    }
};

// An expected result of -10000 is for documents that load but are not valid; they can still be
// read, edited and saved. The check is an EXPECT because ASSERT macros need a function returning
// void, so the object is returned even when the load result differs.
std::unique_ptr<VantrelXML> load(const std::string& name, int expected = 1) {
    auto x = std::make_unique<VantrelXML>();
    EXPECT_EQ(x->iLoad_XML_File(fixturePath("document_groups"), name), expected) << name;
    return x;
}

// The result of iGet_XML_String is dropped on purpose: documents that are not valid are saved
// through here too, and the tests look at the text alone.
std::string text(VantrelXML& x) {
    std::string xml;
    x.iGet_XML_String(xml);
    return xml;
}

// The document saved as a text and loaded into a new object.
std::unique_ptr<VantrelXML> reloaded(VantrelXML& x, int expected = 1) {
    // Reading a change back through a second object shows that it is in the saved text and not
    // just in the memory of the first. Pass -10000 when the document was not valid before the
    // save.
    auto copy = std::make_unique<VantrelXML>();
    EXPECT_EQ(copy->iLoad_XML_String(text(x)), expected);
    return copy;
}

// The number of entries of every group of `element` in a saved text, in
// document order; shows the groups that no lookup can reach.
std::vector<int> entriesPerGroup(const std::string& xml, const std::string& element) {
    std::vector<int> counts;
    // The blank at the end keeps longer element names with the same start from matching. It also
    // means that a group is counted only if its tag carries an attribute.
    const std::string open = "<Vantrel:" + element + " ";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        // Takes the first ">" as the end of the tag, so attribute values in the text must not hold
        // a bare ">".
        const std::size_t tagEnd = xml.find('>', at);
        // A group without entries may be written as one closed tag. Without this branch the search
        // for the end tag would run on into a later group and count that group's entries here.
        if (xml[tagEnd - 1] == '/') {
            counts.push_back(0);
            continue;
        }
        // The next end tag belongs to this group because groups of one kind do not nest.
        const std::size_t close = xml.find("</Vantrel:" + element + ">", tagEnd);
        const std::string body = xml.substr(tagEnd, close - tagEnd);
        int n = 0;
        // End tags start with "</" and do not match, so an entry counts once whether it is written
        // with an end tag or as a closed tag. The fixture gives 2, 1, 1, 1, 0.
        for (std::size_t p = body.find("<Vantrel:Parameter"); p != std::string::npos;
             p = body.find("<Vantrel:Parameter", p + 1))
            ++n;
        counts.push_back(n);
    }
    return counts;
}

using Listing = std::vector<std::string>;
// The order matters to the tests: Scale/5 stands before Scale/0, so "Id 0 exactly" and "first of
// the type" reach different groups, and the two Units groups differ in nothing but their Id.
const Listing kFixtureListing = {"Units/1", "Units/2", "Scale/5", "Scale/0", "Empty/12"};

// ---------------------------------------------------------------------------
// What the three kinds share.

class DocGroups : public ::testing::TestWithParam<GroupKind> {
protected:
    // A new document for each test, so changes made by one test do not reach the next.
    void SetUp() override { x = load("groups.xml"); }
    // Makes a new view each time; since the view has no state of its own, repeated groups() calls
    // in one test act on the same document.
    Groups groups() { return Groups{*x, GetParam()}; }
    Groups groupsOf(VantrelXML& other) { return Groups{other, GetParam()}; }
    std::unique_ptr<VantrelXML> x;
};

// One expected listing serves the three kinds, so the fixture must hold the same groups in the
// same order under each holder.
TEST_P(DocGroups, ListsInDocumentOrder) {
    EXPECT_EQ(groups().count(), 5);
    // the Empty group's Id text has leading blanks and reads as 12
    EXPECT_EQ(groups().listing(), kFixtureListing);
}

// An empty list is a count of 0 and no error, while asking it for index 0 or for a group fails
// with -10004 and leaves the type as it was.
TEST_P(DocGroups, EmptyListHasNoGroups) {
    auto empty = load("empty-lists.xml");
    std::string type = "keep";
    int id = 99;
    EXPECT_EQ(groupsOf(*empty).count(), 0);
    EXPECT_EQ(groupsOf(*empty).attributes(0, type, id), -10004);
    EXPECT_EQ(type, "keep");
    EXPECT_EQ(groupsOf(*empty).countEntries("Units", 1), -10004);
}

// Entry reads and counts on groups found by (type, Id), with Ids that mean
// the same for every kind.
TEST_P(DocGroups, ReadsEntriesByTypeAndId) {
    struct Case {
        const char* type;
        int id;
        const char* parameter;
        int result;
        const char* attributes;
        const char* value;
    };
    // In Units/1 Length is entry 0 and Mass entry 1, so selecting Mass gives 1 and Length gives 0,
    // while "*" gives 2, the number of entries. A selector may name some of the attributes:
    // "Name=Length" alone finds the entry "Name=Length,Unit=m".
    const Case cases[] = {
        {"Units", 1, "Name=Mass", 1, "Name=Mass,Unit=kg", "2.5"},
        {"Units", 1, "Name=Length,Unit=m", 0, "Name=Length,Unit=m", "1"},
        {"Units", 2, "Name=Length", 0, "Name=Length,Unit=mm", "1000"},
        {"Units", 1, "*", 2, "Name=Length,Unit=m;Name=Mass,Unit=kg", "untouched;1;2.5"},  // wildcard reading appends
        {"Scale", 5, "Name=Factor", 0, "Name=Factor", "2"},
        {"Units", 1, "Name=Length,Unit=mm", -10004, "", ""},  // the entry is in group 2
        {"Units", 1, "Name=Width", -10004, "", ""},
        {"Empty", 12, "*", -10004, "", ""},
        {"Units", 3, "Name=Length", -10004, "", ""},   // no such Id
        {"units", 1, "Name=Length", -10004, "", ""},   // letter case counts
        {"Units ", 1, "Name=Length", -10004, "", ""},  // so does a trailing blank
        {"Flow", 1, "Name=Length", -10004, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + std::to_string(c.id) + " " + c.parameter);
        // A new object starts with an empty error text, so the text checked below was set, or left
        // empty, by this one call.
        auto fresh = load("groups.xml");
        Groups g = groupsOf(*fresh);
        // The marker shows how the value is written: a selector replaces it ("2.5"), while "*"
        // appends with a ";" to what is there ("untouched;1;2.5"). The attributes start empty and
        // so get no leading ";".
        std::string attributes = "", value = "untouched";
        const int result = g.read(c.type, c.id, c.parameter, attributes, value);
        EXPECT_EQ(result, c.result);
        // 0 is the position of a first entry and belongs on the success side.
        if (result >= 0) {
            EXPECT_EQ(attributes, c.attributes);
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(fresh->sGetLastErrormsg(), "");
        } else {
            EXPECT_EQ(attributes, "");
            EXPECT_EQ(value, "untouched");
            EXPECT_EQ(fresh->sGetLastErrormsg(), kNoElementText);
        }
    }
}

// A group without entries counts 0, while a group that is not there gives -10004. An empty type is
// no wildcard and finds nothing.
TEST_P(DocGroups, CountsEntriesByTypeAndId) {
    struct Case {
        const char* type;
        int id;
        int result;
    };
    const Case cases[] = {
        {"Units", 1, 2},      {"Units", 2, 1},       {"Scale", 5, 1}, {"Empty", 12, 0},
        {"Units", 7, -10004}, {"Units ", 1, -10004}, {"", 1, -10004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + std::to_string(c.id));
        auto fresh = load("groups.xml");
        EXPECT_EQ(groupsOf(*fresh).countEntries(c.type, c.id), c.result);
        EXPECT_EQ(fresh->sGetLastErrormsg(), c.result < 0 ? kNoElementText : "");
    }
}

TEST_P(DocGroups, EditSurvivesReload) {
    // The edit results are positions: Length is entry 0 of Units/2, and Mass on the next line is
    // entry 1 of Units/1. An edit replaces the value and keeps the attributes, as the reload shows
    // with "Unit=mm".
    EXPECT_EQ(groups().edit("Units", 2, "Name=Length", "999"), 0);
    EXPECT_EQ(groups().edit("Units", 1, "Name=Mass", "3.75"), 1);
    auto back = reloaded(*x);
    Groups g = groupsOf(*back);
    EXPECT_EQ(g.value("Units", 2, "Name=Length"), "999");
    EXPECT_EQ(g.attributeText("Units", 2, "Name=Length"), "Name=Length,Unit=mm");
    EXPECT_EQ(g.value("Units", 1, "Name=Length"), "1");
    EXPECT_EQ(g.value("Units", 1, "Name=Mass"), "3.75");
    EXPECT_EQ(g.attributeText("Units", 1, "Name=Mass"), "Name=Mass,Unit=kg");
}

TEST_P(DocGroups, FailuresChangeNothing) {
    // Taken before the first call and compared after each case. The cases share one document, so a
    // change made by any of them would show.
    const std::string before = text(*x);
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing and so convert to this plain pointer; each gets
        // its document through the view.
        int (*call)(Groups&);
    };
    const Case cases[] = {
        {"edit, no such entry", [](Groups& g) { return g.edit("Units", 1, "Name=Width", "1"); }},
        {"edit, * is no wildcard", [](Groups& g) { return g.edit("Units", 1, "*", "1"); }},
        {"edit, empty selector", [](Groups& g) { return g.edit("Units", 1, "", "1"); }},
        {"edit, no such group", [](Groups& g) { return g.edit("Units", 9, "Name=Length", "1"); }},
        {"delete, no such entry", [](Groups& g) { return g.deleteEntry("Scale", 5, "Name=Width"); }},
        {"delete, empty group", [](Groups& g) { return g.deleteEntry("Empty", 12, "Name=Length"); }},
        {"delete, no such group", [](Groups& g) { return g.deleteEntry("Nope", 1, "Name=Factor"); }},
        {"add, no such group", [](Groups& g) { return g.addEntry("Nope", 1, "Name=New", "1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Groups g = groups();
        EXPECT_EQ(c.call(g), -10004);
        // Read before text() is called, because iGet_XML_String can set an error text itself, as
        // WithoutDocument shows.
        EXPECT_EQ(x->sGetLastErrormsg(), kNoElementText);
        EXPECT_EQ(text(*x), before);
    }
}

// An entry that a saved document could not carry (a control character in
// the value, an attribute name that is no XML name) is refused by the entry
// operation with its own "NOT_VALID:", and the group is left as it was.
TEST_P(DocGroups, UnsavableEntryRefused) {
    const std::string before = text(*x);
    struct Case {
        const char* what;
        int (*call)(Groups&);
    };
    const Case cases[] = {
        {"edit, control character", [](Groups& g) { return g.edit("Units", 1, "Name=Length", "a\x01b"); }},
        {"add, attribute name with a digit first", [](Groups& g) { return g.addEntry("Units", 2, "1st=x", "1"); }},
        {"add, attribute name with a blank", [](Groups& g) { return g.addEntry("Empty", 12, "Unit name=m", "1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Groups g = groups();
        EXPECT_EQ(c.call(g), -10000);
        EXPECT_EQ(x->sGetLastErrormsg(), "NOT_VALID:");
        EXPECT_EQ(text(*x), before);
    }
    // After three refusals the document still saves and loads as valid, with the old value in
    // place.
    EXPECT_EQ(groupsOf(*reloaded(*x)).value("Units", 1, "Name=Length"), "1");
}

TEST_P(DocGroups, DeleteReturnsNumberLeft) {
    // The result is the number of entries left: Units/1 had two, so 1 remains.
    EXPECT_EQ(groups().deleteEntry("Units", 1, "Name=Length"), 1);
    EXPECT_EQ(groups().deleteEntry("Units", 2, "Name=Length"), 0);  // the last one: 0 is success
    EXPECT_EQ(x->sGetLastErrormsg(), "");
    auto back = reloaded(*x);
    Groups g = groupsOf(*back);
    EXPECT_EQ(g.countEntries("Units", 1), 1);
    std::string attributes, value;
    // With Length gone, Mass has moved from position 1 to position 0.
    EXPECT_EQ(g.read("Units", 1, "Name=Mass", attributes, value), 0);
    EXPECT_EQ(g.countEntries("Units", 2), 0);
    // Deleting the last entry of Units/2 empties the group but does not remove it from the list.
    EXPECT_EQ(g.listing(), kFixtureListing);
}

TEST_P(DocGroups, AddEntryReturnsNewCount) {
    // Units/2 had one entry, so the new count is 2.
    EXPECT_EQ(groups().addEntry("Units", 2, "Name=Width,Unit=m", "3.5"), 2);
    EXPECT_EQ(groups().addEntry("Empty", 12, "Name=Note", "caf\xE9"), 1);
    auto back = reloaded(*x);
    Groups g = groupsOf(*back);
    std::string attributes, value;
    // The new entry stands behind the old one, at position 1.
    EXPECT_EQ(g.read("Units", 2, "Name=Width", attributes, value), 1);
    EXPECT_EQ(attributes, "Name=Width,Unit=m");
    EXPECT_EQ(value, "3.5");
    // Units/1 has the same type and must not have grown.
    EXPECT_EQ(g.countEntries("Units", 1), 2);
    // the Latin-1 value is held as UTF-8 and comes back as Latin-1
    EXPECT_NE(text(*back).find("caf\xC3\xA9"), std::string::npos);
    EXPECT_EQ(g.value("Empty", 12, "Name=Note"), "caf\xE9");
}

// A new group goes to the end of the list and starts with one entry, "Name=Default" with the value
// 0. The first Id is negative to show that the sign survives the save and the reload.
TEST_P(DocGroups, AddGroupHasDefaultEntry) {
    EXPECT_EQ(groups().add("Flow", -12), 1);
    EXPECT_EQ(groups().add("Flow", 40), 1);
    EXPECT_EQ(x->sGetLastErrormsg(), "");
    const std::string saved = text(*x);
    // Fixes the order of the attributes in the saved text, Id before TypeOfGroup.
    EXPECT_NE(saved.find(std::string("<Vantrel:") + GetParam().element + " Id=\"-12\" TypeOfGroup=\"Flow\""),
              std::string::npos)
        << saved;
    auto back = reloaded(*x);
    Groups g = groupsOf(*back);
    Listing expected = kFixtureListing;
    expected.push_back("Flow/-12");
    expected.push_back("Flow/40");
    EXPECT_EQ(g.listing(), expected);
    EXPECT_EQ(g.countEntries("Flow", -12), 1);
    std::string attributes, value;
    // "*" returns the number of entries, here 1, although the entry's position is 0.
    EXPECT_EQ(g.read("Flow", 40, "*", attributes, value), 1);
    EXPECT_EQ(attributes, "Name=Default");
    EXPECT_EQ(value, "0");
}

// An add does not look for an equal group, so two groups can share type and Id. Calls by type and
// Id then reach the first one.
TEST_P(DocGroups, FirstOfEqualPairReached) {
    ASSERT_EQ(groups().add("Flow", 4), 1);
    ASSERT_EQ(groups().add("Flow", 4), 1);
    EXPECT_EQ(groups().count(), 7);
    EXPECT_EQ(groups().addEntry("Flow", 4, "Name=Rate", "7"), 2);
    EXPECT_EQ(groups().edit("Flow", 4, "Name=Default", "first"), 0);
    auto back = reloaded(*x);
    // The second Flow/4 cannot be reached by a lookup, so the entries are counted in the saved
    // text: the sixth group has its default entry and the added one, the seventh still has its
    // default entry alone.
    EXPECT_EQ(entriesPerGroup(text(*back), GetParam().element), (std::vector<int>{2, 1, 1, 1, 0, 2, 1}));
    EXPECT_EQ(groupsOf(*back).value("Flow", 4, "Name=Default"), "first");
}

// The result is -10000, yet the group is in the list: the count goes from 5 to 6 and index 5 gives
// an empty type with Id 3. From then on the whole document is not valid, so a caller cannot take
// the failure to mean that nothing changed.
TEST_P(DocGroups, UntypedAddSpoilsHolder) {
    EXPECT_EQ(groups().add("", 3), -10000);
    EXPECT_EQ(groups().count(), 6);
    std::string type = "keep";
    int id = 0;
    EXPECT_EQ(groups().attributes(5, type, id), 1);
    EXPECT_EQ(type, "");
    EXPECT_EQ(id, 3);
    EXPECT_EQ(x->isValid(), -10000);
}

// Each of these pairs matches one group, so deleting every match and deleting the first come to
// the same: 5 groups, then 4, then 3.
TEST_P(DocGroups, DeleteOnlyMatch) {
    EXPECT_EQ(groups().remove("Scale", 5), 4);
    EXPECT_EQ(groups().remove("Empty", 12), 3);
    EXPECT_EQ(x->sGetLastErrormsg(), "");
    auto back = reloaded(*x);
    EXPECT_EQ(groupsOf(*back).listing(), (Listing{"Units/1", "Units/2", "Scale/0"}));
    EXPECT_EQ(groupsOf(*back).countEntries("Units", 1), 2);
}

TEST_P(DocGroups, IdTextsReadAsAtoi) {
    auto odd = load("odd-ids.xml", -10000);  // 7a and x are not integers
    Groups g = groupsOf(*odd);
    std::string type;
    // Starts at -1 so that the 0 read from the Id text "x" is seen to be written by the call.
    int id = -1;
    EXPECT_EQ(g.attributes(0, type, id), 1);
    EXPECT_EQ(type, "Odd");
    EXPECT_EQ(id, 7);
    EXPECT_EQ(g.attributes(1, type, id), 1);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(g.value("Odd", 7, "Name=A"), "seven");
    EXPECT_EQ(g.edit("Odd", 7, "Name=A", "changed"), 0);
    // Editing an entry does not mend the Id texts, so the reloaded document is again not valid,
    // and the group is still found as 7.
    EXPECT_EQ(groupsOf(*reloaded(*odd, -10000)).value("Odd", 7, "Name=A"), "changed");
}

// A holder missing from the loaded document stays missing through a delete
// that finds nothing, and appears with the first group added to it.
TEST_P(DocGroups, HolderMadeByFirstAdd) {
    auto bare = load("missing-holders.xml", -10000);
    Groups g = groupsOf(*bare);
    // Left without a closing ">" so that it matches the holder with or without attributes. It is
    // also the start of the group's own tag, so finding nothing rules out both.
    const std::string holderTag = std::string("<Vantrel:") + GetParam().holder;
    EXPECT_EQ(g.count(), 0);
    // The result is not checked because the kinds differ: information groups return the number
    // left, 0, while global parameter groups return -10004.
    g.remove("Units", 1);
    EXPECT_EQ(text(*bare).find(holderTag), std::string::npos);

    // The result is the verdict on the holder and not on the document, which stays not valid, as
    // the reload on the next line expects.
    EXPECT_EQ(g.add("Units", 1), 1);  // the holder is valid once present
    auto back = reloaded(*bare, -10000);
    EXPECT_NE(text(*back).find(holderTag), std::string::npos);
    EXPECT_EQ(groupsOf(*back).listing(), (Listing{"Units/1"}));
    EXPECT_EQ(groupsOf(*back).value("Units", 1, "Name=Default"), "0");
}

TEST_P(DocGroups, WithoutDocument) {
    VantrelXML none;
    std::string ignored;
    // Some text must be there beforehand: with an empty one, the check after the calls could not
    // tell "left alone" from "cleared".
    none.iGet_XML_String(ignored);  // sets a text to watch
    const std::string before = none.sGetLastErrormsg();
    ASSERT_FALSE(before.empty());
    Groups g{none, GetParam()};
    std::string type = "keep", attributes = "keep", value = "keep";
    int id = 99;
    EXPECT_EQ(g.count(), -10003);
    EXPECT_EQ(g.attributes(0, type, id), -10003);
    EXPECT_EQ(g.add("Units", 1), -10003);
    EXPECT_EQ(g.remove("Units", 1), -10003);
    EXPECT_EQ(g.countEntries("Units", 1), -10003);
    EXPECT_EQ(g.read("Units", 1, "*", attributes, value), -10003);
    EXPECT_EQ(g.edit("Units", 1, "Name=Length", "2"), -10003);
    EXPECT_EQ(g.deleteEntry("Units", 1, "Name=Length"), -10003);
    EXPECT_EQ(g.addEntry("Units", 1, "Name=Length", "2"), -10003);
    // A call that returns -10003 leaves the last error text, and the output arguments checked
    // below, as they were.
    EXPECT_EQ(none.sGetLastErrormsg(), before);
    EXPECT_EQ(type, "keep");
    EXPECT_EQ(id, 99);
    EXPECT_EQ(attributes, "keep");
    EXPECT_EQ(value, "keep");
    // nothing was added to the empty root either
    testing_support::TempDir dir;
    // The result is left unchecked; what counts is that the file has the root element and no trace
    // of the "Units" group passed to the add above.
    none.iSave_XML_File(dir.path(), "empty.xml");
    const std::string saved = testing_support::readFile(dir.file("empty.xml"));
    EXPECT_NE(saved.find("SystemTool"), std::string::npos);
    EXPECT_EQ(saved.find("Units"), std::string::npos) << saved;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DocGroups, ::testing::Values(kSystemInformation, kProgramInformation, kGlobalParameter),
                         [](const ::testing::TestParamInfo<GroupKind>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Where the kinds differ.

// Information groups match Id 0 exactly; global parameter groups take it as
// "the first group of the type". The fixture's Scale groups have Id 5 and
// then Id 0.
TEST(DocumentGroupsIdZero, InformationGroupsMatchIdZeroExactly) {
    for (const GroupKind& kind : kInformationKinds) {
        SCOPED_TRACE(kind.name);
        auto x = load("groups.xml");
        Groups g{*x, kind};
        // The value 3 belongs to Scale/0, the second Scale group; the first one, with Id 5, holds
        // 2.
        EXPECT_EQ(g.value("Scale", 0, "Name=Factor"), "3");
        EXPECT_EQ(g.countEntries("Units", 0), -10004);
        EXPECT_EQ(x->sGetLastErrormsg(), kNoElementText);
        EXPECT_EQ(g.edit("Scale", 0, "Name=Factor", "30"), 0);
        EXPECT_EQ(g.addEntry("Units", 0, "Name=X", "1"), -10004);
        EXPECT_EQ(g.deleteEntry("Units", 0, "Name=Length"), -10004);
        auto back = reloaded(*x);
        Groups b{*back, kind};
        EXPECT_EQ(b.value("Scale", 0, "Name=Factor"), "30");
        EXPECT_EQ(b.value("Scale", 5, "Name=Factor"), "2");
        // The add and the delete with Id 0 found no Units group, so Units/1 keeps its two entries.
        EXPECT_EQ(b.countEntries("Units", 1), 2);
    }
}

TEST(DocumentGroupsIdZero, GlobalGroupsTakeIdZeroAsFirst) {
    auto x = load("groups.xml");
    Groups g{*x, kGlobalParameter};
    EXPECT_EQ(g.value("Scale", 0, "Name=Factor"), "2");  // the group with Id 5
    EXPECT_EQ(g.countEntries("Units", 0), 2);
    EXPECT_EQ(g.countEntries("Nope", 0), -10004);
    // This changes the group with Id 5, the first of its type, which is why the reload looks for
    // the 20 under Id 5.
    EXPECT_EQ(g.edit("Scale", 0, "Name=Factor", "20"), 0);
    // Units/1 goes from 2 entries to 3, and the delete on the next line brings it back to 2.
    EXPECT_EQ(g.addEntry("Units", 0, "Name=X", "1"), 3);
    EXPECT_EQ(g.deleteEntry("Units", 0, "Name=Length"), 2);
    auto back = reloaded(*x);
    Groups b{*back, kGlobalParameter};
    EXPECT_EQ(b.value("Scale", 5, "Name=Factor"), "20");
    // The same counts as in the fixture, since one entry came and one went; the next check shows
    // that the entries themselves are different ones.
    EXPECT_EQ(entriesPerGroup(text(*back), "GlobalParameterGroup"), (std::vector<int>{2, 1, 1, 1, 0}));
    EXPECT_EQ(b.attributeText("Units", 1, "*"), "Name=Mass,Unit=kg;Name=X");
    EXPECT_EQ(b.value("Units", 2, "Name=Length"), "1000");
}

// The five overloads without an Id are the Id 0 forms.
TEST(DocumentGroupsGlobalOverloads, WithoutIdActOnFirstOfType) {
    // The expected results follow Units/1 and Scale/5, the first groups of their types. The add
    // makes 2 entries 3, and the delete of Mass makes them 2 again, leaving Length and Width.
    auto x = load("groups.xml");
    std::string attributes, value;
    EXPECT_EQ(x->iNumberOf_GlobalParameterGroup_Parameter("Units"), 2);
    EXPECT_EQ(x->iNumberOf_GlobalParameterGroup_Parameter("Empty"), 0);
    EXPECT_EQ(x->iRead_GlobalParameterGroup_Parameter("Units", "Name=Length", attributes, value), 0);
    EXPECT_EQ(attributes, "Name=Length,Unit=m");
    EXPECT_EQ(value, "1");
    EXPECT_EQ(x->iEdit_GlobalParameterGroup_Parameter("Scale", "Name=Factor", "21"), 0);
    EXPECT_EQ(x->iAdd_GlobalParameterGroup_Parameter("Units", "Name=Width,Unit=m", "4"), 3);
    EXPECT_EQ(x->iDelete_GlobalParameterGroup_Parameter("Units", "Name=Mass"), 2);
    EXPECT_EQ(x->sGetLastErrormsg(), "");

    auto back = reloaded(*x);
    Groups b{*back, kGlobalParameter};
    EXPECT_EQ(b.value("Scale", 5, "Name=Factor"), "21");
    EXPECT_EQ(b.attributeText("Units", 1, "*"), "Name=Length,Unit=m;Name=Width,Unit=m");
    EXPECT_EQ(b.countEntries("Units", 2), 1);
    EXPECT_EQ(entriesPerGroup(text(*back), "GlobalParameterGroup"), (std::vector<int>{2, 1, 1, 1, 0}));
}

TEST(DocumentGroupsGlobalOverloads, WithoutAnIdFailLikeTheIdForms) {
    auto x = load("groups.xml");
    const std::string before = text(*x);
    std::string attributes = "keep", value = "keep";
    struct Case {
        const char* what;
        int result;
    };
    // The calls run here, in order, while the table is filled; the loop below just compares their
    // results. The error text read after the loop is therefore the one present after the last
    // call.
    const Case cases[] = {
        {"count, no group of the type", x->iNumberOf_GlobalParameterGroup_Parameter("Flow")},
        {"read, no group", x->iRead_GlobalParameterGroup_Parameter("Flow", "*", attributes, value)},
        {"read, no entry", x->iRead_GlobalParameterGroup_Parameter("Units", "Name=Width", attributes, value)},
        {"edit, no entry", x->iEdit_GlobalParameterGroup_Parameter("Units", "Name=Width", "1")},
        {"delete, no entry", x->iDelete_GlobalParameterGroup_Parameter("Scale", "Name=Width")},
        {"add, no group", x->iAdd_GlobalParameterGroup_Parameter("Flow", "Name=Width", "1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, -10004);
    }
    EXPECT_EQ(x->sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(attributes, "keep");
    EXPECT_EQ(value, "keep");
    EXPECT_EQ(text(*x), before);

    VantrelXML none;
    EXPECT_EQ(none.iNumberOf_GlobalParameterGroup_Parameter("Units"), -10003);
    EXPECT_EQ(none.iRead_GlobalParameterGroup_Parameter("Units", "*", attributes, value), -10003);
    EXPECT_EQ(none.iEdit_GlobalParameterGroup_Parameter("Units", "Name=Length", "1"), -10003);
    EXPECT_EQ(none.iDelete_GlobalParameterGroup_Parameter("Units", "Name=Length"), -10003);
    EXPECT_EQ(none.iAdd_GlobalParameterGroup_Parameter("Units", "Name=Length", "1"), -10003);
    // This object has had no call that sets a text, and a missing document sets none either.
    EXPECT_EQ(none.sGetLastErrormsg(), "");
}

// A failed add returns -10000 for every kind; only the global parameter
// groups set "NOT_VALID:".
TEST(DocumentGroupsFailedAdd, InformationGroupsKeepTheErrorText) {
    for (const GroupKind& kind : kInformationKinds) {
        SCOPED_TRACE(kind.name);
        auto x = load("groups.xml");
        std::string type;
        // The fixture has no such type, so the call fails and leaves a text ending in "marker",
        // which no call on the group lists writes.
        x->iRead_SystemToolGroup_Parameter("marker", "*", type, type);  // leaves a text to watch
        const std::string before = x->sGetLastErrormsg();
        ASSERT_EQ(before, "NO_XML_STRUCTURE_ELEMENT:marker");
        // The outer parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        EXPECT_EQ((Groups{*x, kind}.add("", 1)), -10000);
        EXPECT_EQ(x->sGetLastErrormsg(), before);
    }
}

TEST(DocumentGroupsFailedAdd, GlobalParameterGroupsSetNotValid) {
    auto x = load("groups.xml");
    EXPECT_EQ((Groups{*x, kGlobalParameter}.add("", 1)), -10000);
    EXPECT_EQ(x->sGetLastErrormsg(), "NOT_VALID:");
}

// The holder's verdict covers the groups already there: a valid group added
// next to an invalid one still reports -10000.
TEST(DocumentGroupsFailedAdd, InvalidGroupInListFailsEveryAdd) {
    for (const GroupKind& kind : {kSystemInformation, kProgramInformation, kGlobalParameter}) {
        SCOPED_TRACE(kind.name);
        auto odd = load("odd-ids.xml", -10000);
        Groups g{*odd, kind};
        // The new group is sound by itself, but the Ids "7a" and "x" beside it make the holder not
        // valid. The group is added all the same and comes last in the listing.
        EXPECT_EQ(g.add("Fine", 1), -10000);
        EXPECT_EQ(g.listing(), (Listing{"Odd/7", "Odd/0", "Fine/1"}));
    }
}

// Information groups: a delete removes every match, also adjacent ones, and
// returns the number left; nothing matching is no failure.
TEST(DocumentGroupsDelete, InformationGroupsRemoveEveryMatch) {
    for (const GroupKind& kind : kInformationKinds) {
        SCOPED_TRACE(kind.name);
        auto x = load("groups.xml");
        Groups g{*x, kind};
        ASSERT_EQ(g.add("Units", 1), 1);
        // With the fixture's own Units/1 there are now three matches among 7 groups, so 4 are
        // left. The two that stand next to each other would show a delete that steps over the
        // group following a removed one.
        ASSERT_EQ(g.add("Units", 1), 1);  // two adjacent matches at the end
        EXPECT_EQ(g.remove("Units", 1), 4);
        EXPECT_EQ(x->sGetLastErrormsg(), "");
        auto back = reloaded(*x);
        EXPECT_EQ((Groups{*back, kind}.listing()), (Listing{"Units/2", "Scale/5", "Scale/0", "Empty/12"}));
    }
}

// Id 0 is an Id like any other for the information groups: it removes the
// Scale group whose Id reads as 0 and leaves the one with Id 5 before it.
TEST(DocumentGroupsDelete, InfoGroupsRemoveOnlyIdZero) {
    for (const GroupKind& kind : kInformationKinds) {
        SCOPED_TRACE(kind.name);
        auto x = load("groups.xml");
        Groups g{*x, kind};
        // One group of five goes, so 4 are left; the entry read after the reload shows that it was
        // not the Scale group with Id 5.
        EXPECT_EQ(g.remove("Scale", 0), 4);
        auto back = reloaded(*x);
        Groups b{*back, kind};
        EXPECT_EQ(b.listing(), (Listing{"Units/1", "Units/2", "Scale/5", "Empty/12"}));
        EXPECT_EQ(b.value("Scale", 5, "Name=Factor"), "2");
    }
}

TEST(DocumentGroupsDelete, InfoGroupsNoMatchKeepsCount) {
    for (const GroupKind& kind : kInformationKinds) {
        SCOPED_TRACE(kind.name);
        auto x = load("groups.xml");
        std::string type;
        x->iRead_SystemToolGroup_Parameter("marker", "*", type, type);
        const std::string before = x->sGetLastErrormsg();
        const std::string saved = text(*x);
        Groups g{*x, kind};
        // Each pair misses for its own reason: an unknown Id, an unknown type, a different letter
        // case, and Id 0, which no Units group has. The first element names the pair type and the
        // others are converted to it.
        for (auto [type, id] : {std::pair<const char*, int>{"Units", 3}, {"Flow", 1}, {"units", 1}, {"Units", 0}}) {
            SCOPED_TRACE(std::string(type) + "/" + std::to_string(id));
            // The result is the number of groups left, and with nothing removed that is the full
            // 5. A caller who wants to know whether something was deleted must compare it with the
            // count from before.
            EXPECT_EQ(g.remove(type, id), 5);
        }
        EXPECT_EQ(x->sGetLastErrormsg(), before);
        EXPECT_EQ(text(*x), saved);
        EXPECT_EQ((Groups{*load("empty-lists.xml"), kind}.remove("Units", 1)), 0);
    }
}

TEST(DocumentGroupsDelete, GlobalParameterGroupsRemoveOnlyTheFirstMatch) {
    auto x = load("groups.xml");
    Groups g{*x, kGlobalParameter};
    ASSERT_EQ(g.add("Units", 1), 1);
    // The add made 6 groups and one is removed, so 5 are left; the added Units/1 at the end stays
    // although it matches too.
    EXPECT_EQ(g.remove("Units", 1), 5);
    EXPECT_EQ(g.listing(), (Listing{"Units/2", "Scale/5", "Scale/0", "Empty/12", "Units/1"}));
    // Id 0 removes the first group of the type whatever its Id
    EXPECT_EQ(g.remove("Scale", 0), 4);
    auto back = reloaded(*x);
    Groups b{*back, kGlobalParameter};
    EXPECT_EQ(b.listing(), (Listing{"Units/2", "Scale/0", "Empty/12", "Units/1"}));
    EXPECT_EQ(b.value("Scale", 0, "Name=Factor"), "3");
    EXPECT_EQ(b.countEntries("Units", 1), 1);  // the added group, with its default entry
}

TEST(DocumentGroupsDelete, GlobalParameterGroupsFailWhenNothingMatches) {
    auto x = load("groups.xml");
    const std::string saved = text(*x);
    Groups g{*x, kGlobalParameter};
    // Id 0 stands for any Id but still needs a type that is there: "Flow" has no group, and an
    // empty type is no wildcard.
    for (auto [type, id] : {std::pair<const char*, int>{"Units", 3}, {"Flow", 0}, {"units", 1}, {"", 0}}) {
        SCOPED_TRACE(std::string(type) + "/" + std::to_string(id));
        std::string t;
        // Puts the "marker" text back before each delete, so that the text found afterwards must
        // come from the delete and not from the case before.
        x->iRead_SystemToolGroup_Parameter("marker", "*", t, t);
        EXPECT_EQ(g.remove(type, id), -10004);
        EXPECT_EQ(x->sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(text(*x), saved);
    // An empty list is a failure here too, where the information groups return 0.
    EXPECT_EQ((Groups{*load("empty-lists.xml"), kGlobalParameter}.remove("Units", 0)), -10004);
}

}  // namespace
