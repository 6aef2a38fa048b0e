// SPDX-License-Identifier: MIT
// Result groups: held by a result's optional sequence record, addressed by
// type text and Id or by index; their entries live in the group's own
// optional record. Counting, adding (which makes the result's record on
// demand), deleting, the entry methods and the protected dispatcher, and
// keeping the changes through a save and reload.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "blocks_support.h"

namespace {

using namespace blocks_test;

// Structure 1, result Pressure/1 holds the groups Limits/1 (Max 12 bar,
// Min 1 bar), Limits/2 (Max 99), a second Limits/1 (Max 13), Notes with the
// Id text " 3" and Empty/4 without entries (no entry record). Pressure/2
// has no groups (no group record); structure 2 has no result list.
class ResultGroups : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes the framework skip the test body, so the tests can take a
    // loaded document for granted.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "results.xml"), 1); }
    // Fixes structure 1 and result Pressure/1 of x. Tests that look at another result or at a
    // reloaded object have to call resultGroupEntry themselves.
    Entry pressure(const std::string& groupType, int groupId, const std::string& selector) {
        return resultGroupEntry(x, 1, "Pressure", 1, groupType, groupId, selector);
    }
    // The framework builds a new fixture for each test, so edits made to x in one test do not
    // reach the next.
    TestableVantrelXML x;
};

TEST_F(ResultGroups, CountsAndReadsTypesAndIdsByIndex) {
    // A text is put in place first because a successful call must leave the last error text as it
    // found it; the comparison further down checks that.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_ResultGroup(1, "Pressure", 1), 5);
    std::string type;
    int id = 0;
    // The index counts from 0, so 3 is the fourth group, Notes. The return value is the group's
    // Id, the same number that goes into id, and the stored text " 3" is read as 3.
    EXPECT_EQ(x.iGetAttribute_ResultGroup(1, "Pressure", 1, 3, type, id), 3);
    EXPECT_EQ(type + "/" + std::to_string(id), "Notes/3");
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // Groups come in stored order and pairs are not merged: Limits/1 is listed twice and counts
    // twice towards the 5.
    EXPECT_EQ(resultGroups(x, 1, "Pressure", 1),
              (std::vector<std::string>{"Limits/1", "Limits/2", "Limits/1", "Notes/3", "Empty/4"}));
}

TEST_F(ResultGroups, LookupsFailWhereALevelIsMissing) {
    // Each row breaks the lookup at one level. Index 5 is the first one past the end, since the
    // five groups have the indexes 0 to 4.
    const struct {
        const char* what;
        int structureId;
        const char* resultType;
        int resultId;
        int index;
    } cases[] = {
        {"index past the last", 1, "Pressure", 1, 5},   {"negative index", 1, "Pressure", 1, -1},
        {"result without groups", 1, "Pressure", 2, 0}, {"result type in other case", 1, "pressure", 1, 0},
        {"no result list", 2, "Pressure", 1, 0},        {"only in the later structure 3", 3, "B", 1, 0},
        {"missing structure", 9, "Pressure", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Marker values show that a failed lookup does not write to its output parameters, not
        // even to clear them.
        std::string type = "untouched";
        int id = -99;
        EXPECT_NO_ELEMENT(x, x.iGetAttribute_ResultGroup(c.structureId, c.resultType, c.resultId, c.index, type, id));
        EXPECT_EQ(type, "untouched");
        EXPECT_EQ(id, -99);
        // Counting takes no index, so it must fail only in the rows whose path is broken. For the
        // rows with index 5 and -1 the result exists and its count would be 5.
        if (c.index == 0) EXPECT_NO_ELEMENT(x, x.iNumberOf_ResultGroup(c.structureId, c.resultType, c.resultId));
    }
}

// --- Addressing a group -------------------------------------------------

struct Address {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* groupType;
    int groupId;
    int count;  // of entries, or the failure
    // An empty text skips the value check: the Notes row checks its count alone, and the failing
    // rows have no entry to read.
    const char* max;
};

// Without this overload the framework would print the parameter as raw bytes when a case is listed
// or fails.
void PrintTo(const Address& a, std::ostream* os) { *os << a.name; }

// ResultGroups already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ResultGroupAddress : public ResultGroups, public ::testing::WithParamInterface<Address> {};

TEST_P(ResultGroupAddress, FirstMatch) {
    const Address& a = GetParam();
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, a.groupType, a.groupId), a.count);
    // Failures are negative, so the sign tells them from a count. A failure replaces the foreign
    // text, which is why this branch ends before the check for an unchanged one.
    if (a.count < 0) {
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
        return;
    }
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    if (*a.max) {
        EXPECT_EQ(pressure(a.groupType, a.groupId, "Name=Max").value, a.max);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultGroupAddress,
                         ::testing::Values(Address{"EarlierOfTwoWithTheSamePair", "Limits", 1, 2, "12"},
                                           Address{"SameTypeOtherId", "Limits", 2, 1, "99"},
                                           Address{"IdTextWithLeadingBlank", "Notes", 3, 1, ""},
                                           Address{"IdThatNoGroupHas", "Limits", 3, kNoElement, ""},
                                           Address{"IdZeroIsNoWildcard", "Limits", 0, kNoElement, ""},
                                           Address{"TypeInOtherCase", "limits", 1, kNoElement, ""},
                                           Address{"GroupWithoutEntryRecord", "Empty", 4, kNoElement, ""}),
                         [](const ::testing::TestParamInfo<Address>& info) { return std::string(info.param.name); });

