// SPDX-License-Identifier: MIT
// Control groups: addressed by their type text alone, counted, read by index,
// added with the default entry, deleted; the entries of one group through
// the public entry methods and the protected dispatcher; changes kept
// through a save and reload.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "blocks_support.h"

namespace {

using namespace blocks_test;

// Structure 1, control PID/1 holds the groups Gains (Kp 0.8, Ki 0.1),
// Limits (Max 10) and a second Gains (Kp 9.9).
class ControlGroups : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a document that
    // did not load.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "controls.xml"), 1); }
    // The address has no index, so this reaches the first Gains group until that group is deleted,
    // and the second one afterwards.
    Entry gains(const std::string& selector) { return controlGroupEntry(x, 1, "PID", 1, "Gains", selector); }
    TestableVantrelXML x;
};

TEST_F(ControlGroups, CountsAndReadsTypesByIndex) {
    // The text returned here is compared after the successful calls, to show that success neither
    // clears nor replaces an earlier error text.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_ControlGroup(1, "PID", 1), 3);
    EXPECT_EQ(x.iNumberOf_ControlGroup(1, "PID", 2), 0);  // no groups: 0 is a success
    std::string type;
    // Success returns the index that was asked for. Index 2 is the second Gains group, which an
    // address by type cannot reach while the first exists.
    EXPECT_EQ(x.iGetAttribute_ControlGroup(1, "PID", 1, 2, type), 2);
    EXPECT_EQ(type, "Gains");
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(controlGroups(x, 1, "PID", 1), (std::vector<std::string>{"Gains", "Limits", "Gains"}));
}

TEST_F(ControlGroups, IndexOutOfRangeFailsAndLeavesTheTypeAlone) {
    // Control PID/2 exists but has no groups, so even index 0 lies outside its list. Counting the
    // same control succeeds with 0.
    const struct {
        const char* controlType;
        int controlId;
        int index;
    } cases[] = {{"PID", 2, 0}};  // the indexes outside a list: ElementListContract
    for (const auto& c : cases) {
        // The trace names the failing row, here "PID/2 #0".
        SCOPED_TRACE(std::string(c.controlType) + "/" + std::to_string(c.controlId) + " #" + std::to_string(c.index));
        std::string type = "untouched";
        EXPECT_NO_ELEMENT(x, x.iGetAttribute_ControlGroup(1, c.controlType, c.controlId, c.index, type));
        EXPECT_EQ(type, "untouched");
    }
}

// --- Addressing ---------------------------------------------------------

struct Address {
    // Used as the suffix of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    int structureId;
    const char* controlType;
    int controlId;
    const char* groupType;
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const Address& a, std::ostream* os) { *os << a.name; }

// Joins the fixture with the parameter, so each address is tried on a freshly loaded document.
class ControlGroupAddress : public ControlGroups, public ::testing::WithParamInterface<Address> {};

