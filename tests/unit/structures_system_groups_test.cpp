// SPDX-License-Identifier: MIT
// System groups of a structure: counting, reading by position, adding and
// deleting them, their entries, and the two protected entry dispatchers.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "structures_support.h"

namespace {

using namespace structures_test;
using X = TestableVantrelXML;  // the object a table's calls run on

// Checks how the groups of a structure are counted, found, added, changed and deleted, in memory
// and again after saving and reloading. A group is reached by its 0-based position in the list or
// by its type and Id, and that pair finds the first match only. Tests on tool.xml share this
// fixture, which loads a new object for each test; tests on odd documents load their own file into
// a local object. Many tests first leave a foreign error text in the object, to tell a call that
// writes its own text from one that keeps the old.
class SystemGroups : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs on a half-set
    // object. The expected 1 also rules out -10000, the verdict for a document that loads without
    // being valid.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

// Every entry of a system group through the wildcard read.
std::string entriesOf(VantrelXML& x, int structureId, const std::string& type, int id) {
    // The wildcard joins entries with semicolons in list order, as in
    // "Name=Max,Unit=bar;Name=Min,Unit=bar | 12.5;1". A group without entries does not give an
    // empty text here: the wildcard read fails on it and the result is "error -10004".
    return everyEntry(systemGroupEntry(x, structureId, type, id, "*"));
}

// The 3 is made up of two Pressure groups and one Flow group. The error text is compared before
// structure 3 is asked for, because that failing call replaces it.
TEST_F(SystemGroups, CountsGroupsOfEveryType) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_SystemGroup(1), 3);
    EXPECT_EQ(x.iNumberOf_SystemGroup(2), 0);  // an empty block is a success
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // A missing structure gives a negative code, so a caller can tell it from the 0 of a structure
    // that has no groups.
    EXPECT_EQ(x.iNumberOf_SystemGroup(3), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

TEST_F(SystemGroups, ReadsTypeAndIdByPosition) {
    const std::string before = leaveForeignErrorText(x);
    std::string type;
    int id = 0;
    // The index runs over the whole list and not within one type: positions 0 and 1 are the
    // Pressure groups, so position 2 is Flow with Id 1.
    EXPECT_EQ(x.iGetAttribute_SystemGroup(1, 2, type, id), 1);
    EXPECT_EQ(type, "Flow");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(systemGroups(x, 1), (std::vector<std::string>{"Pressure/1", "Pressure/2", "Flow/1"}));
}

// A failed read by position must leave both out arguments as they were, so a caller may not take
// them as results without looking at the return value first.
TEST_F(SystemGroups, OutOfRangeLeavesOutArguments) {
    const struct {
        int structureId;
        int index;
    } cases[] = {
        // the indexes outside a list: ElementListContract
        {2, 0},  // a structure without groups
        {3, 0},  // no such structure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "structure " << c.structureId << " index " << c.index);
        // The foreign text is put back for each case. Without that, the text written in the first
        // case would still be there in the second and would hide a call that writes none.
        leaveForeignErrorText(x);
        std::string type = "kept";
        int id = 99;
        EXPECT_EQ(x.iGetAttribute_SystemGroup(c.structureId, c.index, type, id), kNoElement);
        EXPECT_EQ(type, "kept");
        EXPECT_EQ(id, 99);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
}

TEST(SystemGroupIds, IdTextsReadAsAtoiAndTheFirstMatchWins) {
    TestableVantrelXML x;
    // The -10000 still leaves a loaded document behind, so the reads below work on it. Only the
    // validity verdict is negative.
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);  // "4x" and "none" are no integers
    // "  3" and "3" both read as 3; the second is reached only by position.
    EXPECT_EQ(systemGroups(x, 1), (std::vector<std::string>{"T/1", "T/3", "T/4", "T/0", "T/3"}));
    const struct {
        int id;
        const char* label;
    } cases[] = {
        {1, "group one"},    {3, "group three"},  // "  3": leading blanks; the later "3" is never reached
        {4, "group four"},                        // "4x": digits up to the letter
        {0, "group zero"},                        // "none": no digits; Id 0 matches it exactly
        {2, "error -10004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The label shows which group was reached, which an Id alone could not do here. For Id 3
        // the answer "group three" proves that the group at position 1 was taken and not the one
        // at position 4.
        EXPECT_EQ(systemGroupLabel(x, 1, "T", c.id), c.label);
    }
}

// Lookup by type and Id stops at the first match, so edits and deletes act on the earlier twin.
// Deleting it is what brings the later one within reach of the same pair.
TEST(SystemGroupDuplicates, OnlyFirstOfEqualPairUntilItGoes) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "duplicates.xml"), 1);
    EXPECT_EQ(systemGroups(x, 1), (std::vector<std::string>{"Flow/2", "Flow/2"}));
    // The result of an edit is the 0-based position of the changed entry, so 0 means that the
    // first entry was changed. It is a success, and a test for a result above 0 would misread it.
    EXPECT_EQ(x.iEdit_SystemGroup_Parameter(1, "Flow", 2, "Name=Label", "edited"), 0);
    EXPECT_EQ(systemGroupLabel(x, 1, "Flow", 2), "edited");
    // Delete returns the number of groups left, here 1 of 2. The assertion is fatal because the
    // next line means nothing unless the first twin is gone.
    ASSERT_EQ(x.iDelete_SystemGroup(1, "Flow", 2), 1);
    EXPECT_EQ(systemGroupLabel(x, 1, "Flow", 2), "second flow");  // untouched by the edit
}

