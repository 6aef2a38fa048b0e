// SPDX-License-Identifier: MIT
// Component groups: counting, reading by position, adding and deleting, with
// group Id 0 standing for the first group of a type.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "structures_support.h"

namespace {

using namespace structures_test;
using X = TestableVantrelXML;  // the object a table's calls run on

// Runs the component group calls of VantrelXML on XML fixtures and checks the returned number, the
// last error text and the resulting groups, listed as "Type/Id" in document order. Many tests
// first plant an error text with leaveForeignErrorText, so that a success can be seen to keep it
// and a failed lookup to replace it. The fixture class loads tool.xml anew for each test, so a
// test may change its object freely, while tests on other files build their own object. Changes
// are often checked a second time on a reloaded copy, which shows that they reached the XML and
// not just the object. The not-loaded cases at the end skip the loading step on purpose.
class ComponentGroups : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so a fixture that fails to load
    // shows up as one failure here and not as a series of misleading ones.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

// Component (Valve, 3) of structure 1 in tool.xml holds (Curve, 3),
// (Curve, 5) and (Data, 1).
std::vector<std::string> valveGroups(VantrelXML& x) { return componentGroups(x, 1, "Valve", 3); }

// The ways of naming a component that the first structure 1 of tool.xml
// does not hold.
struct MissingComponent {
    int structureId;
    const char* type;
    int id;
};
// The count, read, delete and add tests all loop over this table and expect kNoElement for each
// row, so a row must never name something the first structure 1 holds. The rows are near misses:
// (Valve, 4) joins a real type with the Id of another component, which would catch a lookup that
// compared only one of the two.
const MissingComponent kMissingComponents[] = {
    {1, "Valve", 4},     // the Id of the pump
    {1, "valve", 3},     // letter case
    {1, "Valve ", 3},    // trailing blank
    {1, "OnlyHere", 9},  // only in the second structure 1
    {3, "Valve", 3},     // no such structure
};

TEST_F(ComponentGroups, CountsGroupsOfEveryType) {
    const std::string before = leaveForeignErrorText(x);
    // The count spans all types: two Curve groups and one Data group give 3.
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), 3);
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Pump", 4), 0);  // no groups is a success
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    for (const auto& c : kMissingComponents) {
        SCOPED_TRACE(testing::Message() << c.structureId << " [" << c.type << "] " << c.id);
        // The text is planted anew in each round. Otherwise the kNoElementText left by the
        // previous row would satisfy the check below even if this call had set nothing.
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iNumberOf_ComponentGroup(c.structureId, c.type, c.id), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
}

TEST_F(ComponentGroups, ReadsTypeAndIdByPosition) {
    const std::string before = leaveForeignErrorText(x);
    std::string type;
    int id = 0;
    // Positions start at 0 and run over all groups whatever their type, so 1 is the second group,
    // (Curve, 5), and 2 is (Data, 1).
    EXPECT_EQ(x.iGetAttribute_ComponentGroup(1, "Valve", 3, 1, type, id), 1);
    EXPECT_EQ(type, "Curve");
    EXPECT_EQ(id, 5);
    std::string shortType;
    EXPECT_EQ(x.iGetAttribute_ComponentGroup(1, "Valve", 3, 2, shortType), 1);  // the type alone
    EXPECT_EQ(shortType, "Data");
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(valveGroups(x), (std::vector<std::string>{"Curve/3", "Curve/5", "Data/1"}));
}