// Every operation fails alike where the structure, the control or the group
// is missing, and none of them changes the document.
TEST_P(ControlGroupAddress, EveryCallFails) {
    const Address& a = GetParam();
    // Edit, delete and add are among the calls, so a lookup that wrongly matched would show up as
    // a difference from this text.
    const std::string before = xmlOf(x);
    std::string first = "untouched", second = "untouched";
    // The lambdas delay the calls until the loop, where each runs under its own trace. They
    // capture by reference, so first and second show whether the failed read wrote to them.
    const std::vector<std::function<int()>> calls = {
        [&] { return x.iNumberOf_ControlGroup_Parameter(a.structureId, a.controlType, a.controlId, a.groupType); },
        [&] {
            return x.iRead_ControlGroup_Parameter(a.structureId, a.controlType, a.controlId, a.groupType, "Name=Kp",
                                                  first, second);
        },
        [&] {
            return x.iEdit_ControlGroup_Parameter(a.structureId, a.controlType, a.controlId, a.groupType, "Name=Kp",
                                                  "1");
        },
        [&] {
            return x.iDelete_ControlGroup_Parameter(a.structureId, a.controlType, a.controlId, a.groupType, "Name=Kp");
        },
        [&] {
            return x.iAdd_ControlGroup_Parameter(a.structureId, a.controlType, a.controlId, a.groupType, "Name=New",
                                                 "1");
        },
        [&] { return x.iDelete_ControlGroup(a.structureId, a.controlType, a.controlId, a.groupType); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The number is the position in the list: 0 counts, 1 reads, 2 edits, 3 deletes an entry,
        // 4 adds one and 5 deletes the group.
        SCOPED_TRACE(i);
        EXPECT_NO_ELEMENT(x, calls[i]());
    }
    EXPECT_EQ(first, "untouched");
    EXPECT_EQ(second, "untouched");
    EXPECT_EQ(xmlOf(x), before);
}

// The first five rows each change one part of the working address 1, PID, 1, Gains. For "pid" the
// structure does hold a control of that type, but its Id is 3, so type and Id together match
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ControlGroupAddress,
                         ::testing::Values(Address{"MissingStructure", 9, "PID", 1, "Gains"},
                                           Address{"MissingControl", 1, "PID", 9, "Gains"},
                                           Address{"ControlTypeOtherCase", 1, "pid", 1, "Gains"},
                                           Address{"GroupTypeOtherCase", 1, "PID", 1, "gains"},
                                           Address{"GroupTypeTrailingBlank", 1, "PID", 1, "Gains "},
                                           // The control and its group exist only in the later
                                           // structure 5; only the first one is searched.
                                           Address{"OnlyInLaterDuplicate", 5, "B", 3, "Flow"}),
                         [](const ::testing::TestParamInfo<Address>& info) { return std::string(info.param.name); });

TEST_F(ControlGroups, GroupLevelOperationsFailForAMissingControl) {
    std::string type;
    // A missing control is a failure, unlike an existing control without groups, whose count is 0.
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ControlGroup(1, "PID", 9));
    EXPECT_NO_ELEMENT(x, x.iGetAttribute_ControlGroup(1, "PID", 9, 0, type));
    EXPECT_NO_ELEMENT(x, x.iAdd_ControlGroup(1, "PID", 9, "Gains"));
    // Structure 5 occurs twice and B/3 is in the later one. Group calls look for the control in
    // the first structure with the Id and do not go on to the next.
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ControlGroup(5, "B", 3));
    EXPECT_NO_ELEMENT(x, x.iAdd_ControlGroup(9, "PID", 1, "Gains"));
}

// --- Entries ------------------------------------------------------------

TEST_F(ControlGroups, TypeAddressedOperationsActOnTheEarlierOfTwoGroups) {
    // Two entries, Kp and Ki: the Kp 9.9 of the second Gains group is not counted in.
    EXPECT_EQ(x.iNumberOf_ControlGroup_Parameter(1, "PID", 1, "Gains"), 2);
    const Entry kp = gains("Name=Kp");
    // Reading one entry returns its position in the group, counted from 0, so 0 is a success here.
    EXPECT_EQ(kp.result, 0);
    EXPECT_EQ(kp.value, "0.8");
    const Entry ki = gains("Name=Ki");
    EXPECT_EQ(ki.result, 1);
    // The selector gave just the name, but the result lists all attributes of the entry that
    // matched.
    EXPECT_EQ(ki.attributes, "Name=Ki,Unit=1/s");
    EXPECT_EQ(ki.value, "0.1");
    // With the wildcard the result is the number of entries, not a position. Entries are joined
    // with ";" in both texts, and the attributes within one entry with ",", so the n-th value
    // belongs to the n-th attribute list.
    const Entry all = gains("*");
    EXPECT_EQ(all.result, 2);
    EXPECT_EQ(all.attributes, "Name=Kp;Name=Ki,Unit=1/s");
    EXPECT_EQ(all.value, "0.8;0.1");
}