// The type is compared as a whole text, byte for byte. The document holds "Pressure " and
// "Pressure", both with Id 1, so any trimming or prefix match would return the wrong label.
TEST(SystemGroupTypes, TypeTextsMatchWholeAndCaseSensitive) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "type-texts.xml"), 1);
    const struct {
        const char* type;
        const char* label;
    } cases[] = {
        {"Pressure", "exact"},                                          // not the earlier "Pressure "
        {"Pressure ", "blank"},                                         // the trailing blank is part of the text
        {"pressure", "error -10004"},                                   // letter case
        {"PRESSURE", "error -10004"},   {" Pressure", "error -10004"},  // no trimming
        {"Pressure  ", "error -10004"}, {"Press", "error -10004"},      // no prefix match
        {"", "error -10004"},
    };
    for (const auto& c : cases) {
        // The brackets make leading and trailing blanks visible in a failure message, where
        // "Pressure" and "Pressure " would otherwise look alike.
        SCOPED_TRACE(std::string("[") + c.type + "]");
        EXPECT_EQ(systemGroupLabel(x, 1, c.type, 1), c.label);
    }
    leaveForeignErrorText(x);
    // Deleting has to follow the same strict comparison as reading. If it ignored letter case, it
    // would remove a group that a read with the same arguments cannot find; the count of 2 shows
    // that both groups remain.
    EXPECT_EQ(x.iDelete_SystemGroup(1, "pressure", 1), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(x.iNumberOf_SystemGroup(1), 2);
}

// Zero is an ordinary Id. It must not stand for "any group of this type", or the delete below
// would take Pressure/1 and leave 2 groups instead of 3.
TEST_F(SystemGroups, GroupIdZeroIsNoWildcard) {
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "Pressure", 0), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Pressure", 0), kNoElement);
    EXPECT_EQ(x.iNumberOf_SystemGroup(1), 3);
}

// --- Deleting -------------------------------------------------------------------

TEST_F(SystemGroups, DeletingRemovesTheFirstMatchAndSurvivesReload) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Pressure", 2), 2);  // groups of every type count
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(systemGroups(x, 1), (std::vector<std::string>{"Pressure/1", "Flow/1"}));
    // The reload builds a second object from the saved text, so these checks show that the
    // deletion reached the document and not just the lists in memory. The entries of Pressure/1
    // are read as well, to show that the neighbour kept its content.
    auto back = reloaded(x);
    EXPECT_EQ(systemGroups(*back, 1), (std::vector<std::string>{"Pressure/1", "Flow/1"}));
    EXPECT_EQ(entriesOf(*back, 1, "Pressure", 1), "Name=Max,Unit=bar;Name=Min,Unit=bar | 12.5;1");
}

TEST_F(SystemGroups, DeletingTheLastGroupLeavesAnEmptyBlock) {
    // The results count down over all types: from 3 groups to 2, then 1, then 0. Type and Id find
    // the group wherever it stands, so the order of the deletes does not matter.
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Pressure", 1), 2);
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Flow", 1), 1);
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Pressure", 2), 0);  // 0 is a success
    auto back = reloaded(x);
    EXPECT_EQ(back->iNumberOf_SystemGroup(1), 0);
    EXPECT_EQ(back->iNumberOf_Component(1), 2);  // the components stay
}

