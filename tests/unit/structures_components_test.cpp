// SPDX-License-Identifier: MIT
// Components of a structure: counting, reading by position, adding and
// deleting them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structures_support.h"

namespace {

using namespace structures_test;
using X = TestableVantrelXML;  // the object a table's calls run on

// Checks how VantrelXML counts, reads, adds and deletes the components of a structure, where a
// component is found by its exact type text and Id and the first match wins. The tests compare the
// returned number, the last error text and the component list as "Type/Id", and several repeat
// this on a reloaded copy. When two components look alike, the number of groups inside them or the
// label of a group tells which one was reached. The fixture class loads tool.xml before each test,
// other tests load special files, and the last group of tests loads nothing.
class Components : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

TEST_F(Components, CountsComponentsOfEveryType) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_Component(1), 2);
    EXPECT_EQ(x.iNumberOf_Component(2), 0);  // an empty block is a success
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // Structure 2 exists without components and answers 0, while structure 3 does not exist and is
    // an error. Callers must therefore not treat 0 and a negative number alike.
    EXPECT_EQ(x.iNumberOf_Component(3), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

TEST_F(Components, ReadsTypeAndIdByPosition) {
    const std::string before = leaveForeignErrorText(x);
    std::string type;
    int id = 0;
    EXPECT_EQ(x.iGetAttribute_Component(1, 0, type, id), 1);
    EXPECT_EQ(type, "Valve");
    EXPECT_EQ(id, 3);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(components(x, 1), (std::vector<std::string>{"Valve/3", "Pump/4"}));
}

TEST_F(Components, PositionOutOfRangeFailsAndLeavesBothOutArgumentsAlone) {
    const struct {
        int structureId;
        int index;
    } cases[] = {{2, 0}, {3, 0}};  // the indexes outside a list: ElementListContract
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "structure " << c.structureId << " index " << c.index);
        leaveForeignErrorText(x);
        std::string type = "kept";
        int id = 99;
        EXPECT_EQ(x.iGetAttribute_Component(c.structureId, c.index, type, id), kNoElement);
        EXPECT_EQ(type, "kept");
        EXPECT_EQ(id, 99);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
}

TEST(ComponentIds, IdTextsReadAsAtoiAndIdZeroMatchesExactly) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    // The file loads as not valid but can be read. The Id texts "  3", "8mm" and "x" give 3, 8 and
    // 0, since reading stops at the first character that is no digit and yields 0 if there was
    // none.
    EXPECT_EQ(components(x, 1), (std::vector<std::string>{"Valve/3", "Valve/8", "Valve/0"}));
    const struct {
        int id;
        const char* label;  // of the component's group (Curve, 1), or of its first Curve
    } cases[] = {
        {3, "valve three, curve six"},  // "  3"
        {8, "valve eight"},             // "8mm"
        {0, "valve zero"},              // "x": no digits
        {1, "error -10004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Group Id 0 takes the first Curve of the component, whatever its Id, so one call can
        // identify each of the three valves by its label.
        EXPECT_EQ(componentGroupLabel(x, 1, "Valve", c.id, "Curve", 0), c.label);
    }
}

TEST_F(Components, ComponentIdZeroIsNoWildcard) {
    leaveForeignErrorText(x);
    // Valve 3 is present, so a component Id treated like a group Id, where 0 takes the first of
    // the type, would find it here. The delete below would then remove it.
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 0), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(x.iDelete_Component(1, "Valve", 0), kNoElement);
    EXPECT_EQ(x.iNumberOf_Component(1), 2);
}

TEST(ComponentTypes, TypeTextsMatchWholeAndCaseSensitive) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "type-texts.xml"), 1);
    // The expected number serves two purposes: a group count of 2 or 1 tells "Valve" from "Valve
    // ", and a negative value stands for no match.
    const struct {
        const char* type;
        int groups;  // of the component reached
    } cases[] = {
        {"Valve", 2},   // not the earlier "Valve "
        {"Valve ", 1},  // the trailing blank is part of the text
        {"valve", kNoElement}, {"VALVE", kNoElement}, {" Valve", kNoElement}, {"Val", kNoElement}, {"", kNoElement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.type + "]");
        EXPECT_EQ(x.iNumberOf_ComponentGroup(1, c.type, 1), c.groups);
    }
    EXPECT_EQ(x.iDelete_Component(1, "valve", 1), kNoElement);
    EXPECT_EQ(x.iNumberOf_Component(1), 2);
}

TEST(ComponentDuplicates, OnlyFirstOfEqualPairUntilItGoes) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "duplicates.xml"), 1);
    EXPECT_EQ(components(x, 1), (std::vector<std::string>{"Valve/3", "Valve/3"}));
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), 5);
    ASSERT_EQ(x.iDelete_Component(1, "Valve", 3), 1);
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), 1);
    EXPECT_EQ(componentGroupLabel(x, 1, "Valve", 3, "Curve", 3), "second valve");
}

// --- Deleting -------------------------------------------------------------------

