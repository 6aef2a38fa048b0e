// SPDX-License-Identifier: MIT
// The structure list: counting, reading Ids by position, adding, copying and
// deleting structures, and the entries of one structure.
#include <gtest/gtest.h>

#include "structures_support.h"

namespace {

using namespace structures_test;
using X = TestableVantrelXML;  // the object a table's calls run on

// Checks the list of structures: how they are counted, found by Id or position, added, copied and
// deleted, and how their entries are read and edited. An Id need not be unique, and a lookup takes
// the first structure that has it, so a later twin is reached only by position or after the first
// is deleted. Results are compared in memory and often again in a reloaded copy, with raw saved
// text used where whole structures must be equal. The last tests cover objects that never loaded a
// document.
class SystemStructures : public ::testing::Test {
protected:
    // The tests rely on the order in tool.xml, structures 1, 2 and 1 again. A change to that file
    // shifts the positions and counts expected below.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

TEST_F(SystemStructures, CountsAndReadsIdsByPosition) {
    // Structures that share an Id count separately, so this is 3 although there are only two
    // different Ids.
    EXPECT_EQ(x.iNumberOf_SystemStructure(), 3);
    EXPECT_EQ(structureIds(x), (std::vector<int>{1, 2, 1}));
}

TEST(SystemStructureIds, IdTextsReadAsAtoiReadsThem) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);  // loads, but "7abc" and "none" are no integers
    // The list by position shows all seven texts after conversion, including the second 1 at the
    // end that no lookup by Id would return.
    EXPECT_EQ(structureIds(x), (std::vector<int>{1, 2, 7, 0, 5, -3, 1}));
    const struct {
        int id;
        const char* label;
    } cases[] = {
        {1, "one"},           // the first of two structures 1
        {2, "two"},           // "  02": leading blanks and zero
        {7, "seven"},         // "7abc": digits up to the first letter
        {0, "zero"},          // "none": no digits
        {5, "five"},          // "+5"
        {-3, "minus three"},  // "-3"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Entry e = structureEntry(x, c.id, "Name=Label");
        // The result is the position of the entry and not a success flag: Label is the first entry
        // of each of these structures, hence 0.
        EXPECT_EQ(e.result, 0);
        EXPECT_EQ(e.value, c.label);
    }
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_SystemStructure_Parameter(4), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

TEST_F(SystemStructures, OnlyTheFirstStructureWithAnIdIsReached) {
    EXPECT_EQ(structureEntry(x, 1, "Name=Label").value, "Pump station");
    // The second structure 1 holds a system group that no Id reaches.
    EXPECT_EQ(x.iNumberOf_SystemGroup_Parameter(1, "OnlyHere", 9), kNoElement);
    // Deleting the first makes the second reachable.
    ASSERT_EQ(x.iDelete_SystemStructure(1), 2);
    EXPECT_EQ(structureEntry(x, 1, "Name=Label").value, "Second structure 1");
}

TEST_F(SystemStructures, DeletingRemovesTheFirstMatchAndSurvivesReload) {
    EXPECT_EQ(x.iDelete_SystemStructure(1), 2);
    // The others keep their Ids and their order; nothing is renumbered after a deletion.
    EXPECT_EQ(structureIds(x), (std::vector<int>{2, 1}));
    auto back = reloaded(x);
    EXPECT_EQ(structureIds(*back), (std::vector<int>{2, 1}));
    EXPECT_EQ(structureEntry(*back, 1, "Name=Label").value, "Second structure 1");
}

TEST_F(SystemStructures, DeletingEveryStructureLeavesNoneToCount) {
    // The results are the numbers of structures left: 2, 1 and 0. Id 1 has to be deleted twice
    // because each call removes one match only.
    EXPECT_EQ(x.iDelete_SystemStructure(2), 2);
    EXPECT_EQ(x.iDelete_SystemStructure(1), 1);
    EXPECT_EQ(x.iDelete_SystemStructure(1), 0);  // the last one: 0 is a success
    leaveForeignErrorText(x);
    // An empty structure list is reported as a missing element, whereas an empty group list counts
    // as 0. Code that loops over this count has to expect a negative number.
    EXPECT_EQ(x.iNumberOf_SystemStructure(), kNoElement);  // not 0
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iDelete_SystemStructure(1), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

TEST_F(SystemStructures, DeletingAMissingIdChangesNothing) {
    const std::string before = xmlOf(x);
    EXPECT_EQ(x.iDelete_SystemStructure(3), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(SystemStructures, AddedStructureHasTheIdTextAndNothingElse) {
    const std::string before = leaveForeignErrorText(x);
    // The result 1 stands for success and not for the new count, which is 4.
    EXPECT_EQ(x.iAdd_SystemStructure(-12), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The three loaded structures take positions 0 to 2, so the added one is at position 3.
    EXPECT_NE(structureElement(xmlOf(x), 3).find("Id=\"-12\""), std::string::npos);
    auto back = reloaded(x);
    EXPECT_EQ(back->iNumberOf_SystemStructure(), 4);
    EXPECT_EQ(structureIds(*back), (std::vector<int>{1, 2, 1, -12}));
    // Here 0 carries more than an empty count: a structure that was not found would give -10004.
    // Unlike a new group, a new structure gets no default entry.
    EXPECT_EQ(back->iNumberOf_SystemStructure_Parameter(-12), 0);  // no entries of its own
    EXPECT_EQ(back->iNumberOf_SystemGroup(-12), 0);
    EXPECT_EQ(back->iNumberOf_Component(-12), 0);
}

TEST_F(SystemStructures, DuplicateIdsAreAddedAndTheEarlierIsDeleted) {
    ASSERT_EQ(x.iAdd_SystemStructure(5), 1);
    // The marker must be added before the second structure 5 exists only for clarity, but it has
    // to go in before the delete: it is what tells the two apart.
    ASSERT_EQ(x.iAdd_SystemGroup(5, "Marker", 1), 1);  // goes into the earlier 5
    ASSERT_EQ(x.iAdd_SystemStructure(5), 1);
    EXPECT_EQ(structureIds(x), (std::vector<int>{1, 2, 1, 5, 5}));
    // Five structures were there, so 4 are left. The zero groups counted next prove that the
    // marked one was removed.
    EXPECT_EQ(x.iDelete_SystemStructure(5), 4);
    EXPECT_EQ(x.iNumberOf_SystemGroup(5), 0);  // the later one, without the marker, is left
    auto back = reloaded(x);
    EXPECT_EQ(structureIds(*back), (std::vector<int>{1, 2, 1, 5}));
    EXPECT_EQ(back->iNumberOf_SystemGroup(5), 0);
}

// Adding a structure tests the document as a whole, so Ids that were already bad make it fail with
// -10000. The new structure stays in the list all the same, as the count of 8 after seven loaded
// ones shows.
TEST(SystemStructureAdd, InvalidDocumentFailsButKeepsIt) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    EXPECT_EQ(x.iAdd_SystemStructure(8), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(x.iNumberOf_SystemStructure(), 8);
    EXPECT_EQ(x.iNumberOf_SystemGroup(8), 0);  // reachable
}

TEST_F(SystemStructures, CopyAppendsADeepCopyUnderTheNewId) {
    EXPECT_EQ(x.iCopy_SystemStructure(1, 5), 1);
    EXPECT_EQ(structureIds(x), (std::vector<int>{1, 2, 1, 5}));
    const std::string xml = xmlOf(x);
    std::string copy = structureElement(xml, 3);
    const std::string original = structureElement(xml, 0);
    // The copy may differ from its source in the opening tag alone. Once that tag is swapped for
    // the one with Id 1, the two texts must be equal, which covers content that the tests do not
    // read one by one.
    const std::string newStart = "<Vantrel:SystemStructure Id=\"5\">";
    // Fatal, because the replacement below cuts off a fixed number of characters and would spoil
    // the text if the tag were a different one.
    ASSERT_EQ(copy.compare(0, newStart.size(), newStart), 0) << copy;
    copy.replace(0, newStart.size(), "<Vantrel:SystemStructure Id=\"1\">");
    EXPECT_EQ(copy, original);  // entries, system, control and result blocks alike
}

// Changes made to one of the two structures that must not reach the other.
void changeEveryLevel(VantrelXML& x, int structureId) {
    // The expected results fit only a structure that still has the content of structure 1 in
    // tool.xml: edits give the entry position, deletes the number left. It can therefore run once
    // per structure, and a second run would fail.
    EXPECT_EQ(x.iEdit_SystemStructure_Parameter(structureId, "Name=Label", "changed"), 0);
    EXPECT_EQ(x.iEdit_SystemGroup_Parameter(structureId, "Pressure", 1, "Name=Max", "99"), 0);
    EXPECT_EQ(x.iAdd_SystemGroup_Parameter(structureId, "Flow", 1, "Name=Added", "1"), 1);
    EXPECT_EQ(x.iEdit_ComponentGroup_Parameter(structureId, "Valve", 3, "Curve", 3, "Name=Kv", "0.1"), 0);
    EXPECT_EQ(x.iDelete_ComponentGroup(structureId, "Valve", 3, "Data", 1), 2);
    EXPECT_EQ(x.iDelete_SystemGroup(structureId, "Pressure", 2), 2);
    EXPECT_EQ(x.iDelete_Component(structureId, "Pump", 4), 1);
}

TEST_F(SystemStructures, ChangesToTheCopyLeaveTheOriginalAlone) {
    ASSERT_EQ(x.iCopy_SystemStructure(1, 5), 1);
    // Taken after the copy was made and before anything is changed, so a difference later can only
    // come from the edits to structure 5.
    const std::string original = structureElement(xmlOf(x), 0);
    changeEveryLevel(x, 5);
    EXPECT_EQ(structureElement(xmlOf(x), 0), original);
    EXPECT_EQ(structureEntry(x, 5, "Name=Label").value, "changed");
    auto back = reloaded(x);
    // Comparing after the reload as well shows that the saved text keeps the two structures apart
    // and not just the objects in memory.
    EXPECT_EQ(structureElement(xmlOf(*back), 0), original);
    EXPECT_EQ(structureEntry(*back, 5, "Name=Label").value, "changed");
    EXPECT_EQ(systemGroups(*back, 5), (std::vector<std::string>{"Pressure/1", "Flow/1"}));
}

// The reverse direction needs its own test, since content shared by both structures could be
// detached on a write to one side only. The copy stands at position 3, behind the three loaded
// structures.
TEST_F(SystemStructures, ChangesToTheOriginalLeaveTheCopyAlone) {
    ASSERT_EQ(x.iCopy_SystemStructure(1, 5), 1);
    const std::string copy = structureElement(xmlOf(x), 3);
    changeEveryLevel(x, 1);
    EXPECT_EQ(structureElement(xmlOf(x), 3), copy);
    EXPECT_EQ(structureEntry(x, 1, "Name=Label").value, "changed");
}

// This covers a copy of a copy, made from content that was parsed from saved text. Structure 5 is
// at position 3 and its copy 6 comes after it.
TEST_F(SystemStructures, CopiesOfAReloadedCopyStayIndependent) {
    ASSERT_EQ(x.iCopy_SystemStructure(1, 5), 1);
    auto back = reloaded(x);
    ASSERT_EQ(back->iCopy_SystemStructure(5, 6), 1);
    const std::string five = structureElement(xmlOf(*back), 3);
    changeEveryLevel(*back, 6);
    EXPECT_EQ(structureElement(xmlOf(*back), 3), five);
    // The helper's expected results hold for structure 5 only if the changes to 6 did not reach
    // it, so this call is a check of its own.
    changeEveryLevel(*back, 5);
    EXPECT_EQ(structureElement(xmlOf(*back), 0), structureElement(xmlOf(x), 0));  // structure 1 never touched
}

TEST_F(SystemStructures, CopyFromAMissingIdAppendsNothing) {
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iCopy_SystemStructure(4, 5), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(x.iNumberOf_SystemStructure(), 3);
}

// Copying leaves out the validity test that follows an add, so it returns 1 even in a document
// that is not valid. A caller who needs the verdict cannot take it from this result.
TEST(SystemStructureCopy, IsNotFollowedByAValidityTest) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iCopy_SystemStructure(7, 70), 1);  // the copy of "7abc" is as invalid as its source
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The source was found as Id 7 although its text is "7abc", and the label confirms that its
    // entries came along under the new Id 70.
    EXPECT_EQ(structureEntry(x, 70, "Name=Label").value, "seven");
}

// --- Entries of one structure -------------------------------------------------

TEST_F(SystemStructures, CountsEntriesOfAStructure) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_SystemStructure_Parameter(1), 2);
    EXPECT_EQ(x.iNumberOf_SystemStructure_Parameter(2), 0);  // an empty list is a success
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(x.iNumberOf_SystemStructure_Parameter(3), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

TEST_F(SystemStructures, ReadsAnEntryOfAStructure) {
    const Entry e = structureEntry(x, 1, "Name=Mass");
    // Position 1 in the entry list, as Label comes first. The selector names one attribute, and
    // the read returns all of them.
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.attributes, "Name=Mass,Unit=kg");
    EXPECT_EQ(e.value, "12.5");
}

TEST_F(SystemStructures, FailedReadsKeepTheirCodeAndSetTheText) {
    const struct {
        // Three different causes: the entry is missing, the structure has no entries, and the
        // structure does not exist. They all end in the same code and text.
        int structureId;
        const char* selector;
    } cases[] = {{1, "Name=Volume"}, {2, "Name=Label"}, {3, "Name=Label"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        leaveForeignErrorText(x);
        EXPECT_EQ(structureEntry(x, c.structureId, c.selector).result, kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
}

TEST_F(SystemStructures, EditedEntrySurvivesReload) {
    // The result is the position of Mass, the second entry. Only the value is replaced, so the
    // unit must still be there after the reload.
    EXPECT_EQ(x.iEdit_SystemStructure_Parameter(1, "Name=Mass", "13"), 1);
    auto back = reloaded(x);
    const Entry e = structureEntry(*back, 1, "Name=Mass");
    EXPECT_EQ(e.attributes, "Name=Mass,Unit=kg");
    EXPECT_EQ(e.value, "13");
    EXPECT_EQ(structureEntry(*back, 1, "Name=Label").value, "Pump station");
}

TEST_F(SystemStructures, FailedEditChangesNoEntry) {
    const std::string before = xmlOf(x);
    // The wildcard serves reads alone. An edit with "*" or with an empty selector must match
    // nothing, since it would otherwise overwrite entries that the caller did not name.
    for (const char* selector : {"Name=Volume", "*", ""}) {
        SCOPED_TRACE(selector);
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iEdit_SystemStructure_Parameter(1, selector, "13"), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iEdit_SystemStructure_Parameter(3, "Name=Label", "x"), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(xmlOf(x), before);
}

// The code is -10000 here and not -10004, so a caller can tell a value that was refused from an
// entry that was not found. A refused edit leaves the old value in place.
TEST_F(SystemStructures, AnEditedValueThatCannotBeWrittenKeepsItsReason) {
    const std::string before = xmlOf(x);
    // A control character cannot be carried by XML: the edit is refused,
    // and the text says why instead of naming a missing element.
    EXPECT_EQ(x.iEdit_SystemStructure_Parameter(1, "Name=Mass", "a\x01b"), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(xmlOf(x), before);
}

// Before any load: the methods that test the loaded flag answer -10003 and
// keep the error text, even for a structure added to the empty root.
class SystemStructuresNotLoaded : public ::testing::TestWithParam<NamedCall> {};

TEST_P(SystemStructuresNotLoaded, NotLoaded) {
    TestableVantrelXML x;
    x.iAdd_SystemStructure(1);
    // Read after the add, because on an empty root the add writes an error text itself.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(GetParam().call(x), kNotLoaded);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

// Only the methods that test the flag are listed. Adding, deleting and reading an Id by position
// work without a loaded document and are covered by the next test.
INSTANTIATE_TEST_SUITE_P(
    Each, SystemStructuresNotLoaded,
    ::testing::Values(NamedCall{"NumberOf", [](X& x) { return x.iNumberOf_SystemStructure(); }},
                      NamedCall{"Copy", [](X& x) { return x.iCopy_SystemStructure(1, 2); }},
                      NamedCall{"NumberOfParameter", [](X& x) { return x.iNumberOf_SystemStructure_Parameter(1); }},
                      NamedCall{"ReadParameter",
                                [](X& x) {
                                    std::string a, v;
                                    return x.iRead_SystemStructure_Parameter(1, "*", a, v);
                                }},
                      NamedCall{"EditParameter",
                                [](X& x) { return x.iEdit_SystemStructure_Parameter(1, "Name=A", "1"); }}),
    callName);

TEST(SystemStructuresWithoutDocument, PositionCallsWorkOnEmptyRoot) {
    TestableVantrelXML x;
    int id = 99;
    EXPECT_EQ(x.iGetAttribute_SystemStructure(0, id), kNoElement);  // sets the text, unlike -10003
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(id, 99);
    // The empty root is not valid (its tool group has no type), so the add
    // reports -10000, and the structure is there all the same.
    EXPECT_EQ(x.iAdd_SystemStructure(4), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(x.iGetAttribute_SystemStructure(0, id), 1);
    EXPECT_EQ(id, 4);
    // Adding a structure does not set the loaded flag, so counting is still refused although
    // position 0 can be read.
    EXPECT_EQ(x.iNumberOf_SystemStructure(), kNotLoaded);
    // The only structure is gone and 0 are left, which is a success; the same call again finds
    // nothing and gives -10004.
    EXPECT_EQ(x.iDelete_SystemStructure(4), 0);
    EXPECT_EQ(x.iDelete_SystemStructure(4), kNoElement);
}

}  // namespace