TEST_F(SystemGroups, FailedDeletesChangeNothing) {
    // The text saved before the loop is compared once after it, so a change made by any of the
    // five failing deletes would show. Leaving a foreign error text between them does not alter
    // the document.
    const std::string before = xmlOf(x);
    const struct {
        int structureId;
        const char* type;
        int id;
    } cases[] = {
        {1, "Pressure", 3},                      // no such Id
        {1, "Flow", 2},     {1, "OnlyHere", 9},  // only in the second structure 1
        {2, "Pressure", 1},                      // a structure without groups
        {3, "Pressure", 1},                      // no such structure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.structureId << " " << c.type << " " << c.id);
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iDelete_SystemGroup(c.structureId, c.type, c.id), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(xmlOf(x), before);
}

// --- Adding ---------------------------------------------------------------------

TEST_F(SystemGroups, AddedGroupComesLastWithTheDefaultEntry) {
    const std::string before = leaveForeignErrorText(x);
    // The 1 means success and is not a count, for the structure now has 4 groups. This differs
    // from deleting a group, which returns how many are left.
    EXPECT_EQ(x.iAdd_SystemGroup(1, "Temperature", -12), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The Id is looked for in the raw saved text as well, because reading it back through the
    // object would not show how it was written. Position 0 is the first structure 1.
    EXPECT_NE(structureElement(xmlOf(x), 0).find("<Vantrel:SystemGroup Id=\"-12\" TypeOfGroup=\"Temperature\">"),
              std::string::npos);
    auto back = reloaded(x);
    EXPECT_EQ(systemGroups(*back, 1),
              (std::vector<std::string>{"Pressure/1", "Pressure/2", "Flow/1", "Temperature/-12"}));
    EXPECT_EQ(back->iNumberOf_SystemGroup_Parameter(1, "Temperature", -12), 1);
    // A new group is not empty: it starts with one entry, Name=Default with the value 0. Code that
    // adds entries to a new group therefore gets 2 as the count after its first one.
    EXPECT_EQ(entriesOf(*back, 1, "Temperature", -12), "Name=Default | 0");
}

// The entry count tells the twins apart: the loaded Flow/1 has 0 entries and the added one has its
// single default entry. The final list reads the same as at the start, although its last group is
// a different one.
TEST_F(SystemGroups, SamePairTwiceDeleteTakesEarlier) {
    ASSERT_EQ(x.iAdd_SystemGroup(1, "Flow", 1), 1);
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "Flow", 1), 0);  // still the loaded one
    // The add brought the list to 4 groups, so 3 are left once the earlier twin is gone.
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Flow", 1), 3);
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "Flow", 1), 1);  // the added one, default entry
    EXPECT_EQ(systemGroups(x, 1), (std::vector<std::string>{"Pressure/1", "Pressure/2", "Flow/1"}));
}

// An add that finds no structure returns -10004 but writes no error text, unlike a delete in the
// same situation. A caller has to go by the return value, since the text may belong to an older
// failure.
TEST_F(SystemGroups, AddToAMissingStructureKeepsThePreviousErrorText) {
    const std::string xml = xmlOf(x);
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_SystemGroup(3, "Flow", 1), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(xmlOf(x), xml);
}

// The validity test comes after the insertion and nothing is rolled back. A caller that gets
// -10000 still has the new group in the list and must delete it if it is not wanted.
TEST_F(SystemGroups, AnAddThatLeavesTheBlockInvalidFailsButKeepsTheGroup) {
    EXPECT_EQ(x.iAdd_SystemGroup(1, "", 5), kNotValid);  // an empty type text is not valid
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    // The last item "/5" is the empty type, the slash and the Id, as the list helper joins them.
    EXPECT_EQ(systemGroups(x, 1), (std::vector<std::string>{"Pressure/1", "Pressure/2", "Flow/1", "/5"}));
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "", 5), 1);
}