// --- Entries ------------------------------------------------------------

TEST_F(ResultGroups, ReadsEntriesOfTheAddressedGroup) {
    // For a single match the return value is the entry's index, here 0. The selector names only
    // one attribute, yet all attributes of the entry come back.
    const Entry max = pressure("Limits", 1, "Name=Max");
    EXPECT_EQ(max.result, 0);
    EXPECT_EQ(max.attributes, "Name=Max,Unit=bar");
    EXPECT_EQ(max.value, "12");
    // With "*" the return value is the number of entries instead of an index. Entries are joined
    // by semicolons, and attributes and values keep the same order, so the parts can be paired.
    const Entry all = pressure("Limits", 1, "*");
    EXPECT_EQ(all.result, 2);
    EXPECT_EQ(all.attributes, "Name=Max,Unit=bar;Name=Min,Unit=bar");
    EXPECT_EQ(all.value, "12;1");
}

TEST_F(ResultGroups, EntryChangesReachTheEarlierGroupAndSurviveReload) {
    const std::string before = leaveForeignErrorText(x);
    // The three calls return different things: edit the entry's index (Min is 1), add the new
    // count (2 + 1 = 3), delete the count left (3 - 1 = 2). The delete comes last because removing
    // Max moves Min to index 0.
    EXPECT_EQ(x.iEdit_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1, "Name=Min", "2"), 1);
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1, "Name=Mean,Unit=bar", "6"), 3);
    EXPECT_EQ(x.iDelete_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1, "Name=Max"), 2);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    const auto back = reloaded(x);
    // The same checks run on the edited object and on the reread one. The casts give both pointers
    // one type, which the braced list needs.
    for (VantrelXML* doc : {static_cast<VantrelXML*>(&x), static_cast<VantrelXML*>(back.get())}) {
        const Entry all = resultGroupEntry(*doc, 1, "Pressure", 1, "Limits", 1, "*");
        EXPECT_EQ(all.result, 2);
        EXPECT_EQ(all.attributes, "Name=Min,Unit=bar;Name=Mean,Unit=bar");
        EXPECT_EQ(all.value, "2;6");
    }
    // The later Limits/1 is untouched and comes forward once the earlier goes.
    ASSERT_EQ(x.iDelete_ResultGroup(1, "Pressure", 1, "Limits", 1), 4);
    // The address Limits/1 now finds the group that was hidden behind the first one, so Max reads
    // 13 where it was 12.
    EXPECT_EQ(pressure("Limits", 1, "Name=Max").value, "13");
}

TEST_F(ResultGroups, FailedEntryCallGivesCodeAndText) {
    // The document's whole text is compared at the end, so a failing call that changes something
    // elsewhere is noticed too.
    const std::string before = xmlOf(x);
    Entry e{0, "untouched", "untouched"};
    EXPECT_NO_ELEMENT(x,
                      x.iRead_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1, "Name=Mean", e.attributes, e.value));
    EXPECT_EQ(e.attributes, "untouched");
    // "*" selects everything when reading, but an edit does not accept it as a target.
    EXPECT_NO_ELEMENT(x, x.iEdit_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1, "*", "1"));
    // Every attribute in the selector has to match: Name=Max is there, but its Unit is bar, so
    // nothing is deleted.
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1, "Name=Max,Unit=Pa"));
    // Adding an entry does not create the group it is addressed to.
    EXPECT_NO_ELEMENT(x, x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 7, "Name=Max", "1"));
    EXPECT_EQ(xmlOf(x), before);
}

