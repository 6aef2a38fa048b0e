// SPDX-License-Identifier: MIT
// Results: the result list of a structure lives in an optional sequence
// record of its result block; counting, reading by index across structures
// that share an Id, adding (which makes the record on demand) and deleting,
// and keeping the changes through a save and reload.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "blocks_support.h"

namespace {

using namespace blocks_test;

// Structure 1: Pressure/1 (with groups), Pressure/2, Flow/1. Structure 2:
// no sequence record. Structure 3 twice: A/1, then B/1 to B/3. Structure 4
// twice: first without a record, then C/1 to C/3.
class Results : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(loadFixture(x, "results.xml"), 1); }
    TestableVantrelXML x;
};

TEST_F(Results, CountsTheResultsOfTheFirstStructureWithTheId) {
    const struct {
        int structureId;
        int expected;
    } cases[] = {{1, 3}, {3, 1}, {2, kNoElement}, {4, kNoElement}, {9, kNoElement}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.structureId);
        const std::string before = leaveForeignErrorText(x);
        EXPECT_EQ(x.iNumberOf_Result(c.structureId), c.expected);
        // Without a sequence record the count fails instead of answering 0.
        EXPECT_EQ(x.sGetLastErrormsg(), c.expected < 0 ? kNoElementText : before);
    }
}

// --- Reading by index ---------------------------------------------------

struct IndexCase {
    const char* name;
    int structureId;
    int index;
    int expected;
    const char* type;
    int id;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class ResultByIndex : public Results, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(ResultByIndex, WalksOverDuplicates) {
    const IndexCase& c = GetParam();
    const std::string before = leaveForeignErrorText(x);
    std::string type = "untouched";
    int id = -99;
    EXPECT_EQ(x.iGetAttribute_Result(c.structureId, c.index, type, id), c.expected);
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

INSTANTIATE_TEST_SUITE_P(Cases, ResultByIndex,
                         ::testing::Values(IndexCase{"FirstResultGivesZero", 1, 0, 0, "Pressure", 1},
                                           IndexCase{"LastResult", 1, 2, 2, "Flow", 1},
                                           IndexCase{"PastTheLast", 1, 3, kNoElement, "", 0},
                                           IndexCase{"NegativeIndex", 1, -1, kNoElement, "", 0},
                                           IndexCase{"FirstDuplicateStructure", 3, 0, 0, "A", 1},
                                           IndexCase{"IndexKeptInLaterDuplicate", 3, 2, 2, "B", 3},
                                           IndexCase{"PastEveryDuplicate", 3, 3, kNoElement, "", 0},
                                           // The first structure 4 has no result list, which ends
                                           // the walk before the later one with three results.
                                           IndexCase{"FirstWithoutListEnds", 4, 0, kNoElement, "", 0},
                                           IndexCase{"NoResultList", 2, 0, kNoElement, "", 0},
                                           IndexCase{"MissingStructure", 9, 0, kNoElement, "", 0}),
                         [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(ResultIds, IdTextsReadAsAtoiReadsThem) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "odd-ids.xml"), kNotValid);
    EXPECT_EQ(results(x, 2), (std::vector<std::string>{"Second/1", "Flow/7"}));  // " 02" and "7b"
    EXPECT_EQ(results(x, 0), (std::vector<std::string>{"Third/1"}));             // "x"
    EXPECT_EQ(x.iDelete_Result(2, "Flow", 7), 1);
    EXPECT_EQ(results(x, 2), (std::vector<std::string>{"Second/1"}));
}

// --- The sequence record ------------------------------------------------

TEST_F(Results, TheFirstAddMakesTheResultListAndTheLastDeleteEmptiesIt) {
    EXPECT_NO_ELEMENT(x, x.iNumberOf_Result(2));
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_Result(2, "Temperature", 4), 1);  // record and result in one call
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(x.iNumberOf_Result(2), 1);
    EXPECT_EQ(results(x, 2), (std::vector<std::string>{"Temperature/4"}));
    EXPECT_EQ(results(*reloaded(x), 2), (std::vector<std::string>{"Temperature/4"}));

    EXPECT_EQ(x.iDelete_Result(2, "Temperature", 4), 0);
    EXPECT_EQ(x.iNumberOf_Result(2), 0);  // the emptied record stays
    EXPECT_NO_ELEMENT(x, x.iDelete_Result(2, "Temperature", 4));
    // An empty record writes nothing, so it reads back as absent.
    EXPECT_EQ(reloaded(x)->iNumberOf_Result(2), kNoElement);
}