TEST_F(ComponentGroups, OutOfRangeLeavesOutArguments) {
    // The read of type and Id outside a list: ElementListContract. The
    // read of the type alone fails the same way.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        leaveForeignErrorText(x);
        std::string type = "kept";
        EXPECT_EQ(x.iGetAttribute_ComponentGroup(1, "Valve", 3, index, type), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
        EXPECT_EQ(type, "kept");
    }
    std::string type = "kept";
    EXPECT_EQ(x.iGetAttribute_ComponentGroup(1, "Pump", 4, 0, type), kNoElement);
    for (const auto& c : kMissingComponents) {
        SCOPED_TRACE(testing::Message() << c.structureId << " [" << c.type << "] " << c.id);
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iGetAttribute_ComponentGroup(c.structureId, c.type, c.id, 0, type), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(type, "kept");
}

TEST(ComponentGroupIds, IdTextsReadAsAtoi) {
    TestableVantrelXML x;
    // The answer kNotValid is expected here and does not stop the test: the document counts as
    // loaded all the same, and the calls below work on it.
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    EXPECT_EQ(componentGroups(x, 1, "Valve", 3), (std::vector<std::string>{"Curve/6", "Curve/9", "Curve/-2"}));
    // The label identifies which group was reached, and a lookup that finds nothing comes back as
    // the text "error -10004". The row with Id 0 lands on " 6" because that group comes first,
    // although no Id in the list reads as 0.
    const struct {
        int id;
        const char* label;
    } cases[] = {
        {6, "valve three, curve six"},   // " 6"
        {9, "valve three, curve nine"},  // "9b"
        {-2, "valve three, curve minus two"},
        {0, "valve three, curve six"},  // the first of the type
        {2, "error -10004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(componentGroupLabel(x, 1, "Valve", 3, "Curve", c.id), c.label);
    }
}

TEST(ComponentGroupIds, GroupIdZeroTakesTheFirstGroupOfTheType) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "duplicates.xml"), 1);
    // The order matters for the table below. A search for (Data, 0) meets Data/4 before Data/0 and
    // stops there, so a group whose Id reads as 0 is out of reach by Id while another of its type
    // precedes it.
    EXPECT_EQ(componentGroups(x, 1, "Valve", 3),
              (std::vector<std::string>{"Curve/0", "Curve/3", "Curve/3", "Data/4", "Data/0"}));  // no Id reads 0
    const struct {
        const char* type;
        int id;
        const char* label;
    } cases[] = {
        {"Curve", 0, "no id"},        // the group without an Id is the first Curve
        {"Curve", 3, "first curve"},  // the first of two equal groups
        {"Data", 0, "data four"},     // the first Data, not the one whose Id is 0
        {"Data", 4, "data four"},     {"Data", 5, "error -10004"},
        {"Curve", 4, "error -10004"},  // an Id of another type
        {"Other", 0, "error -10004"},  // Id 0 still needs the type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.id);
        EXPECT_EQ(componentGroupLabel(x, 1, "Valve", 3, c.type, c.id), c.label);
    }
    // The second Valve 3 is never searched.
    EXPECT_EQ(componentGroupLabel(x, 1, "Valve", 3, "Curve", 3), "first curve");
}

TEST(ComponentGroupTypes, TypeTextsMatchWholeAndCaseSensitive) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "type-texts.xml"), 1);
    // Type and Id are compared by different rules: the type text must be equal in full, while an
    // Id of 0 accepts whatever Id the first group of that type has. An empty type is no wildcard
    // either, so ("", 0) finds nothing.
    const struct {
        const char* type;
        int id;
        const char* label;
    } cases[] = {
        {"Curve", 1, "exact"},  // not the earlier "Curve "
        {"Curve", 0, "exact"},  // Id 0 is a wildcard for the Id only
        {"Curve ", 1, "blank"},        {"curve", 1, "error -10004"}, {"CURVE", 0, "error -10004"},
        {" Curve", 1, "error -10004"}, {"Cur", 0, "error -10004"},   {"", 0, "error -10004"},
    };
    for (const auto& c : cases) {
        // The brackets make leading and trailing blanks visible in the failure output.
        SCOPED_TRACE(testing::Message() << "[" << c.type << "] " << c.id);
        EXPECT_EQ(componentGroupLabel(x, 1, "Valve", 1, c.type, c.id), c.label);
    }
    // The component "Valve " holds a "Curve" of its own.
    EXPECT_EQ(componentGroupLabel(x, 1, "Valve ", 1, "Curve", 1), "blank");
}

// --- Deleting -------------------------------------------------------------------

// One delete on a freshly loaded tool.xml, and the groups of (Valve, 3)
// afterwards, in memory and after a reload.
struct DeleteCase {
    // This becomes the last part of the test name, so it must be unique in the table and may hold
    // only letters, digits and underscores.
    const char* name;
    const char* type;
    int id;         // used when longForm
    bool longForm;  // the overload with a group Id
    // A successful delete answers with the number of groups left in the component, counted over
    // all types: removing one of three gives 2. A negative value is an error code.
    int result;
    std::vector<std::string> groupsAfter;
};

// GoogleTest finds this overload through the namespace of DeleteCase and uses it to print the
// parameter. Without it a failure would show the raw bytes of the struct, so the two must stay in
// the same namespace.
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class ComponentGroupDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(ComponentGroupDelete, RemovesFirstMatch) {
    const DeleteCase& c = GetParam();
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "tool.xml"), 1);
    const std::string before = leaveForeignErrorText(x);
    const int result = c.longForm ? x.iDelete_ComponentGroup(1, "Valve", 3, c.type, c.id)
                                  : x.iDelete_ComponentGroup(1, "Valve", 3, c.type);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(x.sGetLastErrormsg(), c.result < 0 ? std::string(kNoElementText) : before);
    EXPECT_EQ(valveGroups(x), c.groupsAfter);
    EXPECT_EQ(valveGroups(*reloaded(x)), c.groupsAfter);
}