TEST_F(ControlGroups, EntryChangesReachTheEarlierGroupAndSurviveReload) {
    const std::string before = leaveForeignErrorText(x);
    // The three results mean different things: edit returns the position of the entry (Ki is 1),
    // add the new number of entries (2 + 1 = 3), and delete the number left (3 - 1 = 2).
    EXPECT_EQ(x.iEdit_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Ki", "0.2"), 1);
    EXPECT_EQ(x.iAdd_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kd,Unit=s", "0.05"), 3);
    EXPECT_EQ(x.iDelete_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp"), 2);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    const auto back = reloaded(x);
    // Both objects are viewed through their common base class, so the same checks run on the
    // changed document and on its reloaded copy.
    for (VantrelXML* doc : {static_cast<VantrelXML*>(&x), static_cast<VantrelXML*>(back.get())}) {
        const Entry all = controlGroupEntry(*doc, 1, "PID", 1, "Gains", "*");
        EXPECT_EQ(all.result, 2);
        // Kp is gone, Ki kept its place and its Unit, and Kd was appended behind it.
        EXPECT_EQ(all.attributes, "Name=Ki,Unit=1/s;Name=Kd,Unit=s");
        EXPECT_EQ(all.value, "0.2;0.05");
        // The neighbouring group must not be touched by changes addressed to Gains.
        EXPECT_EQ(controlGroupEntry(*doc, 1, "PID", 1, "Limits", "Name=Max").value, "10");
    }
    // The later Gains group comes to the front once the earlier one is gone.
    ASSERT_EQ(x.iDelete_ControlGroup(1, "PID", 1, "Gains"), 2);
    // The same selector gave 0.8 before; 9.9 shows that the address now reaches the other group.
    EXPECT_EQ(gains("Name=Kp").value, "9.9");
}

TEST_F(ControlGroups, FailedEntryCallGivesCodeAndText) {
    const std::string before = xmlOf(x);
    Entry e{0, "untouched", "untouched"};
    EXPECT_NO_ELEMENT(x, x.iRead_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kx", e.attributes, e.value));
    EXPECT_EQ(e.attributes, "untouched");
    EXPECT_NO_ELEMENT(x, x.iEdit_ControlGroup_Parameter(1, "PID", 1, "Gains", "*", "1"));  // no wildcard here
    // All attributes in a selector must match. An entry Name=Kp exists, but it has no Unit, so
    // nothing is deleted.
    EXPECT_NO_ELEMENT(x, x.iDelete_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp,Unit=s"));
    EXPECT_NO_ELEMENT(x, x.iDelete_ControlGroup_Parameter(1, "PID", 1, "Gains", ""));
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(ControlGroups, AnEntryThatASavedDocumentCouldNotHoldIsRefused) {
    const std::string before = xmlOf(x);
    leaveForeignErrorText(x);
    // An XML name cannot begin with a digit, so "1st" could not be written as an attribute. The
    // entry is refused before it is stored, unlike a group without a type, which stays in the
    // document although its add fails.
    EXPECT_EQ(x.iAdd_ControlGroup_Parameter(1, "PID", 1, "Gains", "1st=x", "1"), kNotValid);  // no XML name
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(ControlGroups, DeletingEveryEntryLeavesAnEmptyGroup) {
    // Max was the only entry, so 0 entries are left; that is a success, not a failure code.
    ASSERT_EQ(x.iDelete_ControlGroup_Parameter(1, "PID", 1, "Limits", "Name=Max"), 0);
    EXPECT_EQ(x.iNumberOf_ControlGroup_Parameter(1, "PID", 1, "Limits"), 0);
    // Even the wildcard finds nothing in an empty list.
    EXPECT_NO_ELEMENT(x, controlGroupEntry(x, 1, "PID", 1, "Limits", "*").result);
    // An existing group without entries counts 0, and a save and reload keeps it as such.
    EXPECT_EQ(reloaded(x)->iNumberOf_ControlGroup_Parameter(1, "PID", 1, "Limits"), 0);
}

// --- Adding and deleting groups -----------------------------------------

TEST_F(ControlGroups, ANewGroupStartsWithTheDefaultEntry) {
    const std::string before = leaveForeignErrorText(x);
    // PID/2 had no groups before this. The 1 is the success code, not the number of groups.
    EXPECT_EQ(x.iAdd_ControlGroup(1, "PID", 2, "Filter"), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    const auto back = reloaded(x);
    for (VantrelXML* doc : {static_cast<VantrelXML*>(&x), static_cast<VantrelXML*>(back.get())}) {
        EXPECT_EQ(controlGroups(*doc, 1, "PID", 2), (std::vector<std::string>{"Filter"}));
        EXPECT_EQ(doc->iNumberOf_ControlGroup_Parameter(1, "PID", 2, "Filter"), 1);
        const Entry e = controlGroupEntry(*doc, 1, "PID", 2, "Filter", "*");
        // The add puts in one entry by itself, Name=Default with the value 0, so a new group is
        // not empty.
        EXPECT_EQ(e.attributes, "Name=Default");
        EXPECT_EQ(e.value, "0");
    }
}

TEST_F(ControlGroups, AGroupOfAnExistingTypeIsAppendedBehindIt) {
    // The control has four groups after this, yet the result is 1: adding a group reports success,
    // while adding an entry returns the new count.
    ASSERT_EQ(x.iAdd_ControlGroup(1, "PID", 1, "Limits"), 1);
    EXPECT_EQ(controlGroups(x, 1, "PID", 1), (std::vector<std::string>{"Gains", "Limits", "Gains", "Limits"}));
    // The type still names the first Limits group.
    EXPECT_EQ(controlGroupEntry(x, 1, "PID", 1, "Limits", "Name=Max").value, "10");
}

TEST_F(ControlGroups, DeleteRemovesTheFirstGroupOfTheTypeOnly) {
    const std::string before = leaveForeignErrorText(x);
    // Three groups less one leaves 2; each delete returns the number of groups that remain.
    EXPECT_EQ(x.iDelete_ControlGroup(1, "PID", 1, "Gains"), 2);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(controlGroups(x, 1, "PID", 1), (std::vector<std::string>{"Limits", "Gains"}));
    auto back = reloaded(x);
    EXPECT_EQ(controlGroups(*back, 1, "PID", 1), (std::vector<std::string>{"Limits", "Gains"}));
    // The value 9.9 shows that the second Gains group survived and that the first one, with 0.8,
    // was removed.
    EXPECT_EQ(controlGroupEntry(*back, 1, "PID", 1, "Gains", "Name=Kp").value, "9.9");
    EXPECT_EQ(x.iDelete_ControlGroup(1, "PID", 1, "Gains"), 1);
    EXPECT_EQ(x.iDelete_ControlGroup(1, "PID", 1, "Limits"), 0);  // the last: 0 is a success
    EXPECT_EQ(x.iNumberOf_ControlGroup(1, "PID", 1), 0);
    EXPECT_EQ(reloaded(x)->iNumberOf_ControlGroup(1, "PID", 1), 0);
}

TEST_F(ControlGroups, AnInvalidAddFailsWithTheElementTextAndKeepsTheGroup) {
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_ControlGroup(1, "PID", 2, ""), kNotValid);  // a group needs a type text
    // The code says "not valid", but the text is the one for a missing element. A refused entry,
    // in contrast, gets kNotValidText.
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    // The group is stored before validity is reported, so a caller that sees the failure still has
    // the group in the document.
    EXPECT_EQ(x.iNumberOf_ControlGroup(1, "PID", 2), 1);
}

// --- The protected dispatcher -------------------------------------------

TEST_F(ControlGroups, DispatcherRejectsUnknownCodesAndChangesNothing) {
    const std::string before = xmlOf(x);
    // The valid codes run from 1 to 5; 0 and 6 are their immediate neighbours.
    for (int code : {0, 6, -1, 100}) {
        SCOPED_TRACE(code);
        // Set anew for each code. The two texts would make a valid new entry, so a wrong code that
        // was treated as an add would change the document.
        std::string ref1 = "Name=X", ref2 = "1";
        EXPECT_NO_ELEMENT(x, x.iControlGroup_Parameter(code, 1, "PID", 1, "Gains", "Name=Kp", ref1, ref2));
        EXPECT_EQ(ref1, "Name=X");
        EXPECT_EQ(ref2, "1");
    }
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(ControlGroups, DispatcherCodesRouteTheirTexts) {
    // The codes are 1 count, 2 read, 3 edit, 4 delete and 5 add. The calls build on each other:
    // the add brings the group to 3 entries, so the delete after it returns 2.
    std::string ref1, ref2;
    // Code 1 ignores the parameter name.
    EXPECT_EQ(x.iControlGroup_Parameter(1, 1, "PID", 1, "Gains", "not a selector", ref1, ref2), 2);
    // Code 2 fills both references.
    EXPECT_EQ(x.iControlGroup_Parameter(2, 1, "PID", 1, "Gains", "Name=Ki", ref1, ref2), 1);
    EXPECT_EQ(ref1, "Name=Ki,Unit=1/s");
    EXPECT_EQ(ref2, "0.1");
    // Code 3 takes the new value from the second reference and leaves both.
    std::string unused = "kept", value = "0.3";
    EXPECT_EQ(x.iControlGroup_Parameter(3, 1, "PID", 1, "Gains", "Name=Ki", unused, value), 1);
    EXPECT_EQ(unused, "kept");
    EXPECT_EQ(value, "0.3");
    // Code 5 takes attributes and value from the references; the name is unused.
    std::string attributes = "Name=Kd", v = "4";
    EXPECT_EQ(x.iControlGroup_Parameter(5, 1, "PID", 1, "Gains", "Name=Kp", attributes, v), 3);
    EXPECT_EQ(attributes, "Name=Kd");
    // Code 4 removes by the parameter name.
    EXPECT_EQ(x.iControlGroup_Parameter(4, 1, "PID", 1, "Gains", "Name=Kp", unused, unused), 2);
    // The combined outcome: Ki has the value given through code 3, Kd came in through code 5, and
    // Kp went through code 4.
    const Entry all = gains("*");
    EXPECT_EQ(all.attributes, "Name=Ki,Unit=1/s;Name=Kd");
    EXPECT_EQ(all.value, "0.3;4");
}

// --- No document --------------------------------------------------------

TEST(ControlGroupsWithoutDocument, EveryCallNotLoadedNoText) {
    TestableVantrelXML x;
    std::string a = "untouched", b = "untouched";
    const std::vector<std::function<int()>> calls = {
        [&] { return x.iNumberOf_ControlGroup(1, "PID", 1); },
        [&] { return x.iGetAttribute_ControlGroup(1, "PID", 1, 0, a); },
        [&] { return x.iAdd_ControlGroup(1, "PID", 1, "Gains"); },
        [&] { return x.iDelete_ControlGroup(1, "PID", 1, "Gains"); },
        [&] { return x.iNumberOf_ControlGroup_Parameter(1, "PID", 1, "Gains"); },
        [&] { return x.iRead_ControlGroup_Parameter(1, "PID", 1, "Gains", "*", a, b); },
        [&] { return x.iEdit_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp", "1"); },
        [&] { return x.iDelete_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp"); },
        [&] { return x.iAdd_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp", "1"); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i](), kNotLoaded);
        // Unlike a missing element, a missing document is reported by the code alone, and the
        // error text stays empty.
        EXPECT_EQ(x.sGetLastErrormsg(), "");
    }
    // The read calls got a and b by reference and must leave them as they were.
    EXPECT_EQ(a, "untouched");
    EXPECT_EQ(b, "untouched");
}

}  // namespace