TEST_F(Results, AddMakesTheRecordInTheFirstStructureWithTheId) {
    EXPECT_EQ(x.iAdd_Result(4, "D", 1), 1);
    EXPECT_EQ(x.iNumberOf_Result(4), 1);
    EXPECT_EQ(results(x, 4), (std::vector<std::string>{"D/1", "C/2", "C/3"}));  // indexes 1, 2 from the later one
    EXPECT_NO_ELEMENT(x, x.iAdd_Result(9, "D", 1));
}

TEST_F(Results, ANewResultHasTheIdTextAndNoGroupList) {
    ASSERT_EQ(x.iAdd_Result(1, "Temperature", -5), 1);
    const std::string xml = xmlOf(x);
    EXPECT_NE(xml.find("<Vantrel:Result Id=\"-5\" TypeOfResult=\"Temperature\"/>"), std::string::npos) << xml;
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ResultGroup(1, "Temperature", -5));
    auto back = reloaded(x);
    EXPECT_EQ(results(*back, 1), (std::vector<std::string>{"Pressure/1", "Pressure/2", "Flow/1", "Temperature/-5"}));
    EXPECT_EQ(back->iNumberOf_ResultGroup(1, "Temperature", -5), kNoElement);
}

TEST_F(Results, InvalidAddFailsButKeepsResult) {
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_Result(2, "", 1), kNotValid);  // a result needs a type text
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(x.iNumberOf_Result(2), 1);
}

// --- Deleting -----------------------------------------------------------

TEST_F(Results, DeleteRemovesTheResultWithItsGroups) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iDelete_Result(1, "Pressure", 1), 2);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ResultGroup(1, "Pressure", 1));
    auto back = reloaded(x);
    EXPECT_EQ(results(*back, 1), (std::vector<std::string>{"Pressure/2", "Flow/1"}));
    EXPECT_EQ(back->iNumberOf_ResultGroup(1, "Pressure", 1), kNoElement);
}

TEST_F(Results, DuplicatesAreAddedAndTheEarlierIsDeleted) {
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Flow", 1, "Marker", 1), 1);  // on the existing Flow/1
    ASSERT_EQ(x.iAdd_Result(1, "Flow", 1), 1);
    EXPECT_EQ(results(x, 1), (std::vector<std::string>{"Pressure/1", "Pressure/2", "Flow/1", "Flow/1"}));
    EXPECT_EQ(x.iDelete_Result(1, "Flow", 1), 3);
    // The one left is the new one, without groups.
    EXPECT_NO_ELEMENT(x, x.iNumberOf_ResultGroup(1, "Flow", 1));
}

TEST_F(Results, DeleteWithoutAMatchChangesNothing) {
    const std::string before = xmlOf(x);
    EXPECT_NO_ELEMENT(x, x.iDelete_Result(1, "Pressure", 3));
    EXPECT_NO_ELEMENT(x, x.iDelete_Result(1, "pressure", 1));  // exact type text
    EXPECT_NO_ELEMENT(x, x.iDelete_Result(3, "B", 1));         // only in the later structure 3
    EXPECT_NO_ELEMENT(x, x.iDelete_Result(2, "Pressure", 1));  // no result list
    EXPECT_NO_ELEMENT(x, x.iDelete_Result(9, "Pressure", 1));
    EXPECT_EQ(xmlOf(x), before);
}

// --- No document --------------------------------------------------------

TEST(ResultsWithoutDocument, EveryCallNotLoadedNoText) {
    TestableVantrelXML x;
    std::string type = "untouched";
    int id = -99;
    const std::vector<std::function<int()>> calls = {
        [&] { return x.iNumberOf_Result(1); },
        [&] { return x.iGetAttribute_Result(1, 0, type, id); },
        [&] { return x.iAdd_Result(1, "Pressure", 1); },
        [&] { return x.iDelete_Result(1, "Pressure", 1); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i](), kNotLoaded);
        EXPECT_EQ(x.sGetLastErrormsg(), "");
    }
    EXPECT_EQ(type, "untouched");
    EXPECT_EQ(id, -99);
}

}  // namespace