TEST_F(Components, DeletingTakesTheGroupsAlongAndSurvivesReload) {
    const std::string before = leaveForeignErrorText(x);
    // A delete answers with the number of components left in the structure. Here only the pump
    // remains, which gives 1.
    EXPECT_EQ(x.iDelete_Component(1, "Valve", 3), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    auto back = reloaded(x);
    EXPECT_EQ(components(*back, 1), (std::vector<std::string>{"Pump/4"}));
    EXPECT_EQ(back->iNumberOf_ComponentGroup(1, "Valve", 3), kNoElement);
    EXPECT_EQ(back->iNumberOf_SystemGroup(1), 3);         // the system groups stay
    EXPECT_EQ(back->iDelete_Component(1, "Pump", 4), 0);  // the last one: 0 is a success
}

TEST_F(Components, FailedDeletesChangeNothing) {
    // The whole document is compared at the end, so a delete that hit a wrong element would be
    // found even if it returned the expected code.
    const std::string before = xmlOf(x);
    const struct {
        int structureId;
        const char* type;
        int id;
    } cases[] = {
        {1, "Valve", 4},     // the Id of the pump
        {1, "Pump", 3},      // the Id of the valve
        {1, "OnlyHere", 9},  // only in the second structure 1
        {2, "Valve", 3},    {3, "Valve", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.structureId << " " << c.type << " " << c.id);
        // Each row starts from a planted text, because kNoElementText left by the row before would
        // otherwise hide a call that sets none.
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iDelete_Component(c.structureId, c.type, c.id), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(xmlOf(x), before);
}

// --- Adding ---------------------------------------------------------------------

TEST_F(Components, AddedComponentComesLastWithoutGroups) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_Component(1, "Valve", 7), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The tag closes itself, which shows that a new component has no content. A new component
    // group differs in this, as it starts with a default entry.
    EXPECT_NE(structureElement(xmlOf(x), 0).find("<Vantrel:Component Id=\"7\" TypeOfComponent=\"Valve\"/>"),
              std::string::npos);
    auto back = reloaded(x);
    std::string type;
    int id = 0;
    // Position 2 is the last of three, behind the two loaded components. The new valve is not
    // placed next to the existing one.
    EXPECT_EQ(back->iGetAttribute_Component(1, 2, type, id), 1);
    EXPECT_EQ(type, "Valve");
    EXPECT_EQ(id, 7);
    EXPECT_EQ(back->iNumberOf_ComponentGroup(1, "Valve", 7), 0);
}

TEST_F(Components, AddsIntoAStructureWithoutComponents) {
    // Negative Ids are accepted, and the minus sign survives the reload.
    EXPECT_EQ(x.iAdd_Component(2, "Pump", -1), 1);
    auto back = reloaded(x);
    EXPECT_EQ(components(*back, 2), (std::vector<std::string>{"Pump/-1"}));
}

TEST_F(Components, SamePairTwiceDeleteTakesEarlier) {
    ASSERT_EQ(x.iAdd_Component(1, "Valve", 3), 1);
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), 3);  // still the loaded one
    EXPECT_EQ(x.iDelete_Component(1, "Valve", 3), 2);
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), 0);  // the added one
    EXPECT_EQ(components(x, 1), (std::vector<std::string>{"Pump/4", "Valve/3"}));
}

TEST_F(Components, AddToAMissingStructureKeepsThePreviousErrorText) {
    const std::string xml = xmlOf(x);
    const std::string before = leaveForeignErrorText(x);
    // This failure answers kNoElement without setting the text, whereas iAdd_ComponentGroup sets
    // it for a missing component. After a failed add only the returned number is reliable.
    EXPECT_EQ(x.iAdd_Component(3, "Valve", 7), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(xmlOf(x), xml);
}

TEST_F(Components, AnInvalidNewComponentFailsTheAddButStays) {
    EXPECT_EQ(x.iAdd_Component(1, "", 7), kNotValid);  // an empty type text is not valid
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    // The component stays in place after the failed add and is listed with an empty type as "/7".
    // A caller that wants it gone has to remove it.
    EXPECT_EQ(components(x, 1), (std::vector<std::string>{"Valve/3", "Pump/4", "/7"}));
}

TEST(ComponentAdd, OnlyTheNewComponentIsTestedNotTheBlock) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    // The block of structure 1 is not valid ("4x", "8mm"), yet a sound new
    // component is a success; a system group added there is not.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_Component(1, "Pump", 2), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The same structure refuses this one because the test after adding a system group covers the
    // whole block, including Id texts that were there before the call.
    EXPECT_EQ(x.iAdd_SystemGroup(1, "T", 9), kNotValid);
}

// --- The loaded flag --------------------------------------------------------------

class ComponentsNotLoaded : public ::testing::TestWithParam<NamedCall> {};

TEST_P(ComponentsNotLoaded, NotLoaded) {
    TestableVantrelXML x;
    x.iAdd_SystemStructure(1);  // a structure that the flag test hides
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(GetParam().call(x), kNotLoaded);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

INSTANTIATE_TEST_SUITE_P(Each, ComponentsNotLoaded,
                         ::testing::Values(NamedCall{"NumberOf", [](X& x) { return x.iNumberOf_Component(1); }},
                                           NamedCall{"GetAttribute",
                                                     [](X& x) {
                                                         std::string t;
                                                         int id = 0;
                                                         return x.iGetAttribute_Component(1, 0, t, id);
                                                     }},
                                           NamedCall{"Add", [](X& x) { return x.iAdd_Component(1, "Valve", 1); }},
                                           NamedCall{"Delete",
                                                     [](X& x) { return x.iDelete_Component(1, "Valve", 1); }}),
                         callName);

}  // namespace
