// SPDX-License-Identifier: MIT
// Controls: counting (all, or of one type), reading by index across
// structures that share an Id, adding and deleting, and keeping the changes
// through a save and reload.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "blocks_support.h"

namespace {

using namespace blocks_test;

class Controls : public ::testing::Test {
protected:
    // The tests rely on these controls: PID/1, PID/2, pid/3 and "PID "/4 in structure 1, two
    // structures with Id 5, and a structure 6 whose control block is empty.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "controls.xml"), 1); }
    TestableVantrelXML x;
};

// --- Counting -----------------------------------------------------------

struct CountCase {
    const char* name;
    int structureId;
    // Chooses the overload. A separate flag is needed because an empty type is itself a case to
    // test and so cannot stand for "no type given".
    bool byType;
    const char* type;
    // A count from 0 up, or a negative failure code; the test decides by the sign which error text
    // to expect.
    int expected;
};

// Makes GoogleTest print the case name in its messages instead of the bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class ControlCount : public Controls, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ControlCount, CountsFirstStructure) {
    const CountCase& c = GetParam();
    // The text that must still be there after a successful count, even when that count is 0.
    const std::string before = leaveForeignErrorText(x);
    const int result = c.byType ? x.iNumberOf_Control(c.structureId, c.type) : x.iNumberOf_Control(c.structureId);
    EXPECT_EQ(result, c.expected);
    // A count, 0 included, is a success and leaves the text alone.
    EXPECT_EQ(x.sGetLastErrormsg(), c.expected < 0 ? kNoElementText : before);
}