// The verdict of an add covers groups that were there before. In structure 1 a correct new group
// is still reported as -10000 because of its neighbour, while structure 2 accepts the same pair.
TEST(SystemGroupAdd, TheWholeBlockIsTestedNotOnlyTheNewGroup) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    // The block of structure 1 holds the group "4x": any add there fails.
    EXPECT_EQ(x.iAdd_SystemGroup(1, "T", 9), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(systemGroupLabel(x, 1, "T", 9), "error -10004");  // the new group has only the default entry
    // This count separates two meanings of -10004 in the line before: the group exists with one
    // entry, and only the entry Name=Label is missing.
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "T", 9), 1);
    // The block of structure 2 is valid.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_SystemGroup(2, "T", 9), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

// The limits of int must survive the way to text and back, for instance INT_MIN as "-2147483648".
// The groups pile up in structure 2 over the loop, and each keeps its own Id, so each one can be
// found again.
TEST_F(SystemGroups, NewIdsAreTheirDecimalText) {
    for (int id : {INT_MIN, -1, 0, 1, INT_MAX}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(x.iAdd_SystemGroup(2, "New", id), 1);
        // Position 1 is the structure with Id 2, because positions count from 0.
        EXPECT_NE(structureElement(xmlOf(x), 1).find("Id=\"" + std::to_string(id) + "\" TypeOfGroup=\"New\""),
                  std::string::npos);
        EXPECT_EQ(reloaded(x)->iNumberOf_SystemGroup_Parameter(2, "New", id), 1);
    }
}

TEST(SystemGroupsWithoutBlock, AddMakesBlockFailedDeleteDoesNot) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "missing-block.xml"), kNotValid);
    // A structure without its block counts as one with empty lists, so the result is 0 and not
    // -10004.
    EXPECT_EQ(x.iNumberOf_SystemGroup(1), 0);
    EXPECT_EQ(x.iNumberOf_Component(1), 0);
    // The document was loaded as not valid, yet this add gives 1: the test after an add looks at
    // the block of that structure and not at the whole document.
    EXPECT_EQ(x.iAdd_SystemGroup(1, "Flow", 1), 1);  // the block it makes is valid
    // Looking for something to delete must not create the block as a side effect. The saved text
    // shows it: the structure at position 0 has a block after the add, while the one at position 1
    // still has none.
    EXPECT_EQ(x.iDelete_SystemGroup(2, "Flow", 1), kNoElement);
    EXPECT_EQ(x.iDelete_Component(2, "Valve", 1), kNoElement);
    const std::string xml = xmlOf(x);
    EXPECT_NE(structureElement(xml, 0).find("<Vantrel:SystemBlock>"), std::string::npos) << xml;
    EXPECT_EQ(structureElement(xml, 1).find("SystemBlock"), std::string::npos) << xml;
    auto back = reloaded(x);
    EXPECT_EQ(systemGroups(*back, 1), (std::vector<std::string>{"Flow/1"}));
}

// --- Entries of a group -----------------------------------------------------------

TEST_F(SystemGroups, ReadsAnEntryOfAGroup) {
    const std::string before = leaveForeignErrorText(x);
    const Entry e = systemGroupEntry(x, 1, "Pressure", 1, "Name=Min");
    // A read by selector returns the 0-based position of the entry, and Name=Min stands second.
    // The selector need not name each attribute: the unit is absent from it and comes back in the
    // attribute text.
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.attributes, "Name=Min,Unit=bar");
    EXPECT_EQ(e.value, "1");
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "Pressure", 1), 2);
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "Flow", 1), 0);  // an empty list is a success
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