// The groups of (Valve, 3) as loaded, which is what the failing deletes must leave behind. It has
// to follow the order in tool.xml.
const std::vector<std::string> kAllValveGroups{"Curve/3", "Curve/5", "Data/1"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentGroupDelete,
    ::testing::Values(DeleteCase{"ById", "Curve", 5, true, 2, {"Curve/3", "Data/1"}},
                      DeleteCase{"IdZeroTakesFirst", "Curve", 0, true, 2, {"Curve/5", "Data/1"}},
                      DeleteCase{"ShortFormTakesFirst", "Curve", 0, false, 2, {"Curve/5", "Data/1"}},
                      DeleteCase{"LastGroupOfAType", "Data", 0, false, 2, {"Curve/3", "Curve/5"}},
                      DeleteCase{"MissingId", "Data", 2, true, kNoElement, kAllValveGroups},
                      DeleteCase{"MissingType", "Pipe", 0, false, kNoElement, kAllValveGroups},
                      DeleteCase{"TypeInAnotherCase", "curve", 3, true, kNoElement, kAllValveGroups}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST_F(ComponentGroups, DeletingEveryGroupLeavesTheComponent) {
    // The same call is made twice and removes a different group each time: first Curve/3, leaving
    // 2, then Curve/5, which has become the first Curve, leaving 1.
    EXPECT_EQ(x.iDelete_ComponentGroup(1, "Valve", 3, "Curve"), 2);
    EXPECT_EQ(x.iDelete_ComponentGroup(1, "Valve", 3, "Curve"), 1);
    EXPECT_EQ(x.iDelete_ComponentGroup(1, "Valve", 3, "Data", 1), 0);  // 0 is a success
    auto back = reloaded(x);
    EXPECT_EQ(back->iNumberOf_ComponentGroup(1, "Valve", 3), 0);
    EXPECT_EQ(components(*back, 1), (std::vector<std::string>{"Valve/3", "Pump/4"}));
}

TEST_F(ComponentGroups, DeletesInAMissingComponentChangeNothing) {
    const std::string xml = xmlOf(x);
    for (const auto& c : kMissingComponents) {
        SCOPED_TRACE(testing::Message() << c.structureId << " [" << c.type << "] " << c.id);
        leaveForeignErrorText(x);
        // A group (Curve, 3) does exist in (Valve, 3), so a component match that was too loose
        // would delete it and show up in the comparison of the whole XML at the end.
        EXPECT_EQ(x.iDelete_ComponentGroup(c.structureId, c.type, c.id, "Curve", 3), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iDelete_ComponentGroup(c.structureId, c.type, c.id, "Curve"), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(xmlOf(x), xml);
}

// --- Adding ---------------------------------------------------------------------

TEST_F(ComponentGroups, AddedGroupComesLastWithTheDefaultEntry) {
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Valve", 3, "Curve", 4), 1);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Valve", 3, "Curve", -12), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The opening tag ends in ">" and not "/>" because the new group is not empty: it already
    // holds the default entry that is read back below.
    EXPECT_NE(xmlOf(x).find("<Vantrel:ComponentGroup Id=\"-12\" TypeOfGroup=\"Curve\">"), std::string::npos);
    auto back = reloaded(x);
    // New groups go behind the last group of the component, not behind the last of their type, so
    // Curve/4 follows Data/1.
    EXPECT_EQ(valveGroups(*back), (std::vector<std::string>{"Curve/3", "Curve/5", "Data/1", "Curve/4", "Curve/-12"}));
    EXPECT_EQ(back->iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 4), 1);
    EXPECT_EQ(everyEntry(componentGroupEntry(*back, 1, "Valve", 3, "Curve", 4, "*")), "Name=Default | 0");
}

TEST_F(ComponentGroups, NewIdsAreTheirDecimalText) {
    // These are the ends of the int range and the values on either side of 0. Zero itself is left
    // out because an add with 0 writes no Id attribute.
    for (int id : {INT_MIN, -1, 1, INT_MAX}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(x.iAdd_ComponentGroup(1, "Pump", 4, "New", id), 1);
        EXPECT_NE(xmlOf(x).find("<Vantrel:ComponentGroup Id=\"" + std::to_string(id) + "\" TypeOfGroup=\"New\">"),
                  std::string::npos);
        // The groups pile up on the same object from round to round, and back() still picks the
        // right one because an added group comes last.
        EXPECT_EQ(componentGroups(*reloaded(x), 1, "Pump", 4).back(), "New/" + std::to_string(id));
    }
}

TEST_F(ComponentGroups, AGroupAddedWithoutAnIdHasNoIdAttribute) {
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Pump", 4, "Curve"), 1);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Pump", 4, "Seal", 0), 1);  // the long form with 0 alike
    const std::string xml = xmlOf(x);
    EXPECT_NE(xml.find("<Vantrel:ComponentGroup TypeOfGroup=\"Curve\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Vantrel:ComponentGroup TypeOfGroup=\"Seal\">"), std::string::npos) << xml;
    auto back = reloaded(x);
    // A missing Id attribute reads as 0, so the listing cannot tell such a group from one whose Id
    // text is 0.
    EXPECT_EQ(componentGroups(*back, 1, "Pump", 4), (std::vector<std::string>{"Curve/0", "Seal/0"}));
    EXPECT_EQ(back->iNumberOf_ComponentGroup_Parameter(1, "Pump", 4, "Seal"), 1);  // the first Seal
}