// A group read from a document without entries has no entry record:
// nothing to count, read, edit or delete.
TEST_F(ResultGroups, AGroupWithoutEntryRecordHasNoEntriesToWorkOn) {
    const std::string before = xmlOf(x);
    Entry e{0, "untouched", "untouched"};
    // A missing record is a failure here, whereas a record that exists but holds nothing counts as
    // 0.
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4));
    EXPECT_NO_ELEMENT(x, x.iRead_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4, "*", e.attributes, e.value));
    EXPECT_NO_ELEMENT(x, x.iEdit_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4, "Name=A", "1"));
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4, "Name=A"));
    EXPECT_EQ(e.attributes, "untouched");
    EXPECT_EQ(xmlOf(x), before);
}

// Adding an entry to such a group gives it the record, so the entry is kept
// and the count it returns is the group's real one.
TEST_F(ResultGroups, AddingAnEntryToAGroupWithoutEntryRecordKeepsTheEntry) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4, "Name=Note", "first"), 1);
    // Attributes need not be unique within a group: the second Name=Note is appended, and the
    // first keeps its value.
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4, "Name=Note", "second"), 2);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    const auto back = reloaded(x);
    for (VantrelXML* doc : {static_cast<VantrelXML*>(&x), static_cast<VantrelXML*>(back.get())}) {
        EXPECT_EQ(doc->iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Empty", 4), 2);
        const Entry all = resultGroupEntry(*doc, 1, "Pressure", 1, "Empty", 4, "*");
        EXPECT_EQ(all.attributes, "Name=Note;Name=Note");
        EXPECT_EQ(all.value, "first;second");
    }
}

TEST_F(ResultGroups, DeletingTheLastEntryEmptiesTheEntryRecord) {
    // The 0 is the number of entries left and means success; a failed delete would be negative.
    ASSERT_EQ(x.iDelete_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 2, "Name=Max"), 0);
    EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 2), 0);  // the record stays
    // An empty record writes nothing, so the group reads back without one,
    // and adding an entry gives it one again.
    auto back = reloaded(x);
    EXPECT_EQ(back->iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 2), kNoElement);
    EXPECT_EQ(back->iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 2, "Name=Max", "98"), 1);
    // Saves and rereads a second time, so the entry added to the reread group is shown to reach
    // the document and not just the object in memory.
    EXPECT_EQ(resultGroupEntry(*reloaded(*back), 1, "Pressure", 1, "Limits", 2, "Name=Max").value, "98");
}

TEST_F(ResultGroups, AnEntryThatASavedDocumentCouldNotHoldIsRefused) {
    const std::string before = xmlOf(x);
    for (const char* groupType : {"Limits", "Empty"}) {  // with and without entry record
        SCOPED_TRACE(groupType);
        const int groupId = std::string(groupType) == "Limits" ? 1 : 4;
        // Set anew in each pass, so that the text expected from the second call cannot be a
        // leftover of the first.
        leaveForeignErrorText(x);
        // An XML attribute name cannot begin with a digit, so 1st could not be written. The group
        // itself is found, hence kNotValid and not kNoElement.
        EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, groupType, groupId, "1st=x", "1"), kNotValid);
        EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    }
    EXPECT_EQ(xmlOf(x), before);
    EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Limits", 1), 2);
}

// --- Adding and deleting groups -----------------------------------------

TEST_F(ResultGroups, FirstAddMakesListLastEmptiesIt) {
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ResultGroup(1, "Pressure", 2));
    const std::string before = leaveForeignErrorText(x);
    // A negative Id is accepted like any other, and the return value is the number of groups after
    // the add.
    EXPECT_EQ(x.iAdd_ResultGroup(1, "Pressure", 2, "Header", -3), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(x.iNumberOf_ResultGroup(1, "Pressure", 2), 1);
    EXPECT_NE(xmlOf(x).find("<Vantrel:ResultGroup Id=\"-3\" TypeOfGroup=\"Header\"/>"), std::string::npos);
    EXPECT_EQ(resultGroups(*reloaded(x), 1, "Pressure", 2), (std::vector<std::string>{"Header/-3"}));

    EXPECT_EQ(x.iDelete_ResultGroup(1, "Pressure", 2, "Header", -3), 0);
    EXPECT_EQ(x.iNumberOf_ResultGroup(1, "Pressure", 2), 0);  // the emptied record stays
    // The emptied record counts as 0, but a delete in it still fails, because no group matches.
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup(1, "Pressure", 2, "Header", -3));
    // An empty record writes nothing, so it reads back as absent.
    EXPECT_EQ(reloaded(x)->iNumberOf_ResultGroup(1, "Pressure", 2), kNoElement);
}