// Types are compared exactly: of PID, PID, pid and "PID " in structure 1, "PID" matches 2, and
// "pid" and "PID " match 1 each. Structure 5 is there twice with 2 and 5 controls, but the count
// is 2, not 7, and type B gives 0 because it occurs in the later one. A missing structure is a
// failure, not 0.
INSTANTIATE_TEST_SUITE_P(Cases, ControlCount,
                         ::testing::Values(CountCase{"AllOfStructure1", 1, false, "", 4},
                                           CountCase{"ExactType", 1, true, "PID", 2},
                                           CountCase{"LowerCaseTypeIsAnother", 1, true, "pid", 1},
                                           CountCase{"TrailingBlankIsAnother", 1, true, "PID ", 1},
                                           CountCase{"EmptyTypeCountsAll", 1, true, "", 4},
                                           CountCase{"NoControlOfTheTypeIsZero", 1, true, "PI", 0},
                                           CountCase{"OnlyFirstDuplicate", 5, false, "", 2},
                                           CountCase{"TypeOnlyInLater", 5, true, "B", 0},
                                           CountCase{"EmptyControlBlock", 6, false, "", 0},
                                           CountCase{"EmptyControlBlockByType", 6, true, "PID", 0},
                                           CountCase{"MissingStructure", 9, false, "", kNoElement},
                                           CountCase{"MissingStructureByType", 9, true, "PID", kNoElement}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// --- Reading by index ---------------------------------------------------

struct IndexCase {
    const char* name;
    int structureId;
    int index;
    int expected;  // the index, or the failure
    // Type and Id are compared only in cases that expect success; the failure cases just fill
    // these fields.
    const char* type;
    int id;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class ControlByIndex : public Controls, public ::testing::WithParamInterface<IndexCase> {};

// If the first structure with the Id has no control at the index, later ones with the same Id are
// tried with the same index, without subtracting the controls passed over. In structure 5 index 1
// gives A/2 from the first, while index 3 gives B/4, the fourth control of the later one. Index 5
// is past the end of both and fails.
TEST_P(ControlByIndex, TriesLaterDuplicates) {
    const IndexCase& c = GetParam();
    const std::string before = leaveForeignErrorText(x);
    std::string type = "untouched";
    // No control in the fixture has this Id, so a failed call that wrote to it would be noticed.
    int id = -99;
    EXPECT_EQ(x.iGetAttribute_Control(c.structureId, c.index, type, id), c.expected);
    // Index 0 is a success, so the test is for 0 or above, not for a nonzero result.
    if (c.expected >= 0) {
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(x.sGetLastErrormsg(), before);
    } else {
        EXPECT_EQ(type, "untouched");
        EXPECT_EQ(id, -99);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
}

// Structure 5 is there twice, with the controls A/1, A/2 and then B/1 to B/5.
INSTANTIATE_TEST_SUITE_P(Cases, ControlByIndex,
                         ::testing::Values(IndexCase{"FirstControlGivesZero", 1, 0, 0, "PID", 1},
                                           IndexCase{"TypeTextUnchanged", 1, 3, 3, "PID ", 4},
                                           IndexCase{"PastLastOfOnlyStructure", 1, 4, kNoElement, "", 0},
                                           IndexCase{"NegativeIndex", 1, -1, kNoElement, "", 0},
                                           IndexCase{"FirstDuplicateStructure", 5, 1, 1, "A", 2},
                                           IndexCase{"IndexKeptInLater", 5, 3, 3, "B", 4},
                                           IndexCase{"LastOfTheLaterDuplicate", 5, 4, 4, "B", 5},
                                           IndexCase{"PastEveryDuplicate", 5, 5, kNoElement, "", 0},
                                           IndexCase{"EmptyControlBlock", 6, 0, kNoElement, "", 0},
                                           IndexCase{"MissingStructure", 9, 0, kNoElement, "", 0}),
                         [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(ControlIds, IdTextsReadAsAtoiReadsThem) {
    TestableVantrelXML x;
    // The result reports the invalid Ids, but the document stays loaded and the calls below work
    // on it.
    ASSERT_EQ(loadFixture(x, "odd-ids.xml"), kNotValid);                            // "12abc" and "x" are no integers
    EXPECT_EQ(controls(x, 2), (std::vector<std::string>{"Second/1", "Valve/12"}));  // " 02"
    EXPECT_EQ(controls(x, 0), (std::vector<std::string>{"Third/1"}));               // "x"
    // The count compares the type alone, so the odd Id text plays no part here.
    EXPECT_EQ(x.iNumberOf_Control(2, "Valve"), 1);
    // Two controls less one leaves 1. The Id is compared as a number, so 12 matches the text
    // "12abc".
    EXPECT_EQ(x.iDelete_Control(2, "Valve", 12), 1);  // "12abc" is found by 12
    EXPECT_EQ(controls(x, 2), (std::vector<std::string>{"Second/1"}));
}

// --- Deleting -----------------------------------------------------------

TEST_F(Controls, DeleteRemovesTheFirstMatchAndKeepsTheOrder) {
    const std::string before = leaveForeignErrorText(x);
    // Four controls less one: a delete returns the number that remain in the structure.
    EXPECT_EQ(x.iDelete_Control(1, "PID", 1), 3);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(controls(x, 1), (std::vector<std::string>{"PID/2", "pid/3", "PID /4"}));
    // Its groups went with it.
    EXPECT_EQ(x.iNumberOf_ControlGroup(1, "PID", 1), kNoElement);
    // The checks are repeated on a reloaded copy, to show that the saved text lost the control and
    // its groups too.
    auto back = reloaded(x);
    EXPECT_EQ(controls(*back, 1), (std::vector<std::string>{"PID/2", "pid/3", "PID /4"}));
    EXPECT_EQ(back->iNumberOf_ControlGroup(1, "PID", 1), kNoElement);
}

TEST_F(Controls, DeleteWithoutAMatchChangesNothing) {
    // Compared after all six failed deletes, so a change made by one of them would show.
    const std::string before = xmlOf(x);
    EXPECT_NO_ELEMENT(x, x.iDelete_Control(1, "PID", 9));
    // "pid" is there with Id 3, and "PID " with Id 4, so in this call and the next the type exists
    // but not together with Id 1.
    EXPECT_NO_ELEMENT(x, x.iDelete_Control(1, "pid", 1));   // type and Id must both match
    EXPECT_NO_ELEMENT(x, x.iDelete_Control(1, "PID ", 1));  // exact type text
    EXPECT_NO_ELEMENT(x, x.iDelete_Control(5, "B", 3));     // only in the later structure 5
    EXPECT_NO_ELEMENT(x, x.iDelete_Control(6, "PID", 1));   // empty list
    EXPECT_NO_ELEMENT(x, x.iDelete_Control(9, "PID", 1));   // no structure
    EXPECT_EQ(xmlOf(x), before);
}

TEST_F(Controls, DeletingTheOnlyControlReturnsZero) {
    // Structure 6 starts with an empty control block, so this is its only control.
    ASSERT_EQ(x.iAdd_Control(6, "Valve", 1), 1);
    const std::string before = leaveForeignErrorText(x);
    // 0 controls remain, and that is a success: failures are negative.
    EXPECT_EQ(x.iDelete_Control(6, "Valve", 1), 0);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(x.iNumberOf_Control(6), 0);
    EXPECT_EQ(reloaded(x)->iNumberOf_Control(6), 0);
}

// --- Adding -------------------------------------------------------------

TEST_F(Controls, AddAppendsAControlWithThePlainIdTextAndNoGroups) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_Control(6, "Valve", 7), 1);
    // Both adds return 1, although the structure holds two controls after the second: the result
    // is a success code, not a count. Negative Ids are accepted.
    EXPECT_EQ(x.iAdd_Control(6, "Pump", -12), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The controls went into the structure with Id 6; the 3 here picks the element by position,
    // not by Id.
    const std::string xml = structures_test::structureElement(xmlOf(x), 3);
    // The tag closes itself: a new control has no groups, unlike a new control group, which starts
    // with a default entry.
    EXPECT_NE(xml.find("<Vantrel:Control Id=\"7\" TypeOfControl=\"Valve\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Vantrel:Control Id=\"-12\" TypeOfControl=\"Pump\"/>"), std::string::npos) << xml;
    auto back = reloaded(x);
    EXPECT_EQ(controls(*back, 6), (std::vector<std::string>{"Valve/7", "Pump/-12"}));
    // The control exists without groups, so the count is 0; a missing control would give
    // kNoElement.
    EXPECT_EQ(back->iNumberOf_ControlGroup(6, "Valve", 7), 0);
}

TEST_F(Controls, AddGoesToTheFirstStructureWithTheId) {
    EXPECT_EQ(x.iAdd_Control(5, "C", 1), 1);
    // Two controls plus the new one, counted in the first structure 5 alone.
    EXPECT_EQ(x.iNumberOf_Control(5), 3);
    // Reading by index goes on to the later structure where the first one ends. The first now
    // fills indexes 0 to 2, so C/1 hides B/3, and indexes 3 and 4 still give B/4 and B/5.
    EXPECT_EQ(controls(x, 5), (std::vector<std::string>{"A/1", "A/2", "C/1", "B/4", "B/5"}));
    EXPECT_NO_ELEMENT(x, x.iAdd_Control(9, "C", 1));
}

TEST_F(Controls, AddingTwiceGivesTwoAndDeleteRemovesTheEarlier) {
    ASSERT_EQ(x.iAdd_Control(6, "Valve", 3), 1);
    ASSERT_EQ(x.iAdd_ControlGroup(6, "Valve", 3, "Marker"), 1);  // reaches the earlier one only
    // Type and Id need not be unique: a second Valve/3 is accepted and appended.
    ASSERT_EQ(x.iAdd_Control(6, "Valve", 3), 1);
    EXPECT_EQ(controls(x, 6), (std::vector<std::string>{"Valve/3", "Valve/3"}));
    // The marker group tells the two equal controls apart. With one control left and no groups on
    // it, the earlier one must have been removed.
    EXPECT_EQ(x.iDelete_Control(6, "Valve", 3), 1);
    EXPECT_EQ(x.iNumberOf_ControlGroup(6, "Valve", 3), 0);  // the later one, without the marker
    EXPECT_EQ(reloaded(x)->iNumberOf_ControlGroup(6, "Valve", 3), 0);
}

TEST_F(Controls, AnInvalidAddFailsWithTheElementTextAndKeepsTheControl) {
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_Control(6, "", 1), kNotValid);  // a control needs a type text
    // The text is the one for a missing element, although the code is kNotValid.
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    // The control is appended before validity is reported, so the failed add still leaves one
    // control, shown below as "/1": an empty type, then the Id.
    EXPECT_EQ(x.iNumberOf_Control(6), 1);
    EXPECT_EQ(controls(x, 6), (std::vector<std::string>{"/1"}));
}

TEST(ControlAdd, AControlBlockThatWasNotValidFailsTheAdd) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "odd-ids.xml"), kNotValid);
    leaveForeignErrorText(x);
    // Structure 2 already holds the control "12abc", so its block is not valid.
    EXPECT_EQ(x.iAdd_Control(2, "Pump", 1), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    // Pump/1 has a type and a proper Id and was stored; the failure code speaks of the whole
    // control block, not of the new control.
    EXPECT_EQ(controls(x, 2), (std::vector<std::string>{"Second/1", "Valve/12", "Pump/1"}));
}

// --- No document --------------------------------------------------------

TEST(ControlsWithoutDocument, EveryCallNotLoadedNoText) {
    TestableVantrelXML x;
    std::string type = "untouched";
    int id = -99;
    // Both overloads of the count are listed, since each has to notice by itself that nothing is
    // loaded.
    const std::vector<std::function<int()>> calls = {
        [&] { return x.iNumberOf_Control(1); },
        [&] { return x.iNumberOf_Control(1, "PID"); },
        [&] { return x.iGetAttribute_Control(1, 0, type, id); },
        [&] { return x.iAdd_Control(1, "PID", 1); },
        [&] { return x.iDelete_Control(1, "PID", 1); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i](), kNotLoaded);
        // The missing document is reported by the code alone; no error text is set.
        EXPECT_EQ(x.sGetLastErrormsg(), "");
    }
    EXPECT_EQ(type, "untouched");
    EXPECT_EQ(id, -99);
}

}  // namespace