TEST_F(ComponentGroups, IdlessGroupAfterSameTypeOnlyByPosition) {
    ASSERT_EQ(x.iAdd_ComponentGroup(1, "Valve", 3, "Curve"), 1);
    EXPECT_EQ(x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve"), 2);  // (Curve, 3) comes first
    EXPECT_EQ(x.iDelete_ComponentGroup(1, "Valve", 3, "Curve"), 3);              // and is the one removed
    EXPECT_EQ(valveGroups(x), (std::vector<std::string>{"Curve/5", "Data/1", "Curve/0"}));
}

TEST_F(ComponentGroups, AddToAMissingComponentSetsTheText) {
    const std::string xml = xmlOf(x);
    for (const auto& c : kMissingComponents) {
        SCOPED_TRACE(testing::Message() << c.structureId << " [" << c.type << "] " << c.id);
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iAdd_ComponentGroup(c.structureId, c.type, c.id, "Curve", 8), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);  // unlike iAdd_SystemGroup and iAdd_Component
        leaveForeignErrorText(x);
        EXPECT_EQ(x.iAdd_ComponentGroup(c.structureId, c.type, c.id, "Curve"), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(xmlOf(x), xml);
}

TEST_F(ComponentGroups, InvalidComponentFailsTheAdd) {
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Valve", 3, "", 8), kNotValid);  // an empty type text
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);                    // not "NOT_VALID:"
    EXPECT_EQ(x.iNumberOf_ComponentGroup(1, "Valve", 3), 4);            // the group stays
}

TEST(ComponentGroupAdd, TheWholeComponentIsTested) {
    TestableVantrelXML x;
    ASSERT_EQ(loadFixture(x, "id-texts.xml"), kNotValid);
    // Component "8mm" is not valid itself, so a sound new group fails.
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Valve", 8, "Curve", 2), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    // Curve/1 was loaded and Curve/2 is the group whose add has just failed. It stays in the
    // component here too.
    EXPECT_EQ(componentGroups(x, 1, "Valve", 8), (std::vector<std::string>{"Curve/1", "Curve/2"}));
    // A sound component in the same unsound block takes the group.
    ASSERT_EQ(x.iAdd_Component(1, "Pump", 2), 1);
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Pump", 2, "Curve", 2), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

// --- The loaded flag --------------------------------------------------------------

class ComponentGroupsNotLoaded : public ::testing::TestWithParam<NamedCall> {};

TEST_P(ComponentGroupsNotLoaded, NotLoaded) {
    TestableVantrelXML x;
    x.iAdd_SystemStructure(1);
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(GetParam().call(x), kNotLoaded);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ComponentGroupsNotLoaded,
    ::testing::Values(NamedCall{"NumberOf", [](X& x) { return x.iNumberOf_ComponentGroup(1, "Valve", 3); }},
                      NamedCall{"GetAttribute",
                                [](X& x) {
                                    std::string t;
                                    int id = 0;
                                    return x.iGetAttribute_ComponentGroup(1, "Valve", 3, 0, t, id);
                                }},
                      NamedCall{"GetAttributeTypeOnly",
                                [](X& x) {
                                    std::string t;
                                    return x.iGetAttribute_ComponentGroup(1, "Valve", 3, 0, t);
                                }},
                      NamedCall{"Add", [](X& x) { return x.iAdd_ComponentGroup(1, "Valve", 3, "Curve", 1); }},
                      NamedCall{"AddWithoutId", [](X& x) { return x.iAdd_ComponentGroup(1, "Valve", 3, "Curve"); }},
                      NamedCall{"Delete", [](X& x) { return x.iDelete_ComponentGroup(1, "Valve", 3, "Curve", 1); }},
                      NamedCall{"DeleteWithoutId",
                                [](X& x) { return x.iDelete_ComponentGroup(1, "Valve", 3, "Curve"); }}),
    callName);

}  // namespace