TEST_F(ResultGroups, ANewGroupStartsWithAnEmptyEntryList) {
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Flow", 1, "Data", 1), 1);
    EXPECT_EQ(x.iNumberOf_ResultGroup_Parameter(1, "Flow", 1, "Data", 1), 0);  // no default entry
    // Counting an empty list succeeds with 0, but reading "*" from it is a failure, so callers
    // must not expect a 0 from the read.
    EXPECT_NO_ELEMENT(x, resultGroupEntry(x, 1, "Flow", 1, "Data", 1, "*").result);
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Flow", 1, "Data", 1, "Row=1,Column=1", "0.5"), 1);
    auto back = reloaded(x);
    EXPECT_EQ(back->iNumberOf_ResultGroup_Parameter(1, "Flow", 1, "Data", 1), 1);
    EXPECT_EQ(resultGroupEntry(*back, 1, "Flow", 1, "Data", 1, "Row=1,Column=1").value, "0.5");
}

TEST_F(ResultGroups, AddNeedsTheResultListAndNeverMakesIt) {
    EXPECT_NO_ELEMENT(x, x.iAdd_ResultGroup(2, "Pressure", 1, "Header", 1));
    EXPECT_NO_ELEMENT(x, x.iNumberOf_Result(2));  // nothing was made
    // The result list has to exist before a group can be added. Once iAdd_Result has made it, the
    // add that failed above succeeds with the same arguments.
    ASSERT_EQ(x.iAdd_Result(2, "Pressure", 1), 1);
    EXPECT_EQ(x.iAdd_ResultGroup(2, "Pressure", 1, "Header", 1), 1);
    EXPECT_EQ(resultGroups(*reloaded(x), 2, "Pressure", 1), (std::vector<std::string>{"Header/1"}));
    EXPECT_NO_ELEMENT(x, x.iAdd_ResultGroup(1, "Pressure", 9, "Header", 1));
    EXPECT_NO_ELEMENT(x, x.iAdd_ResultGroup(9, "Pressure", 1, "Header", 1));
}

TEST_F(ResultGroups, DeleteRemovesTheEarlierOfTwoWithItsEntries) {
    const std::string before = leaveForeignErrorText(x);
    // Returns the number of groups left, 5 - 1 = 4. Only the first match goes, even though two
    // groups share the pair.
    EXPECT_EQ(x.iDelete_ResultGroup(1, "Pressure", 1, "Limits", 1), 4);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    auto back = reloaded(x);
    EXPECT_EQ(resultGroups(*back, 1, "Pressure", 1),
              (std::vector<std::string>{"Limits/2", "Limits/1", "Notes/3", "Empty/4"}));
    // Just "13" and no "12;1": the deleted group's entries went with it and were not passed on to
    // the later Limits/1.
    EXPECT_EQ(resultGroupEntry(*back, 1, "Pressure", 1, "Limits", 1, "*").value, "13");
}

TEST_F(ResultGroups, DeleteWithoutAMatchChangesNothing) {
    const std::string before = xmlOf(x);
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup(1, "Pressure", 1, "Limits", 3));
    // Type texts are compared with regard to case.
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup(1, "Pressure", 1, "limits", 1));
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup(1, "Pressure", 2, "Limits", 1));  // no group list
    EXPECT_NO_ELEMENT(x, x.iDelete_ResultGroup(2, "Pressure", 1, "Limits", 1));  // no result list
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(ResultGroups, AnInvalidAddFailsWithTheElementTextAndKeepsTheGroup) {
    leaveForeignErrorText(x);
    // The code is kNotValid, but the text is the one for a missing element. A refused entry
    // differs: there the text is kNotValidText.
    EXPECT_EQ(x.iAdd_ResultGroup(1, "Flow", 1, "", 1), kNotValid);  // a group needs a type text
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    // The 1 includes the group whose add has just failed.
    EXPECT_EQ(x.iNumberOf_ResultGroup(1, "Flow", 1), 1);  // the group list was made and stays
}