TEST_F(SystemGroups, EntryChangesSurviveReload) {
    const std::string before = leaveForeignErrorText(x);
    // The result differs by operation: editing gives the position of the entry (0), deleting gives
    // the entries left (0 of 1), and adding gives the new count (1, then 2).
    EXPECT_EQ(x.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", "13"), 0);
    EXPECT_EQ(x.iDelete_SystemGroup_Parameter(1, "Pressure", 2, "Name=Max"), 0);
    EXPECT_EQ(x.iAdd_SystemGroup_Parameter(1, "Flow", 1, "Name=Rate,Unit=l/s", "0.25"), 1);
    // The value ends in the single byte E9, which is not valid UTF-8 by itself. The check after
    // the reload expects the same byte back, so saving and loading must convert it in matching
    // ways.
    EXPECT_EQ(x.iAdd_SystemGroup_Parameter(1, "Flow", 1, "Name=Note", "caf\xE9"), 2);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    auto back = reloaded(x);
    EXPECT_EQ(entriesOf(*back, 1, "Pressure", 1), "Name=Max,Unit=bar;Name=Min,Unit=bar | 13;1");
    EXPECT_EQ(back->iNumberOf_SystemGroup_Parameter(1, "Pressure", 2), 0);
    EXPECT_EQ(entriesOf(*back, 1, "Flow", 1), "Name=Rate,Unit=l/s;Name=Note | 0.25;caf\xE9");
}

TEST_F(SystemGroups, FailedEntryOperationsSetTheTextAndChangeNothing) {
    const std::string xml = xmlOf(x);
    // The reading calls below capture these two by reference, so they have to outlive the loop
    // that runs the table.
    std::string attributes, value;
    const NamedCall cases[] = {
        {"read of a missing entry",
         [&](X& o) { return o.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Avg", attributes, value); }},
        {"read of an empty list",
         [&](X& o) { return o.iRead_SystemGroup_Parameter(1, "Flow", 1, "*", attributes, value); }},
        {"edit of a missing entry",
         [](X& o) { return o.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Avg", "1"); }},
        {"edit with the wildcard", [](X& o) { return o.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "*", "1"); }},
        {"edit by a second key that differs",
         [](X& o) { return o.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max,Unit=Pa", "1"); }},
        {"delete of a missing entry",
         [](X& o) { return o.iDelete_SystemGroup_Parameter(1, "Pressure", 1, "Name=Avg"); }},
        {"delete with an empty selector", [](X& o) { return o.iDelete_SystemGroup_Parameter(1, "Pressure", 1, ""); }},
        {"count in a missing group", [](X& o) { return o.iNumberOf_SystemGroup_Parameter(1, "Pressure", 3); }},
        {"add to a missing group",
         [](X& o) { return o.iAdd_SystemGroup_Parameter(1, "pressure", 1, "Name=Avg", "1"); }},
        {"add in a missing structure",
         [](X& o) { return o.iAdd_SystemGroup_Parameter(3, "Pressure", 1, "Name=Avg", "1"); }},
    };
    // Missing entry, group and structure share one code and one text, so a caller cannot tell them
    // apart. Every attribute in a selector has to match: Name=Max,Unit=Pa finds nothing because
    // that entry has Unit=bar.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        leaveForeignErrorText(x);
        EXPECT_EQ(c.call(x), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(xmlOf(x), xml);
}

// A refused entry is reported as -10000 with the text for invalid content and not as a missing
// element. Unlike a group that fails the validity test, it is not kept in the document.
TEST_F(SystemGroups, AnEntryThatCannotBeWrittenKeepsItsReason) {
    const std::string xml = xmlOf(x);
    // An attribute name with a blank is no XML name: the entry is refused.
    EXPECT_EQ(x.iAdd_SystemGroup_Parameter(1, "Flow", 1, "Bad Name=1", "x"), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(xmlOf(x), xml);
}

// --- The loaded flag --------------------------------------------------------------

class SystemGroupsNotLoaded : public ::testing::TestWithParam<NamedCall> {};

TEST_P(SystemGroupsNotLoaded, NotLoaded) {
    TestableVantrelXML x;
    // The result is ignored on purpose, as only the structure matters here. It makes sure that
    // -10003 comes from the flag and not from an empty list, which would give -10004.
    x.iAdd_SystemStructure(1);  // a structure that the flag test hides
    // The foreign text has to be left after the add, which may write a text of its own. The call
    // under test must then keep it, because the answer -10003 comes without an error text.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(GetParam().call(x), kNotLoaded);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

// Each public group method gets its own row, so one that skips the flag shows up by name. The
// names become parts of the test names and must therefore be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Each, SystemGroupsNotLoaded,
    ::testing::Values(
        NamedCall{"NumberOf", [](X& x) { return x.iNumberOf_SystemGroup(1); }},
        NamedCall{"GetAttribute",
                  [](X& x) {
                      std::string t;
                      int id = 0;
                      return x.iGetAttribute_SystemGroup(1, 0, t, id);
                  }},
        NamedCall{"Add", [](X& x) { return x.iAdd_SystemGroup(1, "Flow", 1); }},
        NamedCall{"Delete", [](X& x) { return x.iDelete_SystemGroup(1, "Flow", 1); }},
        NamedCall{"NumberOfParameter", [](X& x) { return x.iNumberOf_SystemGroup_Parameter(1, "Flow", 1); }},
        NamedCall{"ReadParameter",
                  [](X& x) {
                      std::string a, v;
                      return x.iRead_SystemGroup_Parameter(1, "Flow", 1, "*", a, v);
                  }},
        NamedCall{"EditParameter", [](X& x) { return x.iEdit_SystemGroup_Parameter(1, "Flow", 1, "Name=A", "1"); }},
        NamedCall{"DeleteParameter", [](X& x) { return x.iDelete_SystemGroup_Parameter(1, "Flow", 1, "Name=A"); }},
        NamedCall{"AddParameter", [](X& x) { return x.iAdd_SystemGroup_Parameter(1, "Flow", 1, "Name=A", "1"); }}),
    callName);

// --- The protected dispatchers ------------------------------------------------------

using Dispatcher = int (VantrelXML::*)(int, int, std::string, int, std::string, std::string&, std::string&);

// One dispatcher call on the group (Pressure, 1) of structure 1, whose
// entries are Name=Max,Unit=bar 12.5 and Name=Min,Unit=bar 1.
struct DispatchCase {
    const char* name;
    bool keyed;  // _iSystemGroup_Parameter instead of iSystemGroup_Parameter
    // 1 counts, 2 reads, 3 edits, 4 deletes and 5 adds. Other codes give -10004 and change
    // nothing, as the rows for 0, 6 and -1 show.
    int code;
    // The plain dispatcher takes a selector such as Name=Min, the keyed one the bare value Min of
    // the attribute Name. On a plain add it is ignored, because the attributes come from ref1.
    const char* parameter;
    // A read appends the attributes to this text without clearing it, so "abc" becomes
    // "abcName=Min,Unit=bar". A plain add takes the new entry's attributes from it, and a keyed
    // add ignores it.
    const char* ref1;
    // The value goes in on an edit or add and comes out on a read, where it replaces the old text
    // instead of being appended.
    const char* ref2;
    // The meaning depends on the code: the count for 1 and 5, the position for 2 and 3, the
    // entries left for 4. The wildcard read is the exception and gives the number of entries read.
    int result;
    const char* ref1After;
    const char* ref2After;
    const char* entriesAfter;
};

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be shown as raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* out) { *out << c.name; }

// Rows that only read or fail share this text. It repeats what tool.xml holds for the group, so
// the two have to change together.
constexpr const char* kUnchanged = "Name=Max,Unit=bar;Name=Min,Unit=bar | 12.5;1";

// The keyed rows show that their parameter is never parsed. "Name=Min" is searched as a name of
// its own and finds nothing, "*" is no wildcard, and "a,b=c" is written as the one attribute Name
// with that whole text as its value.
const DispatchCase kDispatchCases[] = {
    {"PlainCount", false, 1, "", "", "", 2, "", "", kUnchanged},
    {"KeyedCount", true, 1, "", "", "", 2, "", "", kUnchanged},
    {"PlainReadBySelector", false, 2, "Name=Min", "", "", 1, "Name=Min,Unit=bar", "1", kUnchanged},
    {"PlainReadAppendsToRef1", false, 2, "Name=Min", "abc", "old", 1, "abcName=Min,Unit=bar", "1", kUnchanged},
    {"PlainReadWildcard", false, 2, "*", "", "", 2, "Name=Max,Unit=bar;Name=Min,Unit=bar", "12.5;1", kUnchanged},
    {"KeyedReadByName", true, 2, "Min", "", "", 1, "Name=Min,Unit=bar", "1", kUnchanged},
    {"KeyedReadTextIsValue", true, 2, "Name=Min", "", "", kNoElement, "", "", kUnchanged},
    {"KeyedReadHasNoWildcard", true, 2, "*", "", "", kNoElement, "", "", kUnchanged},
    {"PlainEdit", false, 3, "Name=Min", "", "2", 1, "", "2", "Name=Max,Unit=bar;Name=Min,Unit=bar | 12.5;2"},
    {"KeyedEdit", true, 3, "Min", "", "2", 1, "", "2", "Name=Max,Unit=bar;Name=Min,Unit=bar | 12.5;2"},
    {"PlainEditOfAMissingEntry", false, 3, "Name=Avg", "", "2", kNoElement, "", "2", kUnchanged},
    {"PlainDelete", false, 4, "Name=Max", "", "", 1, "", "", "Name=Min,Unit=bar | 1"},
    {"KeyedDelete", true, 4, "Max", "", "", 1, "", "", "Name=Min,Unit=bar | 1"},
    {"KeyedDeleteOfAMissingEntry", true, 4, "Name=Max", "", "", kNoElement, "", "", kUnchanged},
    {"PlainAddFromText", false, 5, "ignored", "Name=Avg,Unit=bar", "5", 3, "Name=Avg,Unit=bar", "5",
     "Name=Max,Unit=bar;Name=Min,Unit=bar;Name=Avg,Unit=bar | 12.5;1;5"},
    {"KeyedAddWritesOneName", true, 5, "a,b=c", "ignored=1", "5", 3, "ignored=1", "5",
     "Name=Max,Unit=bar;Name=Min,Unit=bar;Name=a,b=c | 12.5;1;5"},
    {"PlainCodeZero", false, 0, "Name=Max", "Name=New", "1", kNoElement, "Name=New", "1", kUnchanged},
    {"PlainCodeSix", false, 6, "Name=Max", "Name=New", "1", kNoElement, "Name=New", "1", kUnchanged},
    {"KeyedCodeZero", true, 0, "Max", "Name=New", "1", kNoElement, "Name=New", "1", kUnchanged},
    {"KeyedCodeSix", true, 6, "Max", "Name=New", "1", kNoElement, "Name=New", "1", kUnchanged},
    {"KeyedNegativeCode", true, -1, "Max", "Name=New", "1", kNoElement, "Name=New", "1", kUnchanged},
};

class SystemGroupDispatchers : public ::testing::TestWithParam<DispatchCase> {
protected:
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

TEST_P(SystemGroupDispatchers, RunCode) {
    const DispatchCase& c = GetParam();
    // Both methods are named through the test class but belong to VantrelXML, which is why they
    // fit the pointer type without a cast.
    const Dispatcher dispatch = c.keyed ? &TestableVantrelXML::_iSystemGroup_Parameter
                                        : &TestableVantrelXML::iSystemGroup_Parameter;
    const std::string before = leaveForeignErrorText(x);
    std::string ref1 = c.ref1, ref2 = c.ref2;
    // The inner parentheses are needed because a call binds tighter than the member pointer
    // operator. The two references are local copies, so the table stays unchanged for the other
    // rows.
    EXPECT_EQ((x.*dispatch)(c.code, 1, "Pressure", 1, c.parameter, ref1, ref2), c.result);
    EXPECT_EQ(ref1, c.ref1After);
    EXPECT_EQ(ref2, c.ref2After);
    EXPECT_EQ(x.sGetLastErrormsg(), c.result < 0 ? std::string(kNoElementText) : before);
    EXPECT_EQ(entriesOf(*reloaded(x), 1, "Pressure", 1), c.entriesAfter);
}

INSTANTIATE_TEST_SUITE_P(Codes, SystemGroupDispatchers, ::testing::ValuesIn(kDispatchCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

// The public methods answer -10003 before a load, but the dispatchers go straight to the search.
// Code that calls them directly has to test the flag itself if it needs that answer.
TEST(SystemGroupDispatcherFlag, DispatchersTestNoLoadedFlag) {
    TestableVantrelXML x;
    for (const Dispatcher dispatch : {static_cast<Dispatcher>(&TestableVantrelXML::iSystemGroup_Parameter),
                                      static_cast<Dispatcher>(&TestableVantrelXML::_iSystemGroup_Parameter)}) {
        leaveForeignErrorText(x);
        std::string ref1, ref2;
        // Not -10003: the empty root is searched and holds no structure.
        EXPECT_EQ((x.*dispatch)(1, 1, "Flow", 1, "", ref1, ref2), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
}

// The group OnlyHere/9 stands in the second structure 1. The search does not go on to that
// structure when the first one lacks the group, so both dispatchers report it as missing.
TEST_F(SystemGroups, DispatchersSearchOnlyTheFirstStructureWithTheId) {
    std::string ref1, ref2;
    EXPECT_EQ(x.iSystemGroup_Parameter(1, 1, "OnlyHere", 9, "", ref1, ref2), kNoElement);
    EXPECT_EQ(x._iSystemGroup_Parameter(1, 1, "OnlyHere", 9, "", ref1, ref2), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

}  // namespace