// --- The protected dispatcher -------------------------------------------

TEST_F(ResultGroups, DispatcherRejectsUnknownCodesAndChangesNothing) {
    const std::string before = xmlOf(x);
    // The codes run from 1 to 5, so 0 and 6 are the nearest values outside, and -1 covers negative
    // ones.
    for (int code : {0, 6, -1}) {
        for (const char* groupType : {"Limits", "Empty"}) {  // with and without entry record
            SCOPED_TRACE(std::to_string(code) + " " + groupType);
            // These texts would make a valid entry, so a code wrongly routed to add or edit would
            // show in the document text compared at the end.
            std::string ref1 = "Name=X", ref2 = "1";
            const int groupId = std::string(groupType) == "Limits" ? 1 : 4;
            EXPECT_NO_ELEMENT(
                x, x.iResultGroup_Parameter(code, 1, "Pressure", 1, groupType, groupId, "Name=Max", ref1, ref2));
            EXPECT_EQ(ref1, "Name=X");
            EXPECT_EQ(ref2, "1");
        }
    }
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(ResultGroups, DispatcherCodesRouteTheirTexts) {
    std::string ref1, ref2;
    // Code 1 counts and does not look at the selector, so a text that is no selector does no harm.
    EXPECT_EQ(x.iResultGroup_Parameter(1, 1, "Pressure", 1, "Limits", 1, "not a selector", ref1, ref2), 2);
    // Code 2 reads: it returns the entry's index and fills ref1 with the attributes and ref2 with
    // the value.
    EXPECT_EQ(x.iResultGroup_Parameter(2, 1, "Pressure", 1, "Limits", 1, "Name=Min", ref1, ref2), 1);
    EXPECT_EQ(ref1, "Name=Min,Unit=bar");
    EXPECT_EQ(ref2, "1");
    // Code 3 edits and takes the new value from the second text; the first is neither used nor
    // changed.
    std::string unused = "kept", value = "0";
    EXPECT_EQ(x.iResultGroup_Parameter(3, 1, "Pressure", 1, "Limits", 1, "Name=Min", unused, value), 1);
    EXPECT_EQ(unused, "kept");
    std::string attributes = "Name=Mean", mean = "6";
    // Code 5 adds an entry made from the two texts. The selector names Max, which exists, but it
    // is ignored and the count grows to 3.
    EXPECT_EQ(x.iResultGroup_Parameter(5, 1, "Pressure", 1, "Limits", 1, "Name=Max", attributes, mean), 3);
    // Code 4 deletes by selector alone, so one string can stand in for both texts.
    EXPECT_EQ(x.iResultGroup_Parameter(4, 1, "Pressure", 1, "Limits", 1, "Name=Max", unused, unused), 2);
    const Entry all = pressure("Limits", 1, "*");
    EXPECT_EQ(all.attributes, "Name=Min,Unit=bar;Name=Mean");
    EXPECT_EQ(all.value, "0;6");
}

// --- No document --------------------------------------------------------

TEST(ResultGroupsWithoutDocument, EveryCallNotLoadedNoText) {
    TestableVantrelXML x;
    std::string a = "untouched", b = "untouched";
    int id = -99;
    // The lambdas hold references to the one object and the one set of outputs, so a single check
    // after the loop covers every call.
    const std::vector<std::function<int()>> calls = {
        [&] { return x.iNumberOf_ResultGroup(1, "Pressure", 1); },
        [&] { return x.iGetAttribute_ResultGroup(1, "Pressure", 1, 0, a, id); },
        [&] { return x.iAdd_ResultGroup(1, "Pressure", 1, "Data", 1); },
        [&] { return x.iDelete_ResultGroup(1, "Pressure", 1, "Data", 1); },
        [&] { return x.iNumberOf_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1); },
        [&] { return x.iRead_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "*", a, b); },
        [&] { return x.iEdit_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "Name=A", "1"); },
        [&] { return x.iDelete_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "Name=A"); },
        [&] { return x.iAdd_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "Name=A", "1"); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i](), kNotLoaded);
        // The other failures leave a text, but the not loaded code comes without one, so a caller
        // has to test the return value.
        EXPECT_EQ(x.sGetLastErrormsg(), "");
    }
    EXPECT_EQ(a, "untouched");
    EXPECT_EQ(b, "untouched");
    EXPECT_EQ(id, -99);
}

}  // namespace
